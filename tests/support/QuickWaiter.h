#pragma once

#include "platform/win/Waiter.h"

#include <atomic>
#include <functional>
#include <vector>

class QuickWaiter;

/// A thread's sleeps of one length in a row, with no wait for an object between them.
struct QuickPoll
{
    const QuickWaiter* moWaiter = nullptr;
    DWORD mlLength = 0;
    int mlSleeps = 0;
};

/// Lets a test's time pass quickly. The first sleeps of a poll take a tenth of their time and the later ones all of it,
/// so that a real process that is polled for is given about as long to come up as outside a test, however busy the
/// machine. A wait for an object is real, since it ends by itself, unless the test has it time out.
class QuickWaiter : public Waiter
{
public:
    void mvSleep(DWORD milliseconds) override
    {
        moSleeps.push_back(milliseconds);
        if (moOnSleep)
            moOnSleep(milliseconds);
        if (!mbSkipSleeps)
            goSystemWaiter().mvSleep(mlCountPollSleep(milliseconds) <= kQuickSleeps ? milliseconds / kSpeedUp
                                                                                    : milliseconds);
    }

    bool mbWaitFor(HANDLE object, DWORD milliseconds) override
    {
        zoPoll = {};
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
    int mlCountPollSleep(DWORD milliseconds)
    {
        const bool goesOn = zoPoll.moWaiter == this && zoPoll.mlLength == milliseconds;
        zoPoll = {this, milliseconds, goesOn ? zoPoll.mlSleeps + 1 : 1};
        return zoPoll.mlSleeps;
    }

    static constexpr DWORD kSpeedUp = 10;
    static constexpr int kQuickSleeps = 10;
    static inline thread_local QuickPoll zoPoll;
};
