#include "platform/com/Computer.h"

#include "platform/com/ComError.h"

const std::wstring& goGetComputerName()
{
    static const std::wstring name = [] {
        wchar_t buffer[MAX_COMPUTERNAME_LENGTH + 1];
        DWORD length = ARRAYSIZE(buffer);
        if (!GetComputerNameW(buffer, &length))
            gvThrowComError(glLastError());
        return std::wstring(buffer, length);
    }();
    return name;
}

DATE gdLocalNow()
{
    SYSTEMTIME time{};
    GetLocalTime(&time);
    time.wMilliseconds = 0;
    DATE now = 0;
    SystemTimeToVariantTime(&time, &now);
    return now;
}
