#pragma once

#include <windows.h>

/// Activates this module's own manifest for a scope, so that its windows get visual styles whatever the host's
/// manifest says. Every entry point holds one.
class ModuleState
{
public:
    ModuleState() noexcept;
    ModuleState(const ModuleState&) = delete;
    ModuleState& operator=(const ModuleState&) = delete;
    ~ModuleState();

private:
    ULONG_PTR mlCookie = 0;
    bool mbActive = false;
};
