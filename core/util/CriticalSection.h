#pragma once

#include "platform/com/ComError.h"

namespace utility
{
/// A lock that its holder may enter again; hold it with std::lock_guard.
class CCriticalSection
{
public:
    CCriticalSection()
    {
        if (!InitializeCriticalSectionAndSpinCount(&moSection, 0))
            gvThrowComError(glLastError());
    }

    CCriticalSection(const CCriticalSection&) = delete;
    CCriticalSection& operator=(const CCriticalSection&) = delete;
    virtual ~CCriticalSection() { DeleteCriticalSection(&moSection); }

    void lock() { EnterCriticalSection(&moSection); }
    void unlock() { LeaveCriticalSection(&moSection); }

private:
    CRITICAL_SECTION moSection{};
};
} // namespace utility
