#pragma once

#include <condition_variable>
#include <mutex>

/// Lets events through to their handlers until it is closed. In a multi-threaded apartment events arrive on threads of
/// COM's own, so a handler can still be at work when the call that caused its event has already failed.
class EventGate
{
public:
    /// False once the gate is closed. Whoever has entered must leave.
    [[nodiscard]] bool mbEnter();
    void mvLeave();

    /// Returns when the last handler has left, so it is not for a handler to call.
    void mvClose();

private:
    std::mutex moMutex;
    std::condition_variable moEmptied;
    int mlInside = 0;
    bool mbClosed = false;
};
