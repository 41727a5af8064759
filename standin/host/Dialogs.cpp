// The host's commands as whole dialogs, with a person at the screen or without.

#include "platform/com/ComError.h"
#include "platform/com/Variant.h"
#include "platform/ui/ComboBox.h"
#include "standin/host/PageWindows.h"

namespace standin
{
namespace
{
constexpr long kPdfFormat = 5;
constexpr wchar_t kPrinter[] = L"Office Laser";

/// The list "Task user interface type" of the add-in's script page.
constexpr int kKindListId = 205;

TaskKind glGetKind(const Task& task)
{
    const _variant_t kind = task.moGet(L"__type");
    return kind.vt == VT_EMPTY ? TaskKind::Script : static_cast<TaskKind>(glToLong(kind));
}

void gvSelectKind(const Control& scriptPage, TaskKind kind)
{
    const ComboBox kinds(GetDlgItem(scriptPage.mhHandle(), kKindListId));
    gvRequire(kinds.mbSelectData(static_cast<int>(kind)), E_UNEXPECTED);
    scriptPage.mlSend(WM_COMMAND, MAKEWPARAM(kKindListId, CBN_SELCHANGE), kinds.mhHandle());
}
} // namespace

// Every new task is a script task, until its script page has been saved with another kind.
void Host::mvChooseKind()
{
    // The page says that the setup has to be opened again, which is no news.
    const Attendant attendant;
    Window dialog;
    dialog.mvCreateWindow(WC_STATICW, WS_POPUP, {}, nullptr);
    glCheck(moOpenSetup(dialog.mhHandle()).mlResult);
    gvRequire(!moConfiguration.moPages.empty(), E_UNEXPECTED);
    gvSelectKind(Control(moConfiguration.moPages.back().mhWindow), mlKind);
    gvRequire(gbIsAccepted(moPressSetupButton(kOkButton)), E_ABORT);

    if (mlKind == TaskKind::Convert)
        moConfiguration.moVariables.try_emplace(L"FileFormat", kPdfFormat);
    else
        moConfiguration.moVariables.try_emplace(L"__printer_prname", kPrinter);
}

bool Host::mbShowSetup()
{
    if (mlKind != TaskKind::Script && !moConfiguration.moVariables.contains(L"__type"))
        mvChooseKind();

    for (;;)
    {
        const TaskKind shown = glGetKind(moConfiguration);
        if (SetupWindow(*this).mlRunModal(nullptr) != IDOK)
            return false;
        if (glGetKind(moConfiguration) == shown)
            return true;
    }
}

bool Host::mbShowLaunch(Selection& selection)
{
    return LaunchWindow(*this, selection).mlRunModal(nullptr) == IDOK;
}

void Host::mvShowDetails()
{
    DetailsWindow(*this).mlRunModal(nullptr);
}

void Host::mvSetUp()
{
    const Attendant attendant(moOnMessage);
    if (!mbShowSetup())
        gvThrowComError(E_ABORT, moRefusingPage.empty() ? L"The setup failed." : goDescribeRefusal(moRefusingPage));
}

bool Host::mbLaunch(Selection& selection)
{
    const Attendant attendant(moOnMessage);
    return mbShowLaunch(selection);
}
} // namespace standin
