#include "ui/common/IconImageList.h"

#include <utility>

namespace
{
constexpr int kLowestDepthForFullColour = 8;
constexpr int kGrowth = 10;
} // namespace

IconImageList::IconImageList(int pixelSize, int displayDepth)
{
    const UINT colours = displayDepth < kLowestDepthForFullColour ? ILC_COLOR4 : ILC_COLOR32;
    mbCreate({pixelSize, pixelSize}, 0, kGrowth, colours | ILC_MASK);
}

int IconImageList::mlGetImage(int index) const
{
    return index >= 0 && index < std::ssize(moImagesByIndex) ? moImagesByIndex[index] : kNoImage;
}

bool IconImageList::mbSetIcon(int index, HICON icon)
{
    if (index < std::ssize(moImagesByIndex))
    {
        moImagesByIndex[index] = ImageList_ReplaceIcon(mhHandle(), moImagesByIndex[index], icon);
        return moImagesByIndex[index] != kNoImage;
    }

    while (index >= std::ssize(moImagesByIndex))
    {
        const int image = mlPlaceIcon(icon);
        if (image == kNoImage)
            return false;
        moImagesByIndex.push_back(image);
    }
    return true;
}

void IconImageList::mvFree(int index)
{
    if (mlGetImage(index) != kNoImage)
        moFreeImages.push_back(std::exchange(moImagesByIndex[index], kNoImage));
}

int IconImageList::mlPlaceIcon(HICON icon)
{
    if (moFreeImages.empty())
        return mlAdd(icon);
    const int image = moFreeImages.back();
    moFreeImages.pop_back();
    return ImageList_ReplaceIcon(mhHandle(), image, icon);
}
