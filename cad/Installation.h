#pragma once

#include <string>

/// The path of the executable in a registered value, which may have it in quotes, and may have switches after it.
std::wstring goUnquotePath(const std::wstring& registered);

/// The registered value with the executable's path in quotes, and its switches as they are.
std::wstring goQuoteProgram(const std::wstring& registered);
