#pragma once

#include <windows.h>

#include <string>

/// Shows the host's text for a failure in a message box with an OK button.
void gvShowHostError(HWND owner, HRESULT failure);

/// The same for the failure that an OK is refused for, unless the latest box shown in the scope of a LatestHostError
/// held its text, which the user has just read. Other boxes show their text however often it comes: each stands for a
/// failure of its own, such as one format's options among many.
void gvShowRefusalError(HWND owner, HRESULT failure);

/// While one lives on a thread, it keeps the text of the latest host error box shown on that thread, so that a refusal
/// that follows does not show it again. Scopes inside it share its text.
class LatestHostError
{
public:
    LatestHostError();
    ~LatestHostError();

    LatestHostError(const LatestHostError&) = delete;
    LatestHostError& operator=(const LatestHostError&) = delete;

    /// Whether the latest box shown in the scope held this text.
    static bool mzbWasJustShown(const std::wstring& text);
    static void mzvNoteShown(const std::wstring& text);

private:
    static thread_local LatestHostError* zpActive;
    std::wstring moText;
};
