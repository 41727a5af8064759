#include "cad/CallThread.h"

#include "platform/com/ComError.h"
#include "platform/win/Module.h"
#include "platform/win/ScopeGuard.h"

#include <condition_variable>
#include <mutex>

/// Shared by the owner and the thread, and gone when both are.
struct CallThread::Line
{
    std::mutex moMutex;
    std::condition_variable moPosted;
    std::function<void(Holdings&)> moCall;
    bool mbOwnerGone = false;
    UniqueHandle moAnswered{CreateEventW(nullptr, FALSE, FALSE, nullptr)};
    UniqueHandle moProcess;
};

struct CallThread::Start
{
    std::shared_ptr<Line> moLine;
    HMODULE mhModule;
};

CallThread::CallThread(UniqueHandle process) : moLine(std::make_shared<Line>())
{
    moLine->moProcess = std::move(process);

    // Whoever lets go of this module meanwhile, it stays loaded beneath the thread, which lets go of it last.
    HMODULE pinned = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, reinterpret_cast<const wchar_t*>(ghThisModule()),
                       &pinned);
    UniqueModule module(pinned);
    auto start = std::make_unique<Start>(Start{moLine, module.get()});
    const UniqueHandle thread(module && moLine->moAnswered ? CreateThread(nullptr, 0, &mlRun, start.get(), 0, nullptr)
                                                           : nullptr);
    mbGivenUp = !thread;
    if (thread)
    {
        static_cast<void>(start.release());
        static_cast<void>(module.release());
    }
}

CallThread::~CallThread()
{
    const std::lock_guard lock(moLine->moMutex);
    moLine->mbOwnerGone = true;
    moLine->moPosted.notify_one();
}

void CallThread::mvPost(std::function<void(Holdings&)> call)
{
    if (mbGivenUp)
        return;
    const std::lock_guard lock(moLine->moMutex);
    moLine->moCall = std::move(call);
    moLine->moPosted.notify_one();
}

bool CallThread::mbWait(Waiter& waiter, DWORD milliseconds)
{
    mbGivenUp = mbGivenUp || !waiter.mbWaitFor(moLine->moAnswered.get(), milliseconds);
    return !mbGivenUp;
}

DWORD WINAPI CallThread::mlRun(void* start)
{
    const HMODULE module = static_cast<Start*>(start)->mhModule;
    {
        const std::unique_ptr<Start> owned(static_cast<Start*>(start));
        glGuard([&] { mzvServe(*owned->moLine); });
    }
    // Nothing of the thread may be left to destroy: after this, the module may be gone.
    FreeLibraryAndExitThread(module, 0);
}

void CallThread::mzvServe(Line& line)
{
    const bool initialized = SUCCEEDED(CoInitializeEx(nullptr, COINIT_MULTITHREADED));
    const ScopeGuard uninitialize([&] {
        if (initialized)
            CoUninitialize();
    });

    // Let go of on this thread, before its apartment ends.
    Holdings holdings;
    for (;;)
    {
        std::function<void(Holdings&)> call;
        {
            std::unique_lock lock(line.moMutex);
            line.moPosted.wait(lock, [&] { return line.moCall || line.mbOwnerGone; });
            if (!line.moCall)
                return;
            call = std::exchange(line.moCall, {});
        }
        glGuard([&] { call(holdings); });
        call = nullptr;
        SetEvent(line.moAnswered.get());
    }
}

void gvReleaseAside(Waiter& waiter, std::vector<ComPtr<IUnknown>> references)
{
    std::vector<std::unique_ptr<CallThread>> threads;
    for (ComPtr<IUnknown>& reference : references)
    {
        // Owned by the call alone, or by nobody when it never runs.
        threads.emplace_back(std::make_unique<CallThread>())->mvPost([reference = reference.Detach()](auto&) {
            const ComPtr<IUnknown> owned(reference, false);
        });
    }

    const ULONGLONG deadline = GetTickCount64() + kForeignCallBound;
    for (const std::unique_ptr<CallThread>& thread : threads)
    {
        const ULONGLONG now = GetTickCount64();
        thread->mbWait(waiter, now < deadline ? static_cast<DWORD>(deadline - now) : 0);
    }
}
