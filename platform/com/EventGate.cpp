#include "platform/com/EventGate.h"

bool EventGate::mbEnter()
{
    const std::lock_guard lock(moMutex);
    if (!mbClosed)
        ++mlInside;
    return !mbClosed;
}

void EventGate::mvLeave()
{
    const std::lock_guard lock(moMutex);
    if (--mlInside == 0)
        moEmptied.notify_all();
}

void EventGate::mvClose()
{
    std::unique_lock lock(moMutex);
    mbClosed = true;
    moEmptied.wait(lock, [this] { return mlInside == 0; });
}
