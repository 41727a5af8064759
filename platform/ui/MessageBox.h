#pragma once

#include <windows.h>

#include <string>

/// Shows a message over the top-level window of `owner`, which may be null, and returns the id of the chosen button.
int glMessageBox(HWND owner, const std::wstring& text, UINT style = MB_OK | MB_ICONEXCLAMATION,
                 const std::wstring& caption = L"Vextor Task Add-in");

/// How many boxes glMessageBox has shown on this thread, so that a caller can tell whether another followed its own.
unsigned long glCountMessageBoxes();
