#pragma once

#include "platform/com/ComError.h"
#include "platform/win/ModuleState.h"

/// The add-in as a guest in its host's process. It has nothing to do when the DLL loads or unloads.
class CVXTaskAddInApp
{
public:
    /// The way in for every call from the host: the body runs under the DLL's own module state, and whatever it raises
    /// becomes an HRESULT.
    template <class Body>
    static HRESULT mzlEnter(Body&& body) noexcept
    {
        const ModuleState state;
        return glGuard(body);
    }
};
