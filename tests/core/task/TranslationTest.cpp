#include "core/task/Translation.h"

#include "tests/support/Translations.h"

#include <gtest/gtest.h>

TEST(Translation, FallsBackToEnglishAndSurvivesAFaultyPattern)
{
    const ScopedTranslations german("VXTaskAddIn|TS|8|Vextor %d fehlt (%s%n|).\nRefDlg|TS|10|Anderes Modul");

    EXPECT_EQ(goTranslate({8, L"Vextor %d is not installed."}, L"2024"), L"Vextor 2024 fehlt (%s%n|).");
    EXPECT_EQ(goTranslate({10, L"Failed to start Vextor %d."}, L"2024"), L"Failed to start Vextor 2024.");
}

TEST(Translation, ATextWithoutAModuleComesFromTheDefaultFile)
{
    const ScopedTranslations german("VXTaskAddIn|TS|1|<Standard>");
    constexpr TranslatedText kUseDefault{1, L"<Use default>", L"TS", nullptr};
    {
        const DefaultFileScope scope;
        EXPECT_EQ(goTranslate(kUseDefault), L"<Standard>");
    }
    EXPECT_EQ(goTranslate(kUseDefault), L"<Use default>");
}
