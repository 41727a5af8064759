#pragma once

#include <string>

/// The calling thread's default file; empty when none has been pushed.
std::wstring goGetDefaultFile();
