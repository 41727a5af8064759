/*
 * Moves six task variables to and from the controls and keeps an example next to each of the two
 * output path patterns. mvInitControls fills in the defaults first, and mlLoad then replaces only
 * those for which the task has a value. Saving writes all six, followed by the card variables that
 * the patterns use. The examples also depend on the settings page, so they are renewed when a
 * pattern changes and whenever this page is shown.
 */
#include "ui/convert/OutputFileDetailsPageDlg.h"

#include "res/ConvertDialogs.h"
#include "ui/common/PageActions.h"

namespace
{
constexpr wchar_t kErrorLogVariable[] = L"ErrorLogPath";
constexpr wchar_t kRefToSourceVariable[] = L"RefToSource";
constexpr wchar_t kReplaceOutputVariable[] = L"ReplaceOutput";

constexpr wchar_t kDefaultOutputPath[] = LR"(<Path>\<Filename>_<Extension>_<Configuration>)";
} // namespace

COutputFileDetailsPageDlg::COutputFileDetailsPageDlg(IZvrVault5* vault, IUnknown* task, e_taskKind kind,
                                                     const CConversionSettingsPageDlg& settings)
    : CStrWndDlg(IDD_OUTPUT_DETAILS_PAGE, L"OutputFileDetailsPageDlg"), moVault(vault), mlKind(kind), moTask(task),
      moSettingsPage(settings)
{
}

COutputFileDetailsPageDlg::~COutputFileDetailsPageDlg()
{
    // The window has to go while the pattern boxes and the other members that its messages use
    // still exist.
    mvDestroy();
}

HRESULT COutputFileDetailsPageDlg::mlLoad(IUnknown* task)
{
    HRESULT result = S_OK;
    _variant_t value;
    // Result is shared by all the calls: after one failure the later ones read nothing and return
    // false, so the first failure is what mlLoad returns. S_FALSE means that nothing is stored,
    // and the control keeps its default.
    const auto isStored = [&](const wchar_t* variable) {
        if (SUCCEEDED(result))
            result = glReadTaskValue(task, variable, &value);
        return SUCCEEDED(result) && result != S_FALSE;
    };

    if (isStored(kErrorLogVariable))
        moItem(IDC_OUTPUT_LOG_FOLDER).mvSetText(goToText(value));
    if (isStored(kOutputPathVariable))
        moPrimaryPath.mvSetText(goToText(value));
    if (isStored(kOutputPath2Variable))
        moSecondaryPath.mvSetText(goToText(value));
    if (isStored(kRefToSourceVariable))
        moItem(IDC_OUTPUT_REF_TO_SOURCE).mvCheck(gbToBool(value));
    if (isStored(kReplaceOutputVariable))
        mvShowReplaceOutput(gbToBool(value));
    if (isStored(kPromptOutputVariable))
        moItem(IDC_OUTPUT_PATH_ALLOW).mvCheck(gbToBool(value));
    // May be S_FALSE when the last variable is not stored, which is no failure.
    return result;
}

HRESULT COutputFileDetailsPageDlg::mlSave(IUnknown* task)
{
    return glGuard([&] {
        // Both patterns are read before the first write, and are used again at the end to find the
        // card variables.
        const std::wstring primary = moPrimaryPath.moGetText();
        const std::wstring secondary = moSecondaryPath.moGetText();
        gvSetTaskValue(task, kErrorLogVariable, goTextVariant(moItem(IDC_OUTPUT_LOG_FOLDER).moGetText()));
        gvSetTaskValue(task, kOutputPathVariable, goTextVariant(primary));
        gvSetTaskValue(task, kOutputPath2Variable, goTextVariant(secondary));
        gvSetTaskValue(task, kRefToSourceVariable, _variant_t(moItem(IDC_OUTPUT_REF_TO_SOURCE).mbIsChecked()));
        gvSetTaskValue(task, kReplaceOutputVariable, _variant_t(moItem(IDC_OUTPUT_REPLACE).mbIsChecked()));
        gvSetTaskValue(task, kPromptOutputVariable, _variant_t(moItem(IDC_OUTPUT_PATH_ALLOW).mbIsChecked()));
        moCardVariables.mvSaveUsed(task, primary, secondary);
    });
}

void COutputFileDetailsPageDlg::mvExchangeData(DataExchange& exchange)
{
    moPrimaryPath.mvDDX_Control(exchange, IDC_OUTPUT_PATH);
    moSecondaryPath.mvDDX_Control(exchange, IDC_OUTPUT_PATH2);
}

void COutputFileDetailsPageDlg::mvInitControls()
{
    // Must precede mvOffer, which hands the variables read here to each pattern box.
    moCardVariables.mvRead(moVault);
    for (Blob* pattern : {&moPrimaryPath, &moSecondaryPath})
    {
        moCardVariables.mvOffer(*pattern);
        pattern->mvRegisterCallback(this);
    }
    moPrimaryPath.mvSetText(kDefaultOutputPath);
    moSecondaryPath.mvSetText({});
    moItem(IDC_OUTPUT_PATH_ALLOW).mvCheck(true);
    mvShowReplaceOutput(true);
    moItem(IDC_OUTPUT_LOG_FOLDER).mvSetText(goGetDefaultLogFolder(goQuery<IZvrTaskConfig>(moTask)));
}

void COutputFileDetailsPageDlg::mvOnCommand(int id, int code)
{
    // The ids below all belong to buttons, so other notifications can be dropped at once.
    if (code != BN_CLICKED)
        return;
    if (id == IDC_OUTPUT_PATH_MENU)
        moPrimaryPath.mbShowMenu(id, nullptr);
    else if (id == IDC_OUTPUT_PATH2_MENU)
        moSecondaryPath.mbShowMenu(id, nullptr);
    else if (id == IDC_OUTPUT_LOG_BROWSE)
        mvOnBrowse();
    else if (id == IDC_OUTPUT_SCRIPT)
        gvEditScript(moTask, mlKind, mhHandle());
}

LRESULT COutputFileDetailsPageDlg::mlOnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The format may have changed while another page was shown.
    if (message == WM_SHOWWINDOW && wParam)
    {
        // The patterns themselves need not have changed; calling the handler directly renews both
        // examples.
        mvOnBlobChanged(moPrimaryPath);
        mvOnBlobChanged(moSecondaryPath);
    }
    return CStrWndDlg::mlOnMessage(message, wParam, lParam);
}

void COutputFileDetailsPageDlg::mvOnBlobChanged(Blob& blob)
{
    // Told apart by address. Only two boxes register this callback, so one that is not the primary
    // is the secondary.
    const int exampleLine = &blob == &moPrimaryPath ? IDC_OUTPUT_PATH_EXAMPLE : IDC_OUTPUT_PATH2_EXAMPLE;
    gvFollowOutputPath(blob, moItem(exampleLine), moVault, moSettingsPage);
}

void COutputFileDetailsPageDlg::mvShowReplaceOutput(bool replace) const
{
    // The two buttons are set as opposites, which lets mlSave read the first one alone.
    moItem(IDC_OUTPUT_REPLACE).mvCheck(replace);
    moItem(IDC_OUTPUT_NEW_VERSION).mvCheck(!replace);
}

void COutputFileDetailsPageDlg::mvOnBrowse() const
{
    // When no folder is chosen, the box keeps its text.
    if (const auto chosen = goBrowseForFolder(moVault, mhHandle()))
        moItem(IDC_OUTPUT_LOG_FOLDER).mvSetText(chosen->moLocalPath);
}
