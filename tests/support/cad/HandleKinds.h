#pragma once

// Counting what a process holds, by kind of handle. Wine keeps the client's end of each connection that COM opened to a
// server that has ended, so such pipes are told apart from live ones.

#include <windows.h>

#include <string>

inline constexpr wchar_t kAbandonedPipe[] = L"Abandoned pipe";

/// The client's end of a pipe whose server has closed its own.
bool gbIsAbandonedPipe(HANDLE pipe);

/// The kind of object that a handle value stands for: "Event", "Pipe", kAbandonedPipe and so on; empty for a value that
/// is no handle. A pipe is a file to Windows, and is told apart here.
std::wstring goKindOfHandle(HANDLE handle);
