#pragma once

#include "platform/ui/ImageList.h"

inline constexpr int kNoImage = -1;

/// An image list that is filled from the icon library. Its images go with it.
class ImageListXP : public ImageList
{
public:
    /// Replaces the list by an empty one for the library's small images.
    bool mbCreateSmall();

    /// Appends one of the library's icons and returns its index, or kNoImage.
    int mlAddPngIcon(const wchar_t* name, int sizeCode);
};
