#pragma once

#include "ui/common/ImageListXP.h"

#include <vector>

/// The icon cache's images of one pixel size, found by their logical indices.
class IconImageList : public ImageListXP
{
public:
    IconImageList(int pixelSize, int displayDepth);

    /// The position in the image list, or kNoImage.
    int mlGetImage(int index) const;

    /// Puts a copy of the icon at a logical index, and at every lower one that the list does not hold yet.
    bool mbSetIcon(int index, HICON icon);

    /// Gives the image of a logical index up for another icon.
    void mvFree(int index);

private:
    int mlPlaceIcon(HICON icon);

    std::vector<int> moImagesByIndex;
    std::vector<int> moFreeImages;
};
