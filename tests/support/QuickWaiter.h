#pragma once

#include "platform/win/Waiter.h"

#include <atomic>
#include <functional>
#include <vector>

/// Lets a test's time pass quickly. A sleep takes a tenth of its time, which still lets a real process come up while it
/// is polled for. A wait for an object is real, since it ends by itself, unless the test has it time out.
class QuickWaiter : public Waiter
{
public:
    void mvSleep(DWORD milliseconds) override
    {
        moSleeps.push_back(milliseconds);
        if (moOnSleep)
            moOnSleep(milliseconds);
        if (!mbSkipSleeps)
            goSystemWaiter().mvSleep(milliseconds / kSpeedUp);
    }

    bool mbWaitFor(HANDLE object, DWORD milliseconds) override
    {
        if (milliseconds <= mlLongestRealWait || milliseconds == INFINITE || mlTimeOutsLeft <= 0)
            return goSystemWaiter().mbWaitFor(object, milliseconds);
        --mlTimeOutsLeft;
        mlTimedOut += milliseconds;
        return false;
    }

    /// Sleeps take no time at all.
    bool mbSkipSleeps = false;
    std::function<void(DWORD milliseconds)> moOnSleep;
    std::vector<DWORD> moSleeps;

    /// So many of the next timed waits, on whichever thread, run out at once; and the time that those have stood for.
    std::atomic<int> mlTimeOutsLeft = 0;
    std::atomic<DWORD> mlTimedOut = 0;

    /// Waits up to this length are not among them, so that the watchdog's rounds can be left out.
    DWORD mlLongestRealWait = 0;

private:
    static constexpr DWORD kSpeedUp = 10;
};
