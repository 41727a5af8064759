#include "platform/win/Waiter.h"

#include "platform/win/Handles.h"

namespace
{
bool gbInSingleThreadedApartment()
{
    APTTYPE type = APTTYPE_MTA;
    APTTYPEQUALIFIER qualifier = APTTYPEQUALIFIER_NONE;
    return SUCCEEDED(CoGetApartmentType(&type, &qualifier)) && (type == APTTYPE_STA || type == APTTYPE_MAINSTA);
}

bool gbIsSignalled(DWORD result)
{
    return result == WAIT_OBJECT_0 || result == WAIT_ABANDONED;
}

class SystemWaiter : public Waiter
{
public:
    void mvSleep(DWORD milliseconds) override
    {
        if (const UniqueHandle neverSet{CreateEventW(nullptr, FALSE, FALSE, nullptr)})
            mbWaitFor(neverSet.get(), milliseconds);
        else
            Sleep(milliseconds);
    }

    bool mbWaitFor(HANDLE object, DWORD milliseconds) override
    {
        if (milliseconds > 0 && gbInSingleThreadedApartment())
        {
            DWORD index = 0;
            const HRESULT served = CoWaitForMultipleHandles(0, milliseconds, 1, &object, &index);
            if (served == RPC_S_CALLPENDING)
                return false;
            if (SUCCEEDED(served))
                return gbIsSignalled(index);
        }
        return gbIsSignalled(WaitForSingleObject(object, milliseconds));
    }
};
} // namespace

Waiter& goSystemWaiter()
{
    static SystemWaiter waiter;
    return waiter;
}
