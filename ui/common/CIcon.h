#pragma once

#include "platform/win/Handles.h"

#include <commctrl.h>

/// An icon made of one image of a list with another one drawn over it.
class CIcon
{
public:
    CIcon(HIMAGELIST list, int baseImage, int overlayImage);

    /// Null when the icon could not be made.
    HICON mhGetIcon() const { return moIcon.get(); }

private:
    UniqueIcon moIcon;
};
