#pragma once

#include "platform/win/Handles.h"
#include "platform/win/Waiter.h"

#include <mutex>

/// Lets events through to their handlers until it is closed. In a multi-threaded apartment events arrive on threads of
/// COM's own, so a handler can still be at work when the call that caused its event has already failed, or be inside
/// a call into a source that never answers.
class EventGate
{
public:
    /// Owns nothing once the owner has given up on the handlers inside.
    using Hold = std::unique_lock<std::recursive_mutex>;

    /// False once the gate is closed. Whoever has entered must leave.
    [[nodiscard]] bool mbEnter();
    void mvLeave();

    /// A handler touches what it shares with the gate's owner only while it holds the gate, and never holds it across
    /// a call into the source: the owner does not give up on it meanwhile. Once the owner has given up on it, the hold
    /// owns nothing, and the handler may touch nothing of the owner's, which has gone on without it.
    [[nodiscard]] Hold moHold();

    /// The same, raising E_ABORT once the owner has given up on the handler, so that it unwinds to its entry.
    [[nodiscard]] Hold moHoldOrRaise();

    /// Shuts later events out and waits for the handlers inside to leave. Those still inside after `milliseconds` are
    /// given up on: then, and at every later close, false. Not for a handler to call.
    bool mbClose(Waiter& waiter, DWORD milliseconds);

private:
    std::recursive_mutex moMutex;
    UniqueHandle moEmptied{CreateEventW(nullptr, TRUE, TRUE, nullptr)};
    int mlInside = 0;
    bool mbClosed = false;
    bool mbGivenUp = false;
};
