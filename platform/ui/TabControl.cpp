#include "platform/ui/TabControl.h"

void TabControl::mvInsert(int index, const std::wstring& text, int image, int data) const
{
    TCITEMW tab{};
    tab.mask = TCIF_TEXT | TCIF_IMAGE | TCIF_PARAM;
    tab.pszText = const_cast<wchar_t*>(text.c_str());
    tab.iImage = image;
    tab.lParam = data;
    mlSend(TCM_INSERTITEMW, index, &tab);
}

int TabControl::mlGetTabData(int index) const
{
    TCITEMW tab{};
    tab.mask = TCIF_PARAM;
    return mlSend(TCM_GETITEMW, index, &tab) ? static_cast<int>(tab.lParam) : -1;
}

RECT TabControl::moGetTabRect(int index) const
{
    RECT rect{};
    mlSend(TCM_GETITEMRECT, index, &rect);
    return rect;
}

RECT TabControl::moGetPageRect() const
{
    RECT rect = moGetRect();
    mlSend(TCM_ADJUSTRECT, FALSE, &rect);
    return rect;
}

void TabControl::mvHoldPage(const Control& page) const
{
    constexpr UINT kOrderOnly = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
    mvAddStyle(WS_CLIPSIBLINGS);
    HWND inFront = GetWindow(mhWindow, GW_HWNDPREV);
    SetWindowPos(page.mhHandle(), inFront ? inFront : HWND_TOP, 0, 0, 0, 0, kOrderOnly);
}
