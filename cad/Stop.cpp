#include "cad/VXManager.h"

#include "cad/CallThread.h"
#include "cad/Trace.h"
#include "core/task/Translation.h"

namespace
{
constexpr TranslatedText kCloseFailed{11, L"Failed to close Vextor application."};

constexpr DWORD kTimeToExit = 11'000;
constexpr DWORD kTimeToTerminate = 46'000;
} // namespace

HRESULT VXManager::mlStop(HRESULT prior)
{
    gvTrace(L"Stopping VX");
    HRESULT status = moApplication ? prior : E_POINTER;
    if (SUCCEEDED(status))
        status = glGuard([this] { return mlCloseApplication(); });

    const bool hadProcess = moProcess.mbIsHeld();
    const bool ended = mbEndProcess(SUCCEEDED(status));
    moProcess.mvForget();

    // Even letting go of a reference is a call, which a frozen application would never answer and a dead one fails.
    if (ended && hadProcess && mbShutOutHandlers())
    {
        mvDisconnectEvents();
        moApplication = nullptr;
    }
    else
        mvLeaveApplication();

    if (!ended)
        return mlFail(FAILED(status) ? status : E_FAIL, kCloseFailed);
    if (!hadProcess)
        moLastError.clear();
    return moLastError.empty() ? S_OK : status;
}

HRESULT VXManager::mlRestart(HRESULT prior)
{
    ++mlConsequentRestarts;
    const bool wrongProductType = zmbProductTypeErrorDetected;
    gvTrace(L"Restarting VX, mlConsequentRestarts: %ld, zmbProductTypeErrorDetected: %d", mlConsequentRestarts,
            wrongProductType);
    if (wrongProductType)
    {
        mbForceRegressionMode = true;
        mlConsequentRestarts = 0;
    }

    // With the old error forgotten, the stop fails only for a process that does not end.
    moLastError.clear();
    const HRESULT stopped = mlStop(prior);
    return FAILED(stopped) ? stopped : mlStart();
}

HRESULT VXManager::mlCloseApplication()
{
    const auto watchdog = moWatchScope();
    // It would not answer these calls either.
    if (!mbShutOutHandlers())
        return RPC_E_TIMEOUT;
    mvDisconnectEvents();
    glCheck(moApplication->put_WorksInBackground(VARIANT_FALSE));
    glCheck(moApplication->ShowPane(vxPane_Tasks, VARIANT_TRUE));
    glCheck(moApplication->put_Interactive(VARIANT_FALSE));
    VARIANT_BOOL closed = VARIANT_FALSE;
    glCheck(moApplication->CloseDocuments(VARIANT_TRUE, &closed));
    return moApplication->Quit();
}

bool VXManager::mbEndProcess(bool askedToExit)
{
    if (askedToExit && moProcess.mbWaitForExit(moWaiter, kTimeToExit))
        return true;
    moProcess.mvTerminate();
    return moProcess.mbWaitForExit(moWaiter, kTimeToTerminate);
}

/// For a process that may still run, and that nothing here can end: a call into it might never return.
void VXManager::mvLeaveApplication()
{
    std::vector<ComPtr<IUnknown>> references;
    mvDisconnectEvents(&references);
    gvSetAside(references, moApplication.Detach());
    if (references.empty())
        return;
    gvTrace(L"VX has not ended or cannot be watched: %ld references to it are let go of aside",
            static_cast<long>(references.size()));
    gvReleaseAside(moWaiter, std::move(references));
}
