#pragma once

#include <windows.h>

/// Shows the host's text for a failure in a message box with an OK button.
void gvShowHostError(HWND owner, HRESULT failure);
