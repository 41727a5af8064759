#include "vault/PipeNotice.h"

#include "platform/sdk/Vault.h"
#include "platform/win/Handles.h"
#include "platform/win/ScopeGuard.h"

#include <cstddef>

namespace
{
constexpr int kMutexAttempts = 100;
constexpr DWORD kAnswerSize = 256;

struct Notice
{
    long mlCode;
    wchar_t moPath[MAX_PATH + 1];
};

// Access is denied for the moment in which another user's process holds the mutex open.
UniqueHandle goOpenServiceMutex()
{
    for (int attempt = 0; attempt < kMutexAttempts; ++attempt)
    {
        UniqueHandle mutex(CreateMutexW(nullptr, FALSE, kZvrPipeMutexName));
        if (mutex || GetLastError() != ERROR_ACCESS_DENIED)
            return mutex;
    }
    return nullptr;
}

void gvExchangeMessage(long code, std::wstring_view path)
{
    const UniqueHandle pipe =
        goOwnFile(CreateFileW(kZvrPipeName, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    DWORD mode = PIPE_READMODE_MESSAGE;
    if (!pipe || !SetNamedPipeHandleState(pipe.get(), &mode, nullptr, nullptr))
        return;

    Notice notice{code, {}};
    const size_t length = path.copy(notice.moPath, MAX_PATH);
    const auto size = static_cast<DWORD>(offsetof(Notice, moPath) + (length + 1) * sizeof(wchar_t));
    DWORD transferred = 0;
    BYTE answer[kAnswerSize];
    if (WriteFile(pipe.get(), &notice, size, &transferred, nullptr))
        ReadFile(pipe.get(), answer, kAnswerSize, &transferred, nullptr);
}
} // namespace

void gvSendPipeNotice(long code, std::wstring_view path, Waiter& waiter)
{
    const UniqueHandle mutex = goOpenServiceMutex();
    const bool isHeld = mutex && waiter.mbWaitFor(mutex.get(), INFINITE);
    const ScopeGuard release([&] {
        if (isHeld)
            ReleaseMutex(mutex.get());
    });
    gvExchangeMessage(code, path);
}
