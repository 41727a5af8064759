#include "core/addin/CVXTaskAddIn.h"

#include "core/addin/CVXTaskAddInApp.h"
#include "core/addin/InHouseLibraries.h"
#include "core/addin/Pages.h"
#include "platform/win/Text.h"
#include "res/Server.h"

#include <algorithm>

namespace
{
constexpr long kAddInVersion = VX_VERSION_MAJOR * 1'000'000 + VX_SERVICE_PACK * 10'000 + VX_BUILD;
constexpr long kRequiredHostMajor = 34;
constexpr long kRequiredHostMinor = 0;

constexpr long kHookedCommands[] = {ZvrCmd_TaskSetup,  ZvrCmd_SetupButton,  ZvrCmd_TaskDetails,
                                    ZvrCmd_TaskLaunch, ZvrCmd_LaunchButton, ZvrCmd_TaskRun};

void gvFillInfo(ZvrAddInInfo& info)
{
    const std::wstring text = goFormat(L"Add-in used to run custom Vextor macros\r\nVersion %d, SP%d, Build %d",
                                       VX_VERSION_MAJOR, VX_SERVICE_PACK, VX_BUILD);
    _bstr_t name(L"" VX_ADDIN_NAME);
    _bstr_t company(L"" VX_COMPANY);
    _bstr_t description(text.c_str());
    info = {name.Detach(), company.Detach(),   description.Detach(),
            kAddInVersion, kRequiredHostMajor, kRequiredHostMinor};
}

void gvBindLibrariesFor(long commandType)
{
    if (std::ranges::count(kHookedCommands, commandType) == 0)
        return;
    gvBindStringLibrary();
    // A run shows no pages, so it works on a machine without the pattern-text control.
    if (commandType != ZvrCmd_TaskRun)
        gvBindPatternLibrary();
}
} // namespace

CVXTaskAddIn::CVXTaskAddIn(Waiter& waiter) : moWaiter(waiter) {}

CVXTaskAddIn::~CVXTaskAddIn()
{
    mvDestroyPages();
}

void CVXTaskAddIn::mvDestroyPages()
{
    moScriptPage.reset();
    moSettingsPage.reset();
    moLaunchPage.reset();
    moFileCardPage.reset();
    moOutputPage.reset();
    moPrinterPage.reset();
    moPaperSizePage.reset();
    moMarginsPage.reset();
    moFilesPage.reset();
    moDetailsPage.reset();
    moEarlierPages.clear();
    moMenuCommandPage.reset();
}

HRESULT CVXTaskAddIn::mlDescribeAddIn(ZvrAddInInfo* info, IZvrHookCallback* hooks)
{
    if (!info || !hooks)
        return E_POINTER;

    return CVXTaskAddInApp::mzlEnter([&] {
        gvFillInfo(*info);
        // A host that declines one command still has use for the others.
        for (const long commandType : kHookedCommands)
            hooks->mlAddHook(commandType, 0);
    });
}

HRESULT CVXTaskAddIn::mlHandleCommand(ZvrCmd* command, SAFEARRAY** files)
{
    if (!command || !files || !command->moVault)
        return E_POINTER;

    return CVXTaskAddInApp::mzlEnter([&] {
        const auto vault = goQuery<IZvrVault5>(command->moVault, E_NOINTERFACE);
        gvBindLibrariesFor(command->mlType);
        return mlDispatch(vault, *command, *files);
    });
}

HRESULT CVXTaskAddIn::mlDispatch(IZvrVault5* vault, ZvrCmd& command, SAFEARRAY*& files)
{
    switch (command.mlType)
    {
    case ZvrCmd_TaskSetup:
        return mlOnTaskSetup(vault, command);
    case ZvrCmd_SetupButton:
        return mlOnSetupButton(vault, command);
    case ZvrCmd_TaskDetails:
        return mlOnTaskDetails(vault, command);
    case ZvrCmd_TaskRun:
        return mlOnTaskRun(vault, command, files);
    case ZvrCmd_TaskLaunch:
        return mlOnTaskLaunch(vault, command, files);
    case ZvrCmd_LaunchButton:
        return mlOnLaunchButton(vault, command);
    default:
        return S_OK;
    }
}

HRESULT CVXTaskAddIn::mlReadTaskKind(IUnknown* task, bool fromInstance)
{
    // A kind that was never written is the script kind, which the handlers take as read.
    const HRESULT read = glReadTaskKind(task, fromInstance, mlTaskKind);
    return FAILED(read) ? read : S_OK;
}
