#include "standin/host/Host.h"

#include "platform/com/ComError.h"
#include "platform/com/ComObject.h"
#include "platform/com/Variant.h"
#include "platform/win/ScopeGuard.h"
#include "standin/host/PageDefaults.h"

#include <algorithm>

namespace standin
{
namespace
{
constexpr long kHostMajorVersion = 34;
constexpr long kPdfFormat = 5;

class HookList final : public ComObject<IZvrHookCallback>
{
public:
    STDMETHODIMP mlAddHook(long commandType, long) override
    {
        return glGuard([&] { moTypes.push_back(commandType); });
    }

    std::vector<long> moTypes;
};

Task goNewTask(TaskKind kind)
{
    Task task;
    task.moName = goTaskName(kind);
    task.mvSet(L"__type", static_cast<long>(kind));
    if (kind == TaskKind::Convert)
        task.mvSet(L"FileFormat", kPdfFormat);
    if (kind == TaskKind::Print)
        task.mvSet(L"__printer_prname", L"Office Laser");
    return task;
}

using UniqueWindow = Unique<HWND, &DestroyWindow>;

UniqueWindow goCreateHiddenDialog()
{
    UniqueWindow window(CreateWindowW(L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr));
    if (!window)
        gvThrowComError(glLastError());
    return window;
}

/// False when the add-in has cancelled; a failure is raised.
bool gbIsAccepted(const Reply& reply)
{
    glCheck(glExcuseMissingPages(reply.mlResult));
    return !reply.mbCancel;
}
} // namespace

std::wstring goTaskName(TaskKind kind)
{
    return kind == TaskKind::Convert ? L"Convert" : kind == TaskKind::Print ? L"Print" : L"Script";
}

ComPtr<IZvrAddIn5> goCreateRegisteredAddIn()
{
    CLSID classId;
    glCheck(CLSIDFromProgID(L"VXTaskAddIn.VXTaskAddIn", &classId));
    ComPtr<IZvrAddIn5> addIn;
    glCheck(CoCreateInstance(classId, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&addIn)));
    return addIn;
}

Host::Host(Vault& vault, IZvrAddIn5* addIn, TaskKind kind)
    : moConfiguration(goNewTask(kind)), moVault(vault), mlKind(kind), moAddIn(addIn)
{
    mvDescribeAddIn();
}

Host::~Host()
{
    // The add-in may use the task while it is destroyed, and the pages of an open setup hold it.
    moConfiguration.moPages.clear();
}

void Host::mvDescribeAddIn()
{
    ZvrAddInInfo info = {};
    const ScopeGuard freeTexts([&] {
        for (const BSTR text : {info.moName, info.moCompany, info.moDescription})
            SysFreeString(text);
    });
    const auto hooks = goCreateObject<HookList>();
    glCheck(moAddIn->mlDescribeAddIn(&info, hooks.get()));
    gvRequire(info.mlRequiredMajor <= kHostMajorVersion, E_ZVR_VERSION_MISMATCH);
    moHooks = hooks->moTypes;
}

void Host::mvSetUp()
{
    const UniqueWindow dialog = goCreateHiddenDialog();
    gbIsAccepted(moOpenSetup(dialog.get()));
    const Reply reply = moPressSetupButton(kOkButton);
    if (!gbIsAccepted(reply))
        gvThrowComError(E_ABORT, L"The page \"" + reply.moText + L"\" refused the setup.");
    gvSupplyPageDefaults(moConfiguration, mlKind, moAddIn);
}

bool Host::mbLaunch(Selection& selection)
{
    moInstance = moConfiguration.moNewInstance();
    // The print dialog is the add-in's own, and would wait for an answer.
    if (mlKind == TaskKind::Print)
        moInstance.mvSet(L"__printer_showprintdlg", false);

    const UniqueWindow dialog = goCreateHiddenDialog();
    const Reply opened = moSend(ZvrCmd_TaskLaunch, dialog.get(), {}, &selection);
    // Without a page the host has no dialog to show, and so no button to report.
    return gbIsAccepted(opened) && (!opened.mhPage || gbIsAccepted(moPressLaunchButton(kOkButton)));
}

Reply Host::moOpenSetup(HWND parent)
{
    return moSend(ZvrCmd_TaskSetup, parent, {});
}

Reply Host::moPressSetupButton(std::wstring_view button)
{
    const Reply reply = moSend(ZvrCmd_SetupButton, nullptr, button);
    if (!reply.mbCancel)
        moConfiguration.moPages.clear();
    return reply;
}

Reply Host::moOpenLaunch(HWND parent, Selection& selection)
{
    moInstance = moConfiguration.moNewInstance();
    return moSend(ZvrCmd_TaskLaunch, parent, {}, &selection);
}

Reply Host::moPressLaunchButton(std::wstring_view button)
{
    return moSend(ZvrCmd_LaunchButton, nullptr, button);
}

Reply Host::moOpenDetails(HWND parent)
{
    return moSend(ZvrCmd_TaskDetails, parent, {});
}

Reply Host::moRun(Selection& selection)
{
    const Reply reply = moSend(ZvrCmd_TaskRun, nullptr, {}, &selection);
    long& status = moInstance.mlStatus;
    if (status != ZvrStatus_Done)
        status = status == ZvrStatus_CancelRequested ? ZvrStatus_Cancelled : ZvrStatus_Failed;
    return reply;
}

Reply Host::moSend(e_commandType type, HWND parent, std::wstring_view text, Selection* selection)
{
    if (std::ranges::count(moHooks, type) == 0)
        return {};

    const bool isSetup = type == ZvrCmd_TaskSetup || type == ZvrCmd_SetupButton;
    const ComPtr<IUnknown> task = isSetup ? ComPtr<IUnknown>(goMakeTaskConfig(moVault, moConfiguration))
                                          : ComPtr<IUnknown>(goMakeTaskInstance(moVault, moInstance));
    Command command(type, goMakeVaultObject(moVault), task, parent, text);
    Selection nothing;
    const HRESULT result = moAddIn->mlHandleCommand(&command, (selection ? *selection : nothing).moInOut());

    // A page comes with the add-in in place of the task.
    const bool hasPage = command.moExtra && command.moExtra != task.GetInterfacePtr();
    return {result, command.mbCancel != VARIANT_FALSE, goText(command.moText),
            hasPage ? ghFromHostWindow(command.mlParentWindow) : nullptr};
}
} // namespace standin
