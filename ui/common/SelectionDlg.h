#pragma once

#include "platform/com/ComPtr.h"
#include "platform/sdk/Vault.h"
#include "platform/ui/ListView.h"
#include "ui/common/StrWndDlg.h"

#include <map>

/// The modal dialog in which a user picks the files and folders for a task that was launched without any. Running it
/// raises E_POINTER without a vault, and the failure of a vault that does not tell its root.
class CSelectionDlg : public CStrWndDlg
{
public:
    CSelectionDlg(IZvrVault5* vault, std::wstring taskName);

    /// Replaces the command's file array, which may be null, by the chosen files and folders. A failure is raised,
    /// and leaves the array as it was.
    HRESULT mlGetSelection(SAFEARRAY** files) const;

    void mvOnOK() override;

protected:
    void mvExchangeData(DataExchange& exchange) override;
    void mvInitControls() override;
    void mvOnCommand(int id, int code) override;
    LRESULT mlOnNotify(NMHDR& notification) override;

private:
    struct Entry
    {
        long mlObjectId;
        e_objectKind mlKind;
        long mlFolderId;
        long mlVersion;
        std::wstring moPath;
    };

    void mvAddFiles();
    void mvAddFile(const std::wstring& path);
    void mvAddFolder();
    void mvAddEntry(Entry entry);
    void mvFitColumns() const;
    void mvRemoveSelected();
    void mvEnableRemove();

    ComPtr<IZvrVault5> moVault;
    std::map<std::wstring, Entry> moEntries; ///< By the path below the root, which is also the row's text.
    std::wstring moVaultRoot;
    ListView moList;
    std::wstring moTaskName;
};
