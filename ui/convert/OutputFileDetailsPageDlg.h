#pragma once

#include "core/task/TaskValues.h"
#include "platform/sdk/Vault.h"
#include "ui/common/StrWndDlg.h"
#include "ui/convert/OutputPath.h"

/// The setup page for where a convert task's outputs and error logs go, and for what happens to existing outputs.
class COutputFileDetailsPageDlg : public CStrWndDlg, private BlobCallback
{
public:
    /// The settings page gives the examples their extension. It must exist for as long as this page is in use.
    COutputFileDetailsPageDlg(IZvrVault5* vault, IUnknown* task, e_taskKind kind,
                              const CConversionSettingsPageDlg& settings);
    ~COutputFileDetailsPageDlg() override;

    /// For a page whose window exists. A failing read ends it and is returned; a value of the wrong type is raised.
    HRESULT mlLoad(IUnknown* task);

    /// Returns the first write that fails. Fails, with nothing written, once the window is gone.
    HRESULT mlSave(IUnknown* task);

protected:
    void mvExchangeData(DataExchange& exchange) override;
    void mvInitControls() override;
    void mvOnCommand(int id, int code) override;
    LRESULT mlOnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void mvOnBlobChanged(Blob& blob) override;
    void mvShowReplaceOutput(bool replace) const;
    void mvOnBrowse() const;

    Blob moPrimaryPath{0};
    Blob moSecondaryPath{0};
    ComPtr<IZvrVault5> moVault;
    e_taskKind mlKind;
    ComPtr<IUnknown> moTask;
    const CConversionSettingsPageDlg& moSettingsPage;
    PathCardVariables moCardVariables;
};
