#pragma once

#include <windows.h>

#include <string>

/// Shows the host's text for a failure in a message box with an OK button.
void gvShowHostError(HWND owner, HRESULT failure);

/// The same for the failure that an OK is refused for, unless the box just before, in the scope of a LatestHostError,
/// was a host error box with its text, which the user has just read. Other boxes show their text however often it
/// comes: each stands for a failure of its own, such as one format's options among many.
void gvShowRefusalError(HWND owner, HRESULT failure);

/// While one lives on a thread, it keeps the text of the latest host error box shown on that thread, so that a refusal
/// that follows it at once does not show it again. Scopes inside it share its text.
class LatestHostError
{
public:
    LatestHostError();
    ~LatestHostError();

    LatestHostError(const LatestHostError&) = delete;
    LatestHostError& operator=(const LatestHostError&) = delete;

    /// Whether the latest box of all shown in the scope was a host error box with this text.
    static bool mzbWasJustShown(const std::wstring& text);
    static void mzvNoteShown(const std::wstring& text);

private:
    static thread_local LatestHostError* zpActive;
    std::wstring moText;
    unsigned long mlBoxNumber = 0; ///< of that box among all boxes of the thread
};
