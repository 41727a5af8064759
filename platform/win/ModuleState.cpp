#include "platform/win/ModuleState.h"

#include "platform/win/Handles.h"
#include "platform/win/Module.h"

namespace
{
using UniqueActivationContext = Unique<HANDLE, &ReleaseActCtx>;

UniqueActivationContext goCreateContext() noexcept
{
    ACTCTXW request{};
    request.cbSize = sizeof(request);
    request.dwFlags = ACTCTX_FLAG_HMODULE_VALID | ACTCTX_FLAG_RESOURCE_NAME_VALID;
    request.hModule = ghThisModule();
    request.lpResourceName = ISOLATIONAWARE_MANIFEST_RESOURCE_ID;
    HANDLE context = CreateActCtxW(&request);
    return UniqueActivationContext(context == INVALID_HANDLE_VALUE ? nullptr : context);
}
} // namespace

ModuleState::ModuleState() noexcept
{
    static const UniqueActivationContext context = goCreateContext();
    mbActive = context && ActivateActCtx(context.get(), &mlCookie);
}

ModuleState::~ModuleState()
{
    if (mbActive)
        DeactivateActCtx(0, mlCookie);
}
