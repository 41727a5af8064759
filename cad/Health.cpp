/*
 * Decides when VX has to be started or restarted, and watches its process from a second thread.
 * mvCheckHealth ages the instance by one at each call and has it renewed for age, memory growth or
 * absence. mvStartWatchdog and mvStopWatchdog enclose the life of a thread that answers the
 * process's windows and terminates it when its rounds run out. The two threads share the stop
 * event and zmbProductTypeErrorDetected.
 */
#include "cad/VXManager.h"

#include "cad/Trace.h"
#include "cad/WindowRules.h"

#include <process.h>

namespace
{
constexpr long kAgeLimit = 100;
constexpr size_t kToleratedGrowth = 2;
constexpr size_t kToleratedWorkingSet = 256 * 1024 * 1024;

constexpr int kWatchdogRounds = 1800;
constexpr DWORD kWatchdogPeriod = 1000;
} // namespace

void VXManager::mvCheckHealth()
{
    gvTrace(L"Checking VX health");
    // The result is held back so that a failed renewal also counts towards the age and ends the
    // first job; only then is it raised.
    const HRESULT result = mlRenewApplication();

    // So a restarted application takes no baseline of its own: that of the run's first one stays in force.
    ++mlInstanceAge;
    mbFirstJob = false;
    glCheck(result);
}

HRESULT VXManager::mlRenewApplication()
{
    const auto traced = [](const wchar_t* format, HRESULT result) {
        gvTrace(format, result);
        return result;
    };
    if (mlInstanceAge >= kAgeLimit)
        return traced(L"Restarting VX, mlInstanceAge greater than 100, result: %ld", mlRestart(S_OK));
    if (mbHasOutgrownBaseline())
        return traced(L"Restarting VX, memory usage exceeded, result: %ld", mlRestart(S_OK));
    if (!moApplication)
        return traced(L"Starting VX, result: %ld", mlStart());
    return S_OK;
}

/// The first job's measurement becomes the baseline.
bool VXManager::mbHasOutgrownBaseline()
{
    const std::optional<size_t> workingSet = moProcess.moGetWorkingSet();
    if (!workingSet)
        return false;
    if (mbFirstJob)
        mlWorkingSetBaseline = *workingSet;
    // Both limits must be passed. With a baseline of 200 MiB, 300 MiB is above the fixed 256 but
    // not above twice the baseline, so it is tolerated; 410 MiB is not. The first job is compared
    // with itself and so never exceeds its baseline.
    return *workingSet > kToleratedGrowth * mlWorkingSetBaseline && *workingSet > kToleratedWorkingSet;
}

void VXManager::mvStartWatchdog()
{
    // An earlier watchdog has to end first, or it could set the flag again after it is cleared
    // here.
    mvStopWatchdog();
    zmbProductTypeErrorDetected = false;

    moWatchdogStop.reset(CreateEventW(nullptr, FALSE, FALSE, nullptr));
    if (moWatchdogStop)
        moWatchdogThread.reset(reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, &mlWatchdog, this, 0, nullptr)));
    // Without the event no thread is started, so this one test covers both failures.
    if (!moWatchdogThread)
        gvThrowComError(glLastError());
}

void VXManager::mvStopWatchdog()
{
    if (moWatchdogThread)
    {
        SetEvent(moWatchdogStop.get());
        // The thread uses the session and the stop event, so neither may go before it has ended.
        moWaiter.mbWaitFor(moWatchdogThread.get(), INFINITE);
    }
    moWatchdogThread.reset();
    moWatchdogStop.reset();
}

unsigned __stdcall VXManager::mlWatchdog(void* session)
{
    glGuard([&] { static_cast<VXManager*>(session)->mvWatch(); });
    return 0;
}

void VXManager::mvWatch()
{
    if (moWaiter.mbWaitFor(moWatchdogStop.get(), 0))
        return;

    // 1800 rounds with waits of up to 1000 ms allow about 30 minutes, plus the time spent on
    // answering windows.
    for (int round = 0; round < kWatchdogRounds; ++round)
    {
        if (gbAnswerWindows(moProcess.mlGetId()))
            zmbProductTypeErrorDetected = true;
        if (moWaiter.mbWaitFor(moWatchdogStop.get(), kWatchdogPeriod))
            return;
    }

    // A frozen application would not answer a request to close. The task's call into it now fails, and its thread
    // cleans up.
    gvTrace(L"Stopping VX");
    moProcess.mvTerminate();
}
