#pragma once

#include "platform/ui/ImageList.h"
#include "platform/ui/Window.h"

/// A static control that paints an icon and one line of text along its bottom edge, on a flat background.
class IconStatic : public Window
{
public:
    static constexpr int kNoIconOffset = -1;
    static constexpr int kTextBesideIcon = -1;

    /// The icon, which may be null, is copied. The font stays the caller's; null is the window's own. The offset lowers
    /// the icon, and the text position is the x at which the text starts.
    void mvSetIcon(const std::wstring& text, HICON icon, int iconWidth, int iconHeight, int iconOffset,
                   int textPosition, HFONT font);

    /// The part of the client area that the icon and the text take up.
    RECT moGetContentRect() const;

protected:
    LRESULT mlOnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void mvPaint(HDC context) const;
    RECT moGetIconRect() const;
    int mlGetTextLeft() const;
    HFONT mhGetWindowFont() const;
    HFONT mhGetTextFont() const;
    SIZE moMeasureText(HFONT font) const;

    ImageList moIcon;
    std::wstring moText;
    SIZE moIconSize{};
    HFONT mhFont = nullptr;
    int mlIconOffset = kNoIconOffset;
    int mlTextPosition = kTextBesideIcon;
};
