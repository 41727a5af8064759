#pragma once

// The application's windows. They have no size and never take the focus, since other programs share the display.

#include <windows.h>

#include <string>

HWND ghMainWindow();

/// Shows a window that the main one owns, waits until it is answered, and notes the answer in the journal.
void gvShowPrompt(const std::wstring& title);
