#include "ui/print/FilesDlg.h"

#include "core/task/VaultPaths.h"
#include "res/PrintDialogs.h"
#include "ui/common/PageActions.h"

namespace
{
constexpr wchar_t kLogFolderVariable[] = L"ErrorLogPath";

/// A leading backslash stands for the vault's root, which differs from machine to machine.
std::wstring goMakeLogFolder(std::wstring path, const std::wstring& root)
{
    if (gbIsUnderRoot(path, root))
        path.erase(0, goRootFolder(root).size());
    return path.ends_with(L'\\') ? path : path + L'\\';
}
} // namespace

CFilesDlg::CFilesDlg(IZvrVault5* vault, IZvrTaskConfig* configuration)
    : CPrintPageDlg(IDD_FILES_PAGE, L"FilesDlg"), moVault(vault), moConfiguration(configuration)
{
}

void CFilesDlg::mvInitControls()
{
    moLogFolder = goGetDefaultLogFolder(goQuery<IZvrTaskConfig>(moConfiguration));
    mvFillControls();

    mvFixCtrls({IDC_FILES_SHOW_DIALOG, IDC_FILES_SELECT_GROUP, IDC_FILES_SELECT_NONE, IDC_FILES_SELECT_DRAWINGS,
                IDC_FILES_SELECT_MODELS, IDC_FILES_SELECT_ALL, IDC_FILES_VERSION_GROUP, IDC_FILES_VERSION_AS_BUILT,
                IDC_FILES_VERSION_LATEST, IDC_FILES_VERSION_PROMPT, IDC_FILES_LOG_FOLDER_LABEL, IDC_FILES_LOG_FOLDER,
                IDC_FILES_LOG_HINT},
               kAnchorLeft | kAnchorTop | kAnchorRight);
    mvFixCtrl(IDC_FILES_BROWSE, kAnchorTop | kAnchorRight);
    mvFixCtrl(IDC_FILES_SCRIPT, kAnchorRight | kAnchorBottom);
}

void CFilesDlg::mvExchangeData(DataExchange& exchange)
{
    exchange.mvCheck(IDC_FILES_SHOW_DIALOG, mbShowPrintDialog);
    exchange.mvRadio({IDC_FILES_SELECT_NONE, IDC_FILES_SELECT_DRAWINGS, IDC_FILES_SELECT_MODELS, IDC_FILES_SELECT_ALL},
                     mlAutoSelect);
    exchange.mvRadio({IDC_FILES_VERSION_AS_BUILT, IDC_FILES_VERSION_LATEST, IDC_FILES_VERSION_PROMPT},
                     mlReferenceVersion);
    exchange.mvText(IDC_FILES_LOG_FOLDER, moLogFolder);
}

void CFilesDlg::mvReadVariables(Reader& reader)
{
    reader.mvRead(kShowPrintDialogVariable, mbShowPrintDialog);
    reader.mvRead(kAutoSelectVariable, mlAutoSelect);
    reader.mvRead(kReferenceVersionVariable, mlReferenceVersion);
    reader.mvRead(kLogFolderVariable, moLogFolder);
}

std::vector<CFilesDlg::Variable> CFilesDlg::moGetVariables() const
{
    return {
        {kShowPrintDialogVariable, mbShowPrintDialog},
        {kAutoSelectVariable, mlAutoSelect},
        {kReferenceVersionVariable, mlReferenceVersion},
        {kLogFolderVariable, moLogFolder},
    };
}

void CFilesDlg::mvOnCommand(int id, int code)
{
    if (id == IDC_FILES_BROWSE && code == BN_CLICKED)
        mvOnBrowseLogFolder();
    else if (id == IDC_FILES_SCRIPT && code == BN_CLICKED)
        mvOnAdvancedScript();
}

void CFilesDlg::mvOnAdvancedScript()
{
    gvEditScript(moConfiguration, kPrintTask, mhHandle());
}

void CFilesDlg::mvOnBrowseLogFolder()
{
    if (const auto chosen = goBrowseForFolder(moVault, mhHandle()))
        moItem(IDC_FILES_LOG_FOLDER).mvSetText(goMakeLogFolder(chosen->moLocalPath, goGetVaultRoot(moVault)));
}
