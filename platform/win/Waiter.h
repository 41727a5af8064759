#pragma once

#include <windows.h>

/// The way in which the add-in lets time pass. Whatever waits is given one, and may call it from any thread.
class Waiter
{
public:
    virtual ~Waiter() = default;

    virtual void mvSleep(DWORD milliseconds) = 0;

    /// Waits for an event, mutex, thread or process; false when the time ran out first or the wait failed.
    virtual bool mbWaitFor(HANDLE object, DWORD milliseconds) = 0;
};

/// Waits by the system's clock. A single-threaded apartment goes on serving COM calls meanwhile, since the process that
/// it waits for may have to call it first.
Waiter& goSystemWaiter();
