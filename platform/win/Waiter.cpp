#include "platform/win/Waiter.h"

namespace
{
class SystemWaiter : public Waiter
{
public:
    void mvSleep(DWORD milliseconds) override { Sleep(milliseconds); }

    bool mbWaitFor(HANDLE object, DWORD milliseconds) override
    {
        const DWORD result = WaitForSingleObject(object, milliseconds);
        return result == WAIT_OBJECT_0 || result == WAIT_ABANDONED;
    }
};
} // namespace

Waiter& goSystemWaiter()
{
    static SystemWaiter waiter;
    return waiter;
}
