#pragma once

#include <windows.h>

#include <string>

/// A readable message for any HRESULT: the host's, translated when its language component can, or else the system's.
/// Only a failed allocation is raised.
std::wstring goGetHostErrorText(HRESULT code);

/// The message for a failure of the host's database server.
std::wstring goGetDatabaseErrorText(HRESULT code);
