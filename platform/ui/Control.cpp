#include "platform/ui/Control.h"

namespace
{
constexpr UINT kKeepOrderAndActivation = SWP_NOZORDER | SWP_NOACTIVATE;
}

bool Control::mbHasStyle(DWORD style) const
{
    return (static_cast<DWORD>(GetWindowLongW(mhWindow, GWL_STYLE)) & style) == style;
}

void Control::mvAddStyle(DWORD style) const
{
    SetWindowLongW(mhWindow, GWL_STYLE, GetWindowLongW(mhWindow, GWL_STYLE) | static_cast<LONG>(style));
}

LRESULT Control::mlSend(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return SendMessageW(mhWindow, message, wParam, lParam);
}

std::wstring Control::moGetText() const
{
    const int length = GetWindowTextLengthW(mhWindow);
    std::wstring text(length, L'\0');
    text.resize(GetWindowTextW(mhWindow, text.data(), length + 1));
    return text;
}

void Control::mvSetText(const std::wstring& text) const
{
    SetWindowTextW(mhWindow, text.c_str());
}

void Control::mvSetFont(HFONT font) const
{
    mlSend(WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

bool Control::mbIsChecked() const
{
    return mlSend(BM_GETCHECK) == BST_CHECKED;
}

void Control::mvCheck(bool checked) const
{
    mlSend(BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED);
}

void Control::mvRepaint() const
{
    // A null handle would stand for the whole desktop.
    if (mhWindow)
        RedrawWindow(mhWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

RECT Control::moGetRect() const
{
    RECT rect{};
    GetWindowRect(mhWindow, &rect);
    if (mbHasStyle(WS_CHILD))
        MapWindowPoints(HWND_DESKTOP, GetParent(mhWindow), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

RECT Control::moGetClientRect() const
{
    RECT rect{};
    GetClientRect(mhWindow, &rect);
    return rect;
}

void Control::mvMove(int left, int top) const
{
    SetWindowPos(mhWindow, nullptr, left, top, 0, 0, SWP_NOSIZE | kKeepOrderAndActivation);
}

void Control::mvResize(int width, int height) const
{
    SetWindowPos(mhWindow, nullptr, 0, 0, width, height, SWP_NOMOVE | kKeepOrderAndActivation);
}

void Control::mvPlace(const RECT& rect) const
{
    SetWindowPos(mhWindow, nullptr, rect.left, rect.top, glWidth(rect), glHeight(rect), kKeepOrderAndActivation);
}
