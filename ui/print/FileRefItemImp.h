#pragma once

#include "platform/sdk/Vault.h"
#include "ui/print/FileInfo.h"
#include "ui/print/RefUnknown.h"

class PrintUIDlg;

/// A file of the print dialog, as an item of the host's tree control.
class FileRefItemImp final : public RefUnknown<IFileRefItem, IFileRefItem2, IFileRefItem3, IFileRefItemIcon>
{
public:
    FileRefItemImp(RefPtr<FileInfo> file, PrintUIDlg& dialog) : moFile(std::move(file)), moDialog(dialog) {}

    /// Begins a walk over files.
    static HRESULT mzlMakePosition(const FileInfoList& files, IUnknown** position);
    /// A new item for the walk's next file; S_FALSE at its end.
    static HRESULT mzlMakeNextItem(IUnknown* position, PrintUIDlg& dialog, IFileRefItem** item);

    // IFileRefItem
    STDMETHODIMP mlGetChildPosition(IUnknown** position) override;
    STDMETHODIMP mlGetNextChild(IUnknown* position, IFileRefItem** item) override;
    STDMETHODIMP mlGetReferencePosition(IUnknown** position) override { return mlGetChildPosition(position); }
    STDMETHODIMP mlGetNextReference(IUnknown* position, IFileRefItem** item, long* quantity) override;
    STDMETHODIMP mlGetStatus(long* kind, long* value, BSTR* text) override;
    STDMETHODIMP mlGetWarning(BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP mlGetName(BSTR* name) override;
    STDMETHODIMP mlGetCheckOutUser(BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP mlGetCheckOutPlace(BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP mlGetFolderPath(BSTR* path) override;
    STDMETHODIMP mlGetCheck(long column, long* checked, long* hasCheck) override;
    STDMETHODIMP mlSetCheck(long column, long value) override;
    STDMETHODIMP mlGetId(long kind, long* id) override;
    STDMETHODIMP mlSetVersion(long) override { return E_NOTIMPL; }
    STDMETHODIMP mlGetState(BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP mlGetColumnText(long, BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP mlGetItemId(BSTR* id) override;

    // IFileRefItem2. A file's parents are its drawings.
    STDMETHODIMP mlGetParentPosition(IUnknown** position) override;

    // IFileRefItem3
    STDMETHODIMP mlGetProperty(long propertyId, VARIANT* value) override;
    STDMETHODIMP mlSetProperty(long, VARIANT*) override { return E_NOTIMPL; }

    // IFileRefItemIcon
    STDMETHODIMP mlGetIcon(VARIANT* icon) override;

private:
    RefPtr<FileInfo> moFile;
    PrintUIDlg& moDialog;
};
