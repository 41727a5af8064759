#include "ui/common/MenuCommandDlg.h"

#include "core/task/Translation.h"
#include "core/util/SafeArrayWrapper.h"
#include "platform/win/Text.h"
#include "res/CommonDialogs.h"

namespace
{
constexpr wchar_t kDisplayVariable[] = L"__menucmd_display";
constexpr size_t kLongestMenuText = 255;
constexpr size_t kLongestStatusText = 1020;

constexpr TranslatedText kEnterMenuCommand{134, L"Please enter menu command."};

struct Defaults
{
    bool mbDisplay;
    TranslatedText moMenuText;
    TranslatedText moStatusText;
};

Defaults goGetDefaults(e_taskKind kind)
{
    switch (kind)
    {
    case kConvertTask:
        return {true, {136, L"Convert Files"}, {139, L"Converts Vextor files from one format to another"}};
    case kPrintTask:
        return {true, {137, L"Print Files"}, {140, L"Prints selected documents with Vextor"}};
    default:
        return {false, {138, L"Execute Script"}, {141, L"Executes script on selected documents"}};
    }
}
} // namespace

CMenuCommandDlg::CMenuCommandDlg(e_taskKind kind) : CStrWndDlg(IDD_MENU_COMMAND_PAGE, L"MenuCommandDlg"), mlKind(kind)
{
}

HRESULT CMenuCommandDlg::mlLoad(IUnknown* task)
{
    HRESULT result = mlLoadDisplayFlag(task);
    if (SUCCEEDED(result))
        result = mlLoadTexts(task);
    mvFillControls();
    mvEnableTexts();
    return result;
}

HRESULT CMenuCommandDlg::mlSave(IUnknown* task)
{
    if (!mbReadInput())
        return S_FALSE;
    return glWriteTaskValue(task, kDisplayVariable, _variant_t(mbDisplay));
}

void CMenuCommandDlg::mvExchangeData(DataExchange& exchange)
{
    exchange.mvCheck(IDC_MENU_DISPLAY, mbDisplay);
    exchange.mvText(IDC_MENU_TEXT, moMenuText, kLongestMenuText);
    exchange.mvText(IDC_MENU_STATUS, moStatusText, kLongestStatusText);
    if (exchange.mbIsSaving() && mbDisplay && goTrim(moMenuText).empty())
        exchange.mvFail(IDC_MENU_TEXT, goTranslate(kEnterMenuCommand));
}

void CMenuCommandDlg::mvOnCommand(int id, int code)
{
    if (id == IDC_MENU_DISPLAY && code == BN_CLICKED)
        mvEnableTexts();
}

HRESULT CMenuCommandDlg::mlLoadDisplayFlag(IUnknown* task)
{
    _variant_t value;
    const HRESULT result = glReadTaskValue(task, kDisplayVariable, &value);
    if (SUCCEEDED(result))
        mbDisplay = result == S_FALSE ? goGetDefaults(mlKind).mbDisplay : gbToBool(value);
    return result;
}

HRESULT CMenuCommandDlg::mlLoadTexts(IUnknown* task)
{
    SAFEARRAY* array = nullptr;
    const HRESULT result = goQuery<IZvrTaskConfig>(task)->mlGetMenuCommands(&array);
    if (FAILED(result))
        return result;

    SafeArrayWrapper<ZvrMenuCommandItem> commands;
    commands.mvAttach(array);
    const Defaults defaults = goGetDefaults(mlKind);
    const bool stored = commands.mlGetCount() > 0;
    moMenuText = stored ? goText(commands[0].moMenuText) : goTranslate(defaults.moMenuText);
    moStatusText = stored ? goText(commands[0].moStatusText) : goTranslate(defaults.moStatusText);
    return result;
}

void CMenuCommandDlg::mvEnableTexts()
{
    const bool display = moItem(IDC_MENU_DISPLAY).mbIsChecked();
    mbEnableCtrl(IDC_MENU_TEXT, display);
    mbEnableCtrl(IDC_MENU_STATUS, display);
}
