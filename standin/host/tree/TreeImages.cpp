#include "standin/host/tree/TreeImages.h"

#include "platform/win/ScopeGuard.h"

namespace standin
{
namespace
{
constexpr COLORREF kTransparent = RGB(255, 0, 255);

void gvDraw(HDC device, TreeImage image, int size)
{
    const auto fill = [device](const RECT& rect) { FillRect(device, &rect, GetSysColorBrush(COLOR_GRAYTEXT)); };
    const int left = image * size;
    const int middle = size / 2;
    const int gap = size / 8;
    RECT box{left + gap, gap, left + size - gap, size - gap};

    if (image == kRootImage)
    {
        InflateRect(&box, -2 * gap, -2 * gap);
        fill(box);
    }
    else if (image == kBranchImage)
    {
        fill({left + gap, 0, left + gap + 1, middle});
        fill({left + gap, middle, box.right, middle + 1});
    }
    else
    {
        DrawFrameControl(device, &box, DFC_BUTTON,
                         DFCS_BUTTONCHECK | DFCS_FLAT | (image == kCheckedImage ? DFCS_CHECKED : 0));
    }
}
} // namespace

ImageList goDrawTreeImages(int size)
{
    constexpr TreeImage kImages[] = {kRootImage, kBranchImage, kUncheckedImage, kCheckedImage};
    constexpr int kCount = std::size(kImages);
    const RECT strip{0, 0, kCount * size, size};

    HDC screen = GetDC(nullptr);
    const ScopeGuard release([screen] { ReleaseDC(nullptr, screen); });
    const UniqueBitmap bitmap(CreateCompatibleBitmap(screen, strip.right, strip.bottom));
    {
        const Unique<HDC, &DeleteDC> device(CreateCompatibleDC(screen));
        SelectObject(device.get(), bitmap.get());
        FillRect(device.get(), &strip, UniqueBrush(CreateSolidBrush(kTransparent)).get());
        for (const TreeImage image : kImages)
            gvDraw(device.get(), image, size);
    }

    ImageList images;
    images.mbCreate({size, size}, kCount, 0, ILC_COLOR24 | ILC_MASK);
    ImageList_AddMasked(images.mhHandle(), bitmap.get(), kTransparent);
    return images;
}
} // namespace standin
