#include "cad/CallThread.h"

#include "platform/com/ComError.h"
#include "platform/win/Module.h"
#include "platform/win/ScopeGuard.h"

#include <mutex>

/// Shared by the owner and the thread, and gone when both are.
struct CallThread::Line
{
    std::mutex moMutex;
    std::function<void(Holdings&)> moCall;
    bool mbOwnerGone = false;
    UniqueHandle moPosted{CreateEventW(nullptr, FALSE, FALSE, nullptr)};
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
    const UniqueHandle thread(module && moLine->moPosted && moLine->moAnswered
                                  ? CreateThread(nullptr, 0, &mlRun, start.get(), 0, nullptr)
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
    SetEvent(moLine->moPosted.get());
}

void CallThread::mvPost(std::function<void(Holdings&)> call)
{
    if (mbGivenUp)
        return;
    const std::lock_guard lock(moLine->moMutex);
    moLine->moCall = std::move(call);
    SetEvent(moLine->moPosted.get());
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
    // An apartment of its own: threads of one apartment share its proxies for a process, and when that process ends
    // while two of them let go of what they hold in it, their releases race inside COM. Under Wine one such race made
    // the host execute at address zero.
    const bool initialized = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    const ScopeGuard uninitialize([&] {
        if (initialized)
            CoUninitialize();
    });

    // Let go of on this thread, before its apartment ends.
    Holdings holdings;
    for (;;)
    {
        std::function<void(Holdings&)> call;
        bool ownerGone = false;
        {
            const std::lock_guard lock(line.moMutex);
            call = std::exchange(line.moCall, {});
            ownerGone = line.mbOwnerGone;
        }
        if (!call)
        {
            if (ownerGone)
                return;
            // A single-threaded apartment that does not pump its messages while it waits would hold up every window
            // message that is sent to all threads of the machine.
            DWORD signalled = 0;
            HANDLE posted = line.moPosted.get();
            if (!initialized || FAILED(CoWaitForMultipleHandles(0, INFINITE, 1, &posted, &signalled)))
                WaitForSingleObject(posted, INFINITE);
            continue;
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
