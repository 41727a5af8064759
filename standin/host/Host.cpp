#include "standin/host/Host.h"

#include "platform/com/ComError.h"
#include "platform/com/ComObject.h"
#include "platform/com/Variant.h"
#include "platform/win/ScopeGuard.h"

#include <algorithm>

namespace standin
{
namespace
{
constexpr long kHostMajorVersion = 34;

class HookList final : public ComObject<IZvrHookCallback>
{
public:
    STDMETHODIMP mlAddHook(long commandType, long) override
    {
        return glGuard([&] { moTypes.push_back(commandType); });
    }

    std::vector<long> moTypes;
};
} // namespace

bool gbIsAccepted(const Reply& reply)
{
    glCheck(reply.mlResult);
    return !reply.mbCancel;
}

std::wstring goDescribeRefusal(const std::wstring& pageTitle)
{
    return L"The page \"" + pageTitle + L"\" refused the setup.";
}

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

Host::Host(Vault& vault, IZvrAddIn5* addIn, TaskKind kind) : moVault(vault), mlKind(kind), moAddIn(addIn)
{
    moConfiguration.moName = goTaskName(kind);
    mvDescribeAddIn();
}

Host::~Host()
{
    // The add-in may use the task while it is destroyed, and the pages of an open setup hold it.
    moConfiguration.moPages.clear();
}

void Host::mvNewTask(TaskKind kind)
{
    moConfiguration.moPages.clear();
    moConfiguration = Task{};
    moConfiguration.moName = goTaskName(kind);
    moInstance = Task{};
    mlKind = kind;
    moRefusingPage.clear();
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

Reply Host::moOpenSetup(HWND parent)
{
    return moSend(ZvrCmd_TaskSetup, parent, {});
}

Reply Host::moPressSetupButton(std::wstring_view button)
{
    const Reply reply = moSend(ZvrCmd_SetupButton, nullptr, button);
    if (button == kOkButton)
        moRefusingPage = reply.mbCancel ? reply.moText : L"";
    if (button != kOkButton || (SUCCEEDED(reply.mlResult) && !reply.mbCancel))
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
