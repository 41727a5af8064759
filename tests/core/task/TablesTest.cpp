#include "core/task/ExtensionTable.h"
#include "core/task/OutputFormatTable.h"

#include "tests/support/Translations.h"

#include <gtest/gtest.h>

TEST(OutputFormatTable, IsTranslatedAtItsFirstUseAndThenStaysAsItIs)
{
    ASSERT_FALSE(GetModuleHandleW(L"Tralix.dll"));
    {
        const ScopedTranslations german("VXTaskAddIn|TS|57|<Benutzer fragen>\nVXTaskAddIn|TS|142|STEP-Datei (*.step)");
        EXPECT_EQ(goGetOutputFormatName(0), L"<Benutzer fragen>");
    }
    EXPECT_EQ(goGetOutputFormatName(18), L"STEP-Datei (*.step)");
    EXPECT_EQ(goGetOutputFormatName(10), L"Ovisto (*.ovprt; *.ovasm; *.ovdrw)");
}

TEST(OutputFormatTable, NamesEveryCodeFromZeroToTwentyThreeAndNoOther)
{
    for (long code = -1; code <= 24; ++code)
        EXPECT_EQ(goGetOutputFormatName(code).empty(), code == -1 || code == 24) << code;
}

TEST(ExtensionTable, LooksAtTheLastExtensionInAnyCase)
{
    EXPECT_TRUE(ExtensionTable::mzbMatches(LR"(C:\v1.2\Bolt.VXTPRT)", ExtensionTable::kPart));
    EXPECT_FALSE(ExtensionTable::mzbMatches(L"Bolt.vxtprt.bak", ExtensionTable::kPart));

    for (const wchar_t* path : {L"Frame.VxtAsm", L"a.b.x_t", L"old.3dm"})
        EXPECT_TRUE(ExtensionTable::mzbIsConvertible(path)) << path;
    // A name without a dot has no extension, whatever it is or its folder is called.
    for (const wchar_t* path : {L"theme.xml", L"Bolt.vxtprt.bak", L"Bolt.vxt", L"Bolt.", L"", L"step", L"VXTDRW",
                                LR"(C:\Vault\STEP)", LR"(C:\Parts.vxtprt\Bolt)", LR"(C:\v1.dwg/x)"})
        EXPECT_FALSE(ExtensionTable::mzbIsConvertible(path)) << path;
    EXPECT_FALSE(ExtensionTable::mzbMatches(LR"(C:\Drawings\vxtdrw)", ExtensionTable::kDrawing));
}
