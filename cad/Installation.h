#pragma once

#include <string>

/// The path of the executable in a registered value, which may have it in quotes.
std::wstring goUnquotePath(const std::wstring& registered);
