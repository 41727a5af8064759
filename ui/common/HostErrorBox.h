#pragma once

#include <windows.h>

#include <string>
#include <vector>

/// Shows the host's text for a failure in a message box with an OK button.
void gvShowHostError(HWND owner, HRESULT failure);

/// While one lives on a thread, that thread's host error boxes show each text once: an action that meets the same
/// failure again, as a save of many values can, does not show the user what they have just read. Scopes inside it
/// share its texts.
class HostErrorScope
{
public:
    HostErrorScope();
    ~HostErrorScope();

    HostErrorScope(const HostErrorScope&) = delete;
    HostErrorScope& operator=(const HostErrorScope&) = delete;

    /// False when the text has been shown in this scope already; otherwise it now has.
    static bool mzbFirstShowing(const std::wstring& text);

private:
    static thread_local HostErrorScope* zpActive;
    std::vector<std::wstring> moShown;
};
