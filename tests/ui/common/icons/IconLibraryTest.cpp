/*
 * The tests check where the icon library is looked for, how long a found library is kept, and
 * which entry point loads which id. The stored install location steers them, and changing it in
 * the middle of a test shows whether a caller looks again or holds on to what it has.
 */
#include "ui/common/IconLibrary.h"

#include "core/util/SettingsLight.h"
#include "tests/support/Folders.h"
#include "tests/support/PrivateRegistry.h"
#include "ui/common/ImageListXP.h"

#include <gtest/gtest.h>

namespace
{
class IconLibrary : public testing::Test
{
protected:
    static void mzvSetLocation(const std::wstring& folder)
    {
        gvSetRegistryText(HKEY_LOCAL_MACHINE, kProductKey, L"Location", folder);
    }

    PrivateRegistry moRegistry;
};
} // namespace

TEST_F(IconLibrary, LiesInTheInstallFolderWhenThatIsKnown)
{
    // Without a stored location the bare file name is the answer.
    EXPECT_EQ(goGetIconLibraryPath(), L"Pictavo.dll");
    for (const wchar_t* location : {L"C:\\Client", L"C:\\Client\\"})
    {
        mzvSetLocation(location);
        EXPECT_EQ(goGetIconLibraryPath(), L"C:\\Client\\Pictavo.dll");
    }
    // MAX_PATH characters leave no room for the file name, so the location is passed over as if
    // there were none.
    mzvSetLocation(std::wstring(MAX_PATH, L'x'));
    EXPECT_EQ(goGetIconLibraryPath(), L"Pictavo.dll");
}

// A failed search is not remembered, so the same list succeeds once the location is right, and its
// first image is 0 because the failure added nothing. After that the list keeps its library,
// whereas the free function follows the changed location and fails.
TEST_F(IconLibrary, IsLookedForUntilItIsFoundAndThenKept)
{
    ImageListXP images;
    ASSERT_TRUE(images.mbCreateSmall());
    mzvSetLocation(L"C:\\Nowhere");
    EXPECT_EQ(images.mlAddPngIcon(L"PNG_PART", kSmallImageCode), kNoImage);
    EXPECT_FALSE(ghLoadIconLibraryIcon(257));

    mzvSetLocation(goBuiltPath(LR"(programs\vault)"));
    EXPECT_EQ(images.mlAddPngIcon(L"PNG_PART", kSmallImageCode), 0);

    mzvSetLocation(L"C:\\Nowhere");
    EXPECT_EQ(images.mlAddPngIcon(L"PNG_SHEET", kSmallImageCode), 1);
    EXPECT_FALSE(ghLoadIconLibraryPng(L"PNG_SHEET", kSmallImageCode));
}

// The library refuses an id at the wrong entry point. Both ends of the PNG images' range are tried from both sides.
TEST_F(IconLibrary, EachIdGoesToItsEntryPoint)
{
    for (const WfIconID id : {257, 399, 400, 442, 950, 951, 986})
    {
        ICONINFO parts{};
        EXPECT_TRUE(GetIconInfo(ghLoadIconLibraryIcon(id).get(), &parts)) << id;
        // The image comes back as an untyped handle, so its kind is checked with GetObjectType.
        const UniqueBitmap bitmap(static_cast<HBITMAP>(ghLoadIconLibraryImage(id, 0, kDefaultImageCode, 0, 0)));
        EXPECT_EQ(GetObjectType(bitmap.get()), static_cast<DWORD>(OBJ_BITMAP)) << id;
    }
    EXPECT_TRUE(ghLoadIconLibraryPng(L"PNG_PART", kLargeImageCode));
}
