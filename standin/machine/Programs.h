#pragma once

#include "platform/win/Handles.h"

#include <string>

/// Starts a program with this process's environment, and gives its process. A failure is raised.
UniqueHandle goStartProgram(const std::wstring& path, const std::wstring& arguments);

/// Empty for a variable that is not set.
std::wstring goGetEnvironment(const wchar_t* name);

/// When a process was created, as a text that tells it from a later one with the same id.
std::wstring goGetCreationTime(HANDLE process);
