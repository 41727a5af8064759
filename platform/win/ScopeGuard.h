#pragma once

#include <utility>

/// Runs a clean-up on every way out of a scope. What the clean-up raises is dropped: it may run during unwinding,
/// where a second exception would end the host process.
template <class Action>
class [[nodiscard]] ScopeGuard
{
public:
    explicit ScopeGuard(Action action) : moAction(std::move(action)) {}
    ScopeGuard(const ScopeGuard&) = delete;
    ScopeGuard& operator=(const ScopeGuard&) = delete;

    ~ScopeGuard()
    {
        try
        {
            if (mbArmed)
                moAction();
        }
        catch (...)
        {
        }
    }

    void mvDismiss() { mbArmed = false; }

private:
    Action moAction;
    bool mbArmed = true;
};
