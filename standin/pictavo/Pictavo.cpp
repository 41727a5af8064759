#include "platform/sdk/Pictavo.h"

#include "platform/com/ComError.h"
#include "platform/win/Handles.h"
#include "standin/pictavo/drawings/Drawings.h"

#include <algorithm>

namespace
{
int glSideFor(int sizeCode)
{
    if (sizeCode != kSmallImageCode && sizeCode != kLargeImageCode && sizeCode != kDefaultImageCode)
        gvThrowComError(E_INVALIDARG);
    return MulDiv(sizeCode == kLargeImageCode ? 32 : 16, static_cast<int>(GetDpiForSystem()), USER_DEFAULT_SCREEN_DPI);
}

UniqueBitmap goMakeBitmap(int side, const Pixels& pixels)
{
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof(format.bmiHeader);
    format.bmiHeader.biWidth = side;
    format.bmiHeader.biHeight = -side;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    UniqueBitmap bitmap(CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap)
        gvThrowComError(E_OUTOFMEMORY);
    std::ranges::copy(pixels, static_cast<std::uint32_t*>(bits));
    return bitmap;
}

// Not every button blends a bitmap, so these lie on the colour of a button's face.
HANDLE ghMakeOpaqueBitmap(int side, const Pixels& drawn)
{
    Pixels pixels = drawn;
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    for (std::uint32_t& pixel : pixels)
    {
        const std::uint32_t alpha = pixel >> 24;
        const auto blend = [&](int shift, std::uint32_t under) {
            return ((pixel >> shift & 0xFF) * alpha + under * (0xFF - alpha)) / 0xFF << shift;
        };
        pixel = blend(16, GetRValue(face)) | blend(8, GetGValue(face)) | blend(0, GetBValue(face));
    }
    return goMakeBitmap(side, pixels).release();
}

HANDLE ghMakeIcon(int side, const Pixels& pixels)
{
    const std::vector<BYTE> maskBits = goMaskBits(side, pixels, sizeof(WORD));
    const UniqueBitmap mask(CreateBitmap(side, side, 1, 1, maskBits.data()));
    const UniqueBitmap colours = goMakeBitmap(side, pixels);
    ICONINFO parts{TRUE, 0, 0, mask.get(), colours.get()};
    return CreateIconIndirect(&parts);
}

using Maker = HANDLE (*)(int side, const Pixels& pixels);

HANDLE ghLoadByName(const wchar_t* name, int sizeCode, Maker make) noexcept
{
    HANDLE image = nullptr;
    glGuard([&] {
        const int side = glSideFor(sizeCode);
        image = make(side, goDraw(name ? name : L"", side));
    });
    return image;
}

HANDLE ghLoadById(int id, int sizeCode, Maker make) noexcept
{
    const wchar_t* name = nullptr;
    glGuard([&] { name = goNamesById().at(id).c_str(); });
    return ghLoadByName(name, sizeCode, make);
}
} // namespace

HBITMAP ghLoadWFPNGImageAsPerDPI(const wchar_t* name, int sizeCode)
{
    return static_cast<HBITMAP>(ghLoadByName(name, sizeCode, ghMakeOpaqueBitmap));
}

HICON ghLoadWFPngImageIconAsPerDPI(const wchar_t* name, int sizeCode)
{
    return static_cast<HICON>(ghLoadByName(name, sizeCode, ghMakeIcon));
}

HANDLE ghLoadWfIconImpl(int id, int iconFlag, int sizeCode, int, int)
{
    return gbIsPngImage(id) ? nullptr : ghLoadById(id, sizeCode, iconFlag == kAsIcon ? ghMakeIcon : ghMakeOpaqueBitmap);
}

HICON ghLoadWfPNGImageIconImpl(int id, int sizeCode, int, int)
{
    return gbIsPngImage(id) ? static_cast<HICON>(ghLoadById(id, sizeCode, ghMakeIcon)) : nullptr;
}

HBITMAP ghLoadWfPNGImageImpl(int id, int sizeCode, int, int)
{
    return gbIsPngImage(id) ? static_cast<HBITMAP>(ghLoadById(id, sizeCode, ghMakeOpaqueBitmap)) : nullptr;
}
