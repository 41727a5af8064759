#pragma once

#include "platform/com/ComPtr.h"
#include "platform/sdk/Cad.h"
#include "platform/win/Handles.h"
#include "platform/win/Waiter.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

/// How long one call into a CAD process that the session cannot end may take before it is given up on. A working CAD
/// application answers these calls (a look-up, its revision, a command that only asks, letting go of a reference) in a
/// few milliseconds, and well within a second on a task server whose cores are all busy. One that has only just entered
/// the running object table may still be loading, and answer later: it is asked again at the search's next attempt,
/// once it has answered the call that was given up on.
inline constexpr DWORD kForeignCallBound = 10'000;

/// Makes the calls into a CAD process that the session cannot end, and so cannot end a call into: one that is not the
/// task's, or one that did not end when it was stopped. COM under Wine cannot cancel a call, so they are made on a
/// thread of their own, in a single-threaded apartment that no other thread shares, and the caller waits for each up to
/// a bound.
///
/// A thread whose call has not returned in time is given up on, and left with all that it holds: its apartment, the
/// references that its calls took and a reference to this module, which stays loaded beneath it. Should the call ever
/// return, the thread lets go of them itself and ends. Nobody waits for it, and no other thread touches what it holds:
/// even letting go of a reference to a frozen process is a call that never returns.
class CallThread
{
public:
    /// What the calls keep between them. Only the thread touches it.
    struct Holdings
    {
        ComPtr<IVexdesk> moApplication;
    };

    /// The process, when one is given, stays open while the thread lives, so that its id passes to no other meanwhile.
    explicit CallThread(UniqueHandle process = {});
    CallThread(const CallThread&) = delete;
    CallThread& operator=(const CallThread&) = delete;

    /// Lets the thread end once it has run what it was given; does not wait for it.
    ~CallThread();

    /// Nothing when the call has not returned in time, or an earlier one had not. The call may still run after the
    /// caller has gone on, so it takes what it needs by value; its result is a plain value, and what it has to keep in
    /// COM references goes into the holdings.
    template <class Result>
    std::optional<Result> moCall(Waiter& waiter, std::function<Result(Holdings&)> call)
    {
        const auto answer = std::make_shared<std::optional<Result>>();
        mvPost([answer, call = std::move(call)](Holdings& holdings) { *answer = call(holdings); });
        if (!mbWait(waiter, kForeignCallBound))
            return std::nullopt;
        return std::move(*answer);
    }

    /// The thread runs the call even when nobody waits for it. A thread that was given up on, or could not be started,
    /// drops it unrun.
    void mvPost(std::function<void(Holdings&)> call);

    /// False when the call posted last has not returned in time: the thread is then given up on.
    bool mbWait(Waiter& waiter, DWORD milliseconds);

    /// Also when the thread could not be started.
    bool mbIsGivenUp() const { return mbGivenUp; }

    /// Expires once the thread has ended, and this object has gone.
    std::weak_ptr<const void> moLife() const { return moLine; }

private:
    struct Line;
    struct Start;

    static DWORD WINAPI mlRun(void* start);
    static void mzvServe(Line& line);

    std::shared_ptr<Line> moLine;
    bool mbGivenUp = false;
};

/// Adds a reference, as its owner's Detach gives it, to those that gvReleaseAside is to let go of; null is left out.
inline void gvSetAside(std::vector<ComPtr<IUnknown>>& references, IUnknown* detached)
{
    if (detached)
        references.emplace_back(detached, false);
}

/// Lets go of references into a process that may be frozen, each on a call thread of its own, and waits for them up to
/// the bound in all. Each has its own, since one release that never returns must not keep the others: a reference that
/// is still held when its apartment ends is let go of then, on the thread that ends it, by the same call. A reference
/// for which no thread can be had is kept for good. No reference to the objects may be left elsewhere.
void gvReleaseAside(Waiter& waiter, std::vector<ComPtr<IUnknown>> references);
