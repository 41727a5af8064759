#pragma once

#include "core/task/TaskValues.h"
#include "platform/com/DualObject.h"
#include "platform/sdk/Vault.h"
#include "platform/win/Waiter.h"
#include "res/VXTaskAddIn.h"

/// The one object that the vault host creates from this DLL. The host keeps it from command to command, and sends it
/// one command at a time.
class CVXTaskAddIn final : public DualObject<IVXTaskAddIn, IZvrAddIn5>
{
public:
    explicit CVXTaskAddIn(Waiter& waiter = goSystemWaiter());

    STDMETHODIMP mlDescribeAddIn(ZvrAddInInfo* info, IZvrHookCallback* hooks) override;
    STDMETHODIMP mlHandleCommand(ZvrCmd* command, SAFEARRAY** files) override;

private:
    HRESULT mlDispatch(IZvrVault5* vault, ZvrCmd& command, SAFEARRAY*& files);

    /// Keeps the kind of a task instance, or else of a task configuration; raises E_POINTER when `task` is not that.
    HRESULT mlReadTaskKind(IUnknown* task, bool fromInstance);

    // TaskRun.cpp
    HRESULT mlOnTaskRun(IZvrVault5* vault, ZvrCmd& command, SAFEARRAY*& files);

    // SetupCommands.cpp
    HRESULT mlOnTaskSetup(IZvrVault5* vault, ZvrCmd& command);
    HRESULT mlOnSetupButton(IZvrVault5* vault, ZvrCmd& command);
    HRESULT mlOnTaskDetails(IZvrVault5* vault, ZvrCmd& command);
    HRESULT mlOnTaskLaunch(IZvrVault5* vault, ZvrCmd& command, SAFEARRAY*& files);
    HRESULT mlOnLaunchButton(IZvrVault5* vault, ZvrCmd& command);

    Waiter& moWaiter;
    /// A button's command does not read it: it works on the kind of the command that opened the dialog.
    e_taskKind mlTaskKind = kUnknownTask;
};
