#include "ui/common/CIcon.h"

#include <algorithm>
#include <vector>

namespace
{
constexpr int kOpaque = 255;
constexpr WORD kBitsWithAlpha = 32;

/// Rows from the top; the reserved byte is the alpha, and the colours are not multiplied by it.
using Pixels = std::vector<RGBQUAD>;

bool gbHasAlphaChannel(HIMAGELIST list, int image)
{
    IMAGEINFO info{};
    BITMAP bitmap{};
    return ImageList_GetImageInfo(list, image, &info) && GetObjectW(info.hbmImage, sizeof(bitmap), &bitmap) &&
           bitmap.bmBitsPixel == kBitsWithAlpha;
}

Pixels goReadBitmap(HBITMAP bitmap, SIZE size)
{
    BITMAPINFO format{};
    format.bmiHeader = {sizeof(format.bmiHeader), size.cx, -size.cy, 1, kBitsWithAlpha, BI_RGB, 0, 0, 0, 0, 0};
    const Unique<HDC, &DeleteDC> context(CreateCompatibleDC(nullptr));
    Pixels pixels(static_cast<size_t>(size.cx) * size.cy);
    if (GetDIBits(context.get(), bitmap, 0, size.cy, pixels.data(), &format, DIB_RGB_COLORS) != size.cy)
        pixels.clear();
    return pixels;
}

/// Empty on failure. An image that has only a mask gets its alpha from that.
Pixels goReadImage(HIMAGELIST list, int image, SIZE size)
{
    const UniqueIcon icon(ImageList_GetIcon(list, image, ILD_NORMAL));
    ICONINFO parts{};
    if (!icon || !GetIconInfo(icon.get(), &parts))
        return {};
    const UniqueBitmap colourBitmap(parts.hbmColor);
    const UniqueBitmap maskBitmap(parts.hbmMask);

    Pixels pixels = goReadBitmap(colourBitmap.get(), size);
    const Pixels mask = goReadBitmap(maskBitmap.get(), size);
    if (pixels.size() != mask.size())
        return {};
    for (size_t index = 0; index < pixels.size(); ++index)
    {
        if (mask[index].rgbRed == 0 && pixels[index].rgbReserved == 0)
            pixels[index].rgbReserved = kOpaque;
    }
    return pixels;
}

RGBQUAD goBlend(RGBQUAD below, RGBQUAD above)
{
    const int aboveShare = above.rgbReserved;
    const int belowShare = below.rgbReserved * (kOpaque - aboveShare) / kOpaque;
    const int alpha = aboveShare + belowShare;
    if (alpha == 0)
        return {};
    const auto mix = [&](BYTE RGBQUAD::*channel) {
        return static_cast<BYTE>((above.*channel * aboveShare + below.*channel * belowShare) / alpha);
    };
    return {mix(&RGBQUAD::rgbBlue), mix(&RGBQUAD::rgbGreen), mix(&RGBQUAD::rgbRed), static_cast<BYTE>(alpha)};
}

UniqueIcon goMakeIcon(const Pixels& pixels, SIZE size)
{
    // The alpha channel decides what shows, so the mask hides nothing. Its rows are padded to whole words.
    const std::vector<WORD> maskBits(static_cast<size_t>((size.cx + 15) / 16) * size.cy);
    const UniqueBitmap mask(CreateBitmap(size.cx, size.cy, 1, 1, maskBits.data()));
    const UniqueBitmap colour(CreateBitmap(size.cx, size.cy, 1, kBitsWithAlpha, pixels.data()));
    ICONINFO parts{TRUE, 0, 0, mask.get(), colour.get()};
    return UniqueIcon(CreateIconIndirect(&parts));
}

UniqueIcon goBlendImages(HIMAGELIST list, int baseImage, int overlayImage)
{
    int width = 0;
    int height = 0;
    ImageList_GetIconSize(list, &width, &height);
    const SIZE size{width, height};

    Pixels pixels = goReadImage(list, baseImage, size);
    const Pixels overlay = goReadImage(list, overlayImage, size);
    if (pixels.empty() || overlay.empty())
        return nullptr;
    std::ranges::transform(pixels, overlay, pixels.begin(), goBlend);
    return goMakeIcon(pixels, size);
}

UniqueIcon goMergeImages(HIMAGELIST list, int baseImage, int overlayImage)
{
    const Unique<HIMAGELIST, &ImageList_Destroy> merged(ImageList_Merge(list, baseImage, list, overlayImage, 0, 0));
    return UniqueIcon(merged ? ImageList_GetIcon(merged.get(), 0, ILD_NORMAL) : nullptr);
}
} // namespace

CIcon::CIcon(HIMAGELIST list, int baseImage, int overlayImage)
{
    // The list's own merge knows only masks, and would give soft edges a black rim.
    if (gbHasAlphaChannel(list, baseImage))
        moIcon = goBlendImages(list, baseImage, overlayImage);
    if (!moIcon)
        moIcon = goMergeImages(list, baseImage, overlayImage);
}
