#pragma once

#include "ui/common/IconStatic.h"

#include <functional>

/// The icon and title that open or close a section of a dialog. The template gives it SS_NOTIFY.
class SectionHeader : public IconStatic
{
public:
    /// A click counts when it is on the icon or the title, except for their last `deadWidth` pixels.
    SectionHeader(std::function<void()> onClick, int deadWidth) : moOnClick(std::move(onClick)), mlDeadWidth(deadWidth)
    {
    }

private:
    LRESULT mlOnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    std::function<void()> moOnClick;
    int mlDeadWidth;
};
