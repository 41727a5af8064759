/*
 * Moves a task's script, CAD version and kind between the task's variables, moSettings and the
 * controls. mlLoad fills moSettings before the window exists, mvInitControls shows it,
 * mvReadControls takes the controls back and mlSave writes the result. The setup page reads its
 * controls inside mlSave; the modal dialog does so in mvOnOK, because its window has ended by the
 * time it is saved. After a failed load, moPlaceholders keeps what was shown, and mlSave leaves
 * out whatever still equals it.
 */
#include "ui/common/ScriptPageDlg.h"

#include "core/task/Translation.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PopupMenu.h"
#include "res/CommonDialogs.h"
#include "ui/common/IconLibrary.h"
#include "ui/common/InstalledVersions.h"
#include "ui/common/ScriptResource.h"

namespace
{
constexpr wchar_t kScriptVariable[] = L"__script";
constexpr wchar_t kVersionVariable[] = L"__vx_version";
constexpr wchar_t kKindVariable[] = L"__type";

constexpr long kDefaultVersion = 0;
constexpr WfIconID kScriptIcon = 442;

constexpr TranslatedText kUseDefault{1, L"<Use default>", L"TS", nullptr};
constexpr TranslatedText kNotInstalledHere{199, L"%s (not installed)"};
constexpr TranslatedText kRestartNeeded{
    124, L"You must restart the task property dialog box in order to see the new user interface."};
constexpr TranslatedText kConfirmReset{127,
                                       L"Are you sure you want to discard any changes you have made to the script?"};
constexpr TranslatedText kResetCaption{128, L"Reset"};

struct KindEntry
{
    TranslatedText moTitle;
    e_taskKind mlKind;
};

constexpr KindEntry kKinds[] = {
    {{89, L"File Conversion"}, kConvertTask},
    {{90, L"Printing"}, kPrintTask},
    {{91, L"General"}, kScriptTask},
};

struct MacroEntry
{
    TranslatedText moTitle;
    const wchar_t* moPlaceholder;
};

constexpr MacroEntry kMacros[] = {
    {{23, L"Source File Name"}, L"<Filename>"},        {{24, L"Source File Extension"}, L"<Extension>"},
    {{25, L"Configuration Name"}, L"<Configuration>"}, {{26, L"Source Folder Path"}, L"<Path>"},
    {{27, L"Vault Root Folder Path"}, L"<VaultPath>"}, {{88, L"Task Instance GUID"}, L"<TaskInstanceGuid>"},
    {{160, L"Source File Path"}, L"<Filepath>"},
};

std::wstring goLoadTemplate(e_taskKind kind)
{
    return goLoadScriptResource(glGetScriptResourceId(kind));
}

/// Returns a failing read. An absent variable leaves the field as it is.
template <class Field, class Convert>
HRESULT glReadInto(Field& field, IUnknown* task, const wchar_t* name, Convert convert)
{
    _variant_t value;
    const HRESULT result = glReadTaskValue(task, name, &value);
    // S_FALSE stands for an absent variable. The caller sees it as success, so the value set by
    // the constructor stays in force.
    if (SUCCEEDED(result) && result != S_FALSE)
        field = static_cast<Field>(convert(value));
    return FAILED(result) ? result : S_OK;
}
} // namespace

CScriptPageDlg::CScriptPageDlg(bool setupPage, e_taskKind kind)
    : CStrWndDlg(setupPage ? IDD_SCRIPT_PAGE : IDD_SCRIPT_DIALOG, L"ScriptPageDlg"), moSettings{{},
                                                                                                kDefaultVersion,
                                                                                                kind},
      mbSetupPage(setupPage)
{
}

CScriptPageDlg::~CScriptPageDlg()
{
    // Members are destroyed after this body and before the base class, so the window goes while
    // its combo boxes, editor and icon still exist.
    mvDestroy();
}

HRESULT CScriptPageDlg::mlLoad(IUnknown* task)
{
    // Set before the first read, so that a conversion that throws also leaves the load marked as
    // failed. The reads stop at the first failure, which can leave the task's script next to the
    // default version.
    mbLoadFailed = true;
    HRESULT result = glReadInto(moSettings.moScript, task, kScriptVariable, goToText);
    if (SUCCEEDED(result))
        result = glReadInto(moSettings.mlVersion, task, kVersionVariable, glToLong);
    if (SUCCEEDED(result))
        result = glReadInto(moSettings.mlKind, task, kKindVariable, glToLong);
    mbLoadFailed = FAILED(result);
    return result;
}

HRESULT CScriptPageDlg::mlSave(IUnknown* task)
{
    if (mbSetupPage)
    {
        if (!mbExists())
            return S_FALSE;
        mvReadControls();
    }

    // Skips a value that the window merely opened with after a failed load. If the user then
    // changes only the version from 0 to 2022, the version is written, while script and kind count
    // as S_OK and stay as the task has them.
    const auto write = [&](auto Settings::*field, const wchar_t* name, const _variant_t& value) {
        const bool isPlaceholder = moPlaceholders && *moPlaceholders.*field == moSettings.*field;
        return isPlaceholder ? S_OK : glWriteTaskValue(task, name, value);
    };
    HRESULT result = write(&Settings::moScript, kScriptVariable, goTextVariant(moSettings.moScript));
    if (SUCCEEDED(result))
        result = write(&Settings::mlVersion, kVersionVariable, moSettings.mlVersion);
    if (SUCCEEDED(result))
        result = write(&Settings::mlKind, kKindVariable, static_cast<long>(moSettings.mlKind));
    return result;
}

void CScriptPageDlg::mvOnOK()
{
    // Must precede mvEnd: for the modal dialog, mlSave uses moSettings alone and does not look at
    // the controls.
    mvReadControls();
    mvDeInitialize();
    mvEnd(IDOK);
}

void CScriptPageDlg::mvOnCancel()
{
    mvDeInitialize();
    mvEnd(IDCANCEL);
}

void CScriptPageDlg::mvExchangeData(DataExchange& exchange)
{
    exchange.mvControl(IDC_SCRIPT_VERSION, moVersions);
    exchange.mvControl(IDC_SCRIPT_KIND, moKinds);
    exchange.mvControl(IDC_SCRIPT_TEXT, moEditor);
}

void CScriptPageDlg::mvInitControls()
{
    mvAnchorControls();
    mvShowScript();
    mvFillKinds();
    mvFillVersions();
    mvSetWindowIcon();
    // Comes last because mvShowScript may put the template into an empty moScript, and the version
    // is taken from the filled box. The snapshot has to match what mvReadControls gets from
    // untouched controls.
    if (mbLoadFailed)
        moPlaceholders = Settings{moSettings.moScript, moVersions.mlGetSelectedData(), moSettings.mlKind};
}

void CScriptPageDlg::mvOnCommand(int id, int code)
{
    if (id == IDC_SCRIPT_INSERT && code == BN_CLICKED)
        mvOnInsertMacro();
    else if (id == IDC_SCRIPT_RESET && code == BN_CLICKED)
        mvOnReset();
    else if (id == IDC_SCRIPT_KIND && code == CBN_SELCHANGE)
        mvOnKindChanged();
    else if (id == IDC_SCRIPT_TEXT && code == EN_CHANGE)
        mbEnableCtrl(IDC_SCRIPT_RESET, true);
}

void CScriptPageDlg::mvAnchorControls()
{
    constexpr int kLowerRight = kAnchorRight | kAnchorBottom;
    mvFixCtrl(IDC_SCRIPT_TEXT, kAnchorAll);
    mvFixCtrls(
        {IDC_SCRIPT_VERSION, IDC_SCRIPT_VERSION_LABEL, IDC_SCRIPT_INSERT, IDC_SCRIPT_KIND_LABEL, IDC_SCRIPT_KIND},
        kLowerRight);
    if (!mbSetupPage)
        mvFixCtrls({IDOK, IDCANCEL, kHelpButtonId, IDC_SCRIPT_RESET}, kLowerRight);
}

void CScriptPageDlg::mvShowScript()
{
    const std::wstring original = goLoadTemplate(moSettings.mlKind);
    if (moSettings.moScript.empty())
        moSettings.moScript = original;
    // The limit must be lifted before the text goes in, or a long script would be cut.
    moEditor.mvPrepare();
    moEditor.mvSetScript(moSettings.moScript);
    mbEnableCtrl(IDC_SCRIPT_RESET, moSettings.moScript != original);
}

void CScriptPageDlg::mvFillKinds()
{
    for (const KindEntry& entry : kKinds)
        moKinds.mlAdd(goTranslate(entry.moTitle), entry.mlKind);
    moKinds.mbSelectData(moSettings.mlKind);
}

void CScriptPageDlg::mvFillVersions()
{
    for (const CadVersion& version : goFindCadVersions(goGetInstalledProductNames()))
        moVersions.mlAdd(version.moTitle, version.mlYear);
    moVersions.mlAdd(goTranslate(kUseDefault), kDefaultVersion);

    // By its value, since a translation need not sort first. A release that this machine lacks may be the one that
    // runs the task elsewhere: it stays the task's choice until the user makes another.
    if (moVersions.mbSelectData(moSettings.mlVersion))
        return;
    // With 2021 stored and only 2023 installed, the first selection fails, an entry with the data
    // 2021 is added and selected, and mvReadControls gets 2021 back.
    const std::wstring title = goCadVersionTitle(std::to_wstring(moSettings.mlVersion));
    moVersions.mlAdd(goTranslate(kNotInstalledHere, title), moSettings.mlVersion);
    moVersions.mbSelectData(moSettings.mlVersion);
}

void CScriptPageDlg::mvSetWindowIcon()
{
    // Held in a member because WM_SETICON does not copy the icon; the window goes on using this
    // handle.
    moIcon = ghLoadIconLibraryIcon(kScriptIcon);
    mlSend(WM_SETICON, ICON_SMALL, moIcon.get());
    mlSend(WM_SETICON, ICON_BIG, moIcon.get());
}

void CScriptPageDlg::mvOnInsertMacro()
{
    PopupMenu menu;
    // Ids start at 1, which keeps them apart from the 0 of no choice. Choosing the third entry
    // gives 3 and inserts the placeholder of kMacros[2].
    int command = 0;
    for (const MacroEntry& entry : kMacros)
        menu.mvAdd(++command, goTranslate(entry.moTitle));

    if (const int chosen = menu.mlChooseAt(moItem(IDC_SCRIPT_INSERT).mhHandle()); chosen > 0)
        moEditor.mvInsert(kMacros[chosen - 1].moPlaceholder);
}

void CScriptPageDlg::mvOnReset()
{
    if (glMessageBox(mhHandle(), goTranslate(kConfirmReset), MB_YESNO | MB_ICONQUESTION, goTranslate(kResetCaption)) !=
        IDYES)
        return;
    moSettings.moScript = goLoadTemplate(mlGetSelectedKind());
    moEditor.mvSetScript(moSettings.moScript);

    // A disabled button that kept the focus would leave the keyboard dead.
    moEditor.mvFocus();
    mbEnableCtrl(IDC_SCRIPT_RESET, false);
}

void CScriptPageDlg::mvOnKindChanged()
{
    // The setup page swaps the script as soon as the kind changes; the modal dialog waits for OK,
    // when mvReadControls does it.
    if (mbSetupPage)
        mvFollowSelectedKind();
}

void CScriptPageDlg::mvFollowSelectedKind()
{
    // Without a selection, mlGetSelectedKind returns this same stored kind, so a kind that the
    // list does not know causes no swap.
    if (mlGetSelectedKind() == moSettings.mlKind)
        return;
    moEditor.mvSetScript(goLoadTemplate(mlGetSelectedKind()));
    glMessageBox(mhHandle(), goTranslate(kRestartNeeded), MB_OK | MB_ICONINFORMATION);
}

void CScriptPageDlg::mvReadControls()
{
    // Comes first, so that the script read below is already the template of a newly selected kind.
    if (!mbSetupPage)
        mvFollowSelectedKind();
    // The new value is built in full before the assignment, so mlGetSelectedKind can still fall
    // back on the old mlKind.
    moSettings = {moEditor.moGetScript(), moVersions.mlGetSelectedData(), mlGetSelectedKind()};
}

// The list has no entry for a stored kind that this version does not know.
e_taskKind CScriptPageDlg::mlGetSelectedKind() const
{
    return moKinds.mlGetSelection() < 0 ? moSettings.mlKind : static_cast<e_taskKind>(moKinds.mlGetSelectedData());
}
