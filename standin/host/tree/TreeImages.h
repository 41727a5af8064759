#pragma once

#include "platform/ui/ImageList.h"

namespace standin
{
enum TreeImage
{
    kNoTreeImage = -1,
    kRootImage,
    kBranchImage,
    kUncheckedImage,
    kCheckedImage
};

/// Squares of `size` pixels, in the order of TreeImage.
ImageList goDrawTreeImages(int size);
} // namespace standin
