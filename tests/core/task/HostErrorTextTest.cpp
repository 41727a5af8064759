#include "core/task/HostErrorText.h"

#include "core/task/HostErrorTable.h"
#include "standin/vault/LanguageComponent.h"
#include "standin/vault/Objects.h"
#include "tests/support/Folders.h"

#include <gmock/gmock.h>

#include <algorithm>

TEST(HostErrorText, WithoutALanguageComponentEveryKindOfCodeHasItsEnglishText)
{
    const std::pair<std::uint32_t, const wchar_t*> cases[] = {
        {0x00000000, L"The method was successfully executed."},
        {0x80040203, L"You don't have permission to perform this action."},
        {0x80040305, L"%d blocking warnings found"},
        {0x80040220, L"The Vextor Tessor Database Server cannot be found.\n"
                     L"Make Sure the service is installed and started."},
        {0x80040222, L"The ODBC data source was not found."},
        {0x8004027C, L"The SQL Server version is not supported by Marlune.\n\nSupported versions:\n"
                     L"  SQL Server 2019 or later.\n  For SQL Server 2019 Cumulative Update 22 or later."},
        {0x8004027D, L"E_ZVR_GET_ZVRFORMATROUTER"},
        {0x800402D3, L"The operating system version is not supported\nThe following is the minimum requirement:\n"
                     L"Windows XP Service Pack 2\nWindows Server 2003 Service Pack 1"},
        {0x80040312, L"Vextor file is updated for compatibility with the Nexaplat platform."},
        {0x80072EE7, L"The server name could not be resolved."},
        {0x80072FA0, L"A WinINet error occured (code=12192)."},
        {0x80040432, L"Archive server revision control error 0 (0x080040432)"},
        {0x800404C4, L"Archive server revision control error 146 (0x0800404C4)"},
        {0x80040500, L"IDispatch error #768"},
        {0x00040001, L"Unknown error 0x40001"},
    };
    for (const auto& [code, expected] : cases)
        EXPECT_EQ(goGetHostErrorText(code), expected);

    EXPECT_EQ(goGetDatabaseErrorText(0x80040221), L"The database could not be opened.");
    EXPECT_EQ(goGetDatabaseErrorText(E_FAIL), goGetHostErrorText(0x80040207));
}

TEST(HostErrorText, TheHostTranslatesWhatItCanAndEachOfItsFailuresGivesEnglish)
{
    const TempFolder folder;
    standin::Vault vault(folder.moPath());
    const standin::LanguageComponent german(vault, {{{L"ZvrInterface", L"ErrorCodes", 66}, L"Unbekannter Fehler."},
                                                    {{L"Database", L"Error Messages", 209}, L"Keine Datenquelle."},
                                                    {{L"RefDlg", L"TS", 388}, L"Datei aktualisiert."}});
    const long liveObjects = standin::glCountLiveObjects();

    EXPECT_EQ(goGetHostErrorText(E_UNEXPECTED), L"Unbekannter Fehler.");
    EXPECT_EQ(goGetHostErrorText(0x80040222), L"Keine Datenquelle.");
    EXPECT_EQ(goGetHostErrorText(0x80040312), L"Datei aktualisiert.");
    EXPECT_EQ(goGetHostErrorText(0x80040203), L"You don't have permission to perform this action.");

    for (const auto& [call, result] : {std::pair{"IZvrLanguage::mlInit", E_FAIL},
                                       {"IZvrLanguage::mlInit", S_FALSE},
                                       {"IZvrLanguage::mlGetText", E_FAIL}})
    {
        vault.moCalls.mvReset();
        vault.moCalls.mvFail(call, result);
        EXPECT_EQ(goGetHostErrorText(E_UNEXPECTED), L"An unspecified error occurred.") << call;
    }
    EXPECT_EQ(standin::glCountLiveObjects(), liveObjects);
}

TEST(HostErrorText, TheSystemsOwnMessageComesWithoutItsLineBreak)
{
    EXPECT_THAT(goGetHostErrorText(E_ACCESSDENIED), testing::EndsWith(L"denied."));
}

TEST(HostErrorText, NoRowIsHiddenByAnother)
{
    const auto rows = goGetHostErrors();
    EXPECT_EQ(std::ranges::adjacent_find(rows, std::greater_equal(), &HostError::mlCode), rows.end());
}
