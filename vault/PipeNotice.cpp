#include "vault/PipeNotice.h"

#include "platform/sdk/Vault.h"
#include "platform/win/Handles.h"
#include "platform/win/ScopeGuard.h"

#include <cstddef>

namespace
{
constexpr int kMutexAttempts = 100;
constexpr DWORD kAnswerSize = 256;
constexpr DWORD kAnswerTimeOut = 10'000;
constexpr DWORD kMutexTimeOut = kAnswerTimeOut;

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

// A service that never answers must hold up neither this run nor those that wait for the mutex.
void gvWriteAndAwaitAnswer(HANDLE pipe, Notice& notice, DWORD size, Waiter& waiter)
{
    const UniqueHandle answered(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    OVERLAPPED exchange{};
    exchange.hEvent = answered.get();
    BYTE answer[kAnswerSize];
    DWORD received = 0;
    if (!answered || TransactNamedPipe(pipe, &notice, size, answer, kAnswerSize, &received, &exchange) ||
        GetLastError() != ERROR_IO_PENDING)
        return;

    // The system must have let go of the buffers before they end.
    const ScopeGuard settle([&] {
        CancelIoEx(pipe, &exchange);
        GetOverlappedResult(pipe, &exchange, &received, TRUE);
    });
    waiter.mbWaitFor(answered.get(), kAnswerTimeOut);
}

void gvExchangeMessage(long code, std::wstring_view path, Waiter& waiter)
{
    const UniqueHandle pipe = goOwnFile(CreateFileW(kZvrPipeName, GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                                    OPEN_EXISTING, FILE_FLAG_OVERLAPPED, nullptr));
    DWORD mode = PIPE_READMODE_MESSAGE;
    if (!pipe || !SetNamedPipeHandleState(pipe.get(), &mode, nullptr, nullptr))
        return;

    Notice notice{code, {}};
    const size_t length = path.copy(notice.moPath, MAX_PATH);
    const auto size = static_cast<DWORD>(offsetof(Notice, moPath) + (length + 1) * sizeof(wchar_t));
    gvWriteAndAwaitAnswer(pipe.get(), notice, size, waiter);
}
} // namespace

void gvSendPipeNotice(long code, std::wstring_view path, Waiter& waiter)
{
    // A peer that hangs while it holds the mutex would otherwise hold up every task on the machine. After as long as
    // an answer may take, the notice goes without the mutex, as when it cannot be had at all.
    const UniqueHandle mutex = goOpenServiceMutex();
    const bool isHeld = mutex && waiter.mbWaitFor(mutex.get(), kMutexTimeOut);
    const ScopeGuard release([&] {
        if (isHeld)
            ReleaseMutex(mutex.get());
    });
    gvExchangeMessage(code, path, waiter);
}
