#pragma once

#include "platform/sdk/Vault.h"
#include "ui/print/PrintPageDlg.h"
#include "ui/print/PrintVariables.h"

/// The setup page for the print dialog, the references that are printed, the error logs' folder and the macro.
class CFilesDlg : public CPrintPageDlg
{
public:
    /// Without a configuration, creating the window raises E_POINTER.
    CFilesDlg(IZvrVault5* vault, IZvrTaskConfig* configuration);

protected:
    void mvInitControls() override;
    void mvExchangeData(DataExchange& exchange) override;
    void mvReadVariables(Reader& reader) override;
    std::vector<Variable> moGetVariables() const override;
    void mvOnCommand(int id, int code) override;

private:
    void mvOnAdvancedScript();
    void mvOnBrowseLogFolder();

    bool mbShowPrintDialog = true;
    int mlAutoSelect = kSelectDrawings;
    int mlReferenceVersion = kPromptForReferenceVersion;
    std::wstring moLogFolder;
    ComPtr<IZvrVault5> moVault;
    ComPtr<IZvrTaskConfig> moConfiguration;
};
