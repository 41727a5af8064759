#include "platform/com/EventGate.h"

#include "platform/com/ComError.h"

bool EventGate::mbEnter()
{
    const std::lock_guard lock(moMutex);
    if (mbClosed)
        return false;
    if (mlInside++ == 0)
        ResetEvent(moEmptied.get());
    return true;
}

void EventGate::mvLeave()
{
    const std::lock_guard lock(moMutex);
    if (--mlInside == 0)
        SetEvent(moEmptied.get());
}

EventGate::Hold EventGate::moHold()
{
    Hold hold(moMutex);
    if (mbGivenUp)
        hold.unlock();
    return hold;
}

EventGate::Hold EventGate::moHoldOrRaise()
{
    Hold hold = moHold();
    if (!hold)
        gvThrowComError(E_ABORT);
    return hold;
}

bool EventGate::mbClose(Waiter& waiter, DWORD milliseconds)
{
    {
        const std::lock_guard lock(moMutex);
        mbClosed = true;
        if (mbGivenUp || mlInside == 0)
            return !mbGivenUp;
    }
    // Nobody can enter any more, so the event stays set once it is.
    waiter.mbWaitFor(moEmptied.get(), milliseconds);
    const std::lock_guard lock(moMutex);
    mbGivenUp = mlInside > 0;
    return !mbGivenUp;
}
