#pragma once

#include <wtypes.h>

#include <string>

/// This computer's name. A failure to read it is raised, and the next call tries again.
const std::wstring& goGetComputerName();

/// The local date and time, to the second.
DATE gdLocalNow();
