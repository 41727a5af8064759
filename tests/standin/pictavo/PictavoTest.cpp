/*
 * Checks the images that Pictavo.dll hands out by name and by id. Each test loads the library,
 * finds its entry points by their exported names and turns the icon or bitmap it gets into a list
 * of pixels. The size of that list is held against the size CDPIHelper wants for the screen, and
 * its content shows whether two images are the same.
 */
#include "platform/sdk/Pictavo.h"
#include "platform/sdk/Quillet.h"
#include "platform/win/Handles.h"
#include "platform/win/Text.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
using Pixels = std::vector<DWORD>;

// Reads one DWORD for each pixel, which fits bitmaps of 32 bits a pixel. For a null bitmap the
// format stays zero and the list is empty, so a missing image fails the size checks.
Pixels goPixels(HBITMAP bitmap)
{
    BITMAP format{};
    GetObjectW(bitmap, sizeof(format), &format);
    Pixels pixels(format.bmWidth * format.bmHeight);
    GetBitmapBits(bitmap, static_cast<LONG>(pixels.size() * sizeof(DWORD)), pixels.data());
    return pixels;
}

// Takes over the icon and destroys it. GetIconInfo makes copies of both bitmaps that the caller
// has to delete, so the mask gets an owner too although its pixels are not read.
Pixels goTakeIcon(HANDLE handle)
{
    const UniqueIcon icon(static_cast<HICON>(handle));
    ICONINFO parts{};
    GetIconInfo(icon.get(), &parts);
    const UniqueBitmap mask(parts.hbmMask);
    return goPixels(UniqueBitmap(parts.hbmColor).get());
}

size_t glPixelCount(int sizeCode)
{
    const SIZE size = CDPIHelper::get().getDesiredBitmapImageSize(sizeCode);
    return size.cx * size.cy;
}

class PictavoTest : public testing::Test
{
protected:
    template <class Function>
    Function* moFind(const char* name) const
    {
        return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(moLibrary.get(), name)));
    }

    UniqueModule moLibrary{LoadLibraryW(L"Pictavo.dll")};
};

// One name gives both the type, from the SDK header's declaration, and the exported name to look
// up, so the two cannot drift apart.
#define ENTRY_POINT(name) moFind<decltype(name)>(#name)
} // namespace

TEST_F(PictavoTest, EveryNameHasAnImageOfItsOwnInBothSizes)
{
    std::vector<std::wstring> names = goSplit(
        L"ALL_CARD ASSEMBLY CHECK_MARK COMPUTER CONFIG_SELECTED DATE_TIME FILE FILE_MODIFIED FOLDER_GRAY "
        L"FOLDER_OFFLINE FOLDER_VAULT IGNORE_PREV_STATE_PARAM LATEST_REVISION LINK OPEN_FOLDER_GRAY OPEN_OFFLINE "
        L"OVERLAY_LNK_ARROW OVERLAY_SHARED PART PRINT REF_AS_BUILT REF_LATEST SHEET TREE_COLLAPSED TREE_EXPANDED "
        L"UNKNOWN VERSION_NUMBER WORKFLOW",
        L" ");
    // Nine views with two prefixes add 18 names to the 28 above, 46 in all.
    for (const std::wstring& view : goSplit(L"TOP FRONT BOTTOM RIGHT LEFT BACK ISOMETRIC DIMETRIC TRIMETRIC", L" "))
        names.insert(names.end(), {L"VIEW_" + view, L"VIEW_ORIENT_" + view});

    std::set<Pixels> different;
    for (const std::wstring& shortName : names)
    {
        SCOPED_TRACE(testing::Message() << shortName);
        const std::wstring name = L"PNG_" + shortName;
        const Pixels icon = goTakeIcon(ENTRY_POINT(ghLoadWFPngImageIconAsPerDPI)(name.c_str(), kLargeImageCode));
        EXPECT_EQ(icon.size(), glPixelCount(kLargeImageCode));
        const UniqueBitmap bitmap(ENTRY_POINT(ghLoadWFPNGImageAsPerDPI)(name.c_str(), kSmallImageCode));
        EXPECT_EQ(goPixels(bitmap.get()).size(), glPixelCount(kSmallImageCode));
        // A set keeps equal pixels once, so two names that share a small image leave it shorter
        // than the list of names.
        different.insert(goPixels(bitmap.get()));
    }
    EXPECT_EQ(different.size(), names.size());
    // An unknown name and an unknown size code both give null.
    EXPECT_EQ(ENTRY_POINT(ghLoadWFPngImageIconAsPerDPI)(L"PNG_NOTHING", kSmallImageCode), nullptr);
    EXPECT_EQ(ENTRY_POINT(ghLoadWFPngImageIconAsPerDPI)(L"PNG_FILE", 99), nullptr);
}

TEST_F(PictavoTest, IdsAreServedOnlyByTheEntryPointsOfTheirRange)
{
    const auto loadIcon = ENTRY_POINT(ghLoadWfIconImpl);
    const auto loadPngIcon = ENTRY_POINT(ghLoadWfPNGImageIconImpl);
    // The range's ends and the ids beside them are among both lists.
    for (const int id : {400, 442, 822, 851, 950})
    {
        EXPECT_EQ(goTakeIcon(loadPngIcon(id, kDefaultImageCode, 0, 0)).size(), glPixelCount(kSmallImageCode)) << id;
        EXPECT_TRUE(UniqueBitmap(ENTRY_POINT(ghLoadWfPNGImageImpl)(id, kDefaultImageCode, 0, 0))) << id;
        EXPECT_EQ(loadIcon(id, kAsIcon, kDefaultImageCode, 0, 0), nullptr) << id;
    }

    const int side = CDPIHelper::get().getDesiredBitmapImageSz(kSmallImageCode);
    for (const int id : {120, 121, 122, 123, 124, 125, 126, 127, 128, 130, 131, 257, 314, 399, 951, 986})
    {
        const Pixels drawn = goTakeIcon(loadIcon(id, kAsIcon, kDefaultImageCode, 0, 0));
        EXPECT_EQ(drawn.size(), glPixelCount(kSmallImageCode)) << id;
        // The icon resource in the library must match what the entry point draws, pixel for pixel.
        // LoadImageW is called without LR_SHARED, so this icon is the test's own to destroy.
        EXPECT_EQ(goTakeIcon(LoadImageW(moLibrary.get(), MAKEINTRESOURCEW(id), IMAGE_ICON, side, side, 0)), drawn)
            << "The icon file " << id << " is out of date.";
        EXPECT_EQ(loadPngIcon(id, kDefaultImageCode, 0, 0), nullptr) << id;
    }
}
