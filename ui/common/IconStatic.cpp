#include "ui/common/IconStatic.h"

#include "platform/win/ScopeGuard.h"

#include <versionhelpers.h>

#include <algorithm>

namespace
{
constexpr int kGapBehindIcon = 2;

COLORREF glGetBackgroundColour()
{
    constexpr COLORREF kPaleBlue = RGB(241, 245, 251);
    static const bool isNt5 = !IsWindowsVistaOrGreater();
    return isNt5 ? GetSysColor(COLOR_BTNFACE) : kPaleBlue;
}
} // namespace

void IconStatic::mvSetIcon(const std::wstring& text, HICON icon, int iconWidth, int iconHeight, int iconOffset,
                           int textPosition, HFONT font)
{
    moText = text;
    mhFont = font;
    mlIconOffset = iconOffset;
    mlTextPosition = textPosition;
    moIconSize = {iconWidth, iconHeight};
    moIcon.mbCreate(moIconSize, 1, 0);
    moIcon.mlAdd(icon);

    if (!mbExists())
        return;
    const RECT place = moGetRect();
    InvalidateRect(GetParent(mhHandle()), &place, TRUE);
    mvRepaint();
}

RECT IconStatic::moGetContentRect() const
{
    const SIZE text = moMeasureText(mhGetTextFont());
    RECT content = moGetIconRect();
    content.top = std::min(content.top, content.bottom - text.cy);
    content.right = std::max(content.right, mlGetTextLeft() + text.cx);
    return content;
}

LRESULT IconStatic::mlOnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PRINTCLIENT)
    {
        mvPaint(reinterpret_cast<HDC>(wParam));
        return 0;
    }
    if (message != WM_PAINT)
        return Window::mlOnMessage(message, wParam, lParam);

    PAINTSTRUCT paint{};
    HDC context = BeginPaint(mhHandle(), &paint);
    const ScopeGuard end([&] { EndPaint(mhHandle(), &paint); });
    mvPaint(context);
    return 0;
}

void IconStatic::mvPaint(HDC context) const
{
    const ScopeGuard restore([context, saved = SaveDC(context)] { RestoreDC(context, saved); });
    const RECT client = moGetClientRect();
    const UniqueBrush background(CreateSolidBrush(glGetBackgroundColour()));
    FillRect(context, &client, background.get());

    const RECT icon = moGetIconRect();
    if (moIcon.mlGetCount() > 0)
        ImageList_Draw(moIcon.mhHandle(), 0, context, icon.left, icon.top, ILD_TRANSPARENT);

    const int gap = std::max(0L, (glHeight(icon) - moMeasureText(mhGetWindowFont()).cy) / 2);
    SelectObject(context, mhGetTextFont());
    SetBkMode(context, TRANSPARENT);
    SetTextAlign(context, TA_BOTTOM | TA_LEFT);
    ExtTextOutW(context, mlGetTextLeft(), client.bottom - gap, ETO_CLIPPED, &client, moText.c_str(),
                static_cast<UINT>(moText.size()), nullptr);
}

RECT IconStatic::moGetIconRect() const
{
    const LONG bottom = moGetClientRect().bottom;
    return {0, bottom - (moIconSize.cy - std::max(mlIconOffset, 0)), moIconSize.cx, bottom};
}

int IconStatic::mlGetTextLeft() const
{
    return mlTextPosition < 0 ? moIconSize.cx + kGapBehindIcon : mlTextPosition;
}

HFONT IconStatic::mhGetWindowFont() const
{
    return reinterpret_cast<HFONT>(mlSend(WM_GETFONT));
}

HFONT IconStatic::mhGetTextFont() const
{
    return mhFont ? mhFont : mhGetWindowFont();
}

SIZE IconStatic::moMeasureText(HFONT font) const
{
    const Unique<HDC, &DeleteDC> context(CreateCompatibleDC(nullptr));
    SelectObject(context.get(), font);
    SIZE size{};
    GetTextExtentPoint32W(context.get(), moText.c_str(), static_cast<int>(moText.size()), &size);
    return size;
}
