#pragma once

#include <windows.h>

#include <string>
#include <string_view>

/// The DLL or executable that this code is linked into, and so the one that holds its resources.
HMODULE ghThisModule();

/// A module's full path, or that of the process's executable for null; empty when it cannot be had.
std::wstring goModulePath(HMODULE module);

/// The bytes of one of this module's resources, valid while it is loaded; empty when there is no such resource.
std::string_view goGetResource(const wchar_t* type, int id);

/// A function that a module exports; null when it has none of that name.
template <class Function>
Function* goFindExport(HMODULE module, const char* name)
{
    return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}
