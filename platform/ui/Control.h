#pragma once

#include <windows.h>

#include <string>

inline int glWidth(const RECT& rect)
{
    return rect.right - rect.left;
}

inline int glHeight(const RECT& rect)
{
    return rect.bottom - rect.top;
}

/// What can be done to any window. It refers to the window without owning it, and is copied freely.
class Control
{
public:
    Control() = default;
    explicit Control(HWND window) : mhWindow(window) {}

    HWND mhHandle() const { return mhWindow; }
    bool mbExists() const { return IsWindow(mhWindow); }
    bool mbHasStyle(DWORD style) const;
    void mvAddStyle(DWORD style) const;

    LRESULT mlSend(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

    template <class Data>
    LRESULT mlSend(UINT message, WPARAM wParam, Data* data) const
    {
        return mlSend(message, wParam, reinterpret_cast<LPARAM>(data));
    }

    std::wstring moGetText() const;
    void mvSetText(const std::wstring& text) const;
    void mvSetFont(HFONT font) const;

    bool mbIsChecked() const;
    void mvCheck(bool checked) const;

    bool mbIsEnabled() const { return IsWindowEnabled(mhWindow); }
    void mvEnable(bool enabled) const { EnableWindow(mhWindow, enabled); }

    /// The window's own state: it counts as shown while a parent is hidden.
    bool mbIsShown() const { return mbHasStyle(WS_VISIBLE); }
    /// Shows without activating.
    void mvShow(bool shown) const { ShowWindow(mhWindow, shown ? SW_SHOWNA : SW_HIDE); }
    void mvFocus() const { SetFocus(mhWindow); }
    /// Repaints the window and its children at once.
    void mvRepaint() const;

    /// A child's place is in its parent's client area, any other window's on the screen.
    RECT moGetRect() const;
    RECT moGetClientRect() const;
    void mvMove(int left, int top) const;
    void mvResize(int width, int height) const;
    void mvPlace(const RECT& rect) const;

protected:
    HWND mhWindow = nullptr;
};
