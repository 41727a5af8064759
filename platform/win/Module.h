#pragma once

#include <windows.h>

#include <string>

/// The DLL or executable that this code is linked into, and so the one that holds its resources.
HMODULE ghThisModule();

/// A module's full path, or that of the process's executable for null; empty when it cannot be had.
std::wstring goModulePath(HMODULE module);
