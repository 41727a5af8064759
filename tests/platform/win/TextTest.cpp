/*
 * Checks the text and path helpers at their edges: long results, empty search texts, letters
 * beyond ASCII, and drive roots.
 */
#include "platform/win/Text.h"

#include "platform/win/Files.h"

#include <gmock/gmock.h>

TEST(Text, FormatsWideStringsOfAnyLength)
{
    const std::wstring name(5000, L'\u00e9');
    EXPECT_EQ(goFormat(L"%s/%02d/%0.1lf", name.c_str(), 7, 2.5), name + L"/07/2.5");
}

TEST(Text, ReplacingDoesNotSearchWhatItPutIn)
{
    std::wstring text = L"a-a";
    // Each "a" becomes "aa" once; searching the inserted text again would never end. An empty
    // search text matches nothing.
    EXPECT_EQ(glReplaceAll(text, L"a", L"aa"), 2);
    EXPECT_EQ(glReplaceAll(text, L"", L"x"), 0);
    EXPECT_EQ(text, L"aa-aa");
}

TEST(Text, IgnoresCaseBeyondAscii)
{
    EXPECT_TRUE(gbEqualNoCase(L"\u00c9tui", L"\u00e9TUI"));
    // The text is one letter shorter than the prefix, which must simply fail to match.
    EXPECT_FALSE(gbStartsWithNoCase(L"C:\\Vaul", L"c:\\vault"));
    EXPECT_EQ(goToLower(L"\u00c9TUI"), L"\u00e9tui");
}

TEST(Text, SplittingDropsEmptyPieces)
{
    EXPECT_THAT(goSplit(L"\r\nP2\r\n\r\n P1", L"\r\n"), testing::ElementsAre(L"P2", L" P1"));
}

TEST(Paths, ADriveRootKeepsItsBackslash)
{
    EXPECT_EQ(goParentFolder(LR"(C:\a.txt)"), LR"(C:\)");
    EXPECT_EQ(goParentFolder(LR"(C:\Vault\a.txt)"), LR"(C:\Vault)");
    // Both parts bring a backslash, and one remains.
    EXPECT_EQ(goJoinPath(LR"(C:\)", LR"(\a.txt)"), LR"(C:\a.txt)");
}
