#pragma once

#include "platform/win/Handles.h"

#include <functional>
#include <string>

namespace standin
{
using MessageListener = std::function<void(const std::wstring& text)>;

/// Stands in for the person at the screen. For its scope, each dialog of this thread is confirmed before it is seen, or
/// cancelled when it refuses, and each message box is dismissed.
class Attendant
{
public:
    /// The listener, if there is one, is told what the message boxes say.
    explicit Attendant(MessageListener listener = {});
    Attendant(const Attendant&) = delete;
    Attendant& operator=(const Attendant&) = delete;
    ~Attendant();

private:
    static LRESULT CALLBACK mzlWatch(int code, WPARAM wParam, LPARAM lParam) noexcept;
    void mvAnswer(HWND dialog) const;

    MessageListener moListener;
    Attendant* moOuter; ///< the one that this relieves for its scope
    Unique<HHOOK, &UnhookWindowsHookEx> moHook;
};
} // namespace standin
