#pragma once

// The CAD application's interfaces, with what their IDL cannot say.

#include <windows.h>

#include <ocidl.h>
#include <ole2.h>

#include "platform/sdk/Vexdesk.h"

/// A release's year is its major revision plus this: revision 32 is the release of 2024.
inline constexpr long kCadReleaseYearOffset = 1992;

inline HWND ghFromCadWindow(long window)
{
    return static_cast<HWND>(LongToHandle(window));
}
