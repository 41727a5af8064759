/*
 * Checks the text that a numbered style and a time mode make of a date, then the text for today,
 * whose style comes from the registry. The usual date is 5 March 2007, whose day, month and
 * two-digit year differ and are below ten, so a swapped field or a lost zero shows.
 */
#include "core/task/DateFormat.h"

#include "core/util/SettingsLight.h"
#include "tests/support/PrivateRegistry.h"

#include <gmock/gmock.h>

namespace
{
DATE gdFifthOfMarch(WORD hour, WORD minute)
{
    // The 0 is the day of the week, and the 5 after it the day of the month.
    SYSTEMTIME time{2007, 3, 0, 5, hour, minute, 9, 0};
    DATE date = 0;
    SystemTimeToVariantTime(&time, &date);
    return date;
}

std::wstring goFormatted(DATE date, long style, e_timeMode timeMode)
{
    Str text;
    EXPECT_TRUE(gbFormatDate(text, date, style, timeMode));
    return text.moGetText();
}

std::wstring goSystemToday(const wchar_t* picture)
{
    wchar_t text[32] = L"";
    GetDateFormatW(LOCALE_INVARIANT, 0, nullptr, picture, text, std::size(text));
    return text;
}
} // namespace

TEST(DateFormat, EachStyleHasItsOrderAndSeparators)
{
    // For the styles listed from 1 to 12, adding 100 keeps the order and gives the year four
    // digits: 1 is 03/05/07 and 101 is 03/05/2007.
    const std::pair<long, const wchar_t*> cases[] = {
        {0, L"Mar 05 2007"},  {1, L"03/05/07"},      {2, L"07.03.05"},       {3, L"05/03/07"},
        {4, L"05.03.07"},     {5, L"05-03-07"},      {6, L"05 Mar 07"},      {7, L"Mar 05, 07"},
        {10, L"03-05-07"},    {11, L"07/03/05"},     {12, L"070305"},        {100, L"Mar 05 2007"},
        {101, L"03/05/2007"}, {102, L"2007.03.05"},  {103, L"05/03/2007"},   {104, L"05.03.2007"},
        {105, L"05-03-2007"}, {106, L"05 Mar 2007"}, {107, L"Mar 05, 2007"}, {109, L"Mar 05 2007"},
        {110, L"03-05-2007"}, {111, L"2007/03/05"},  {112, L"20070305"},     {113, L"05 March 2007"},
        {120, L"2007-03-05"}, {121, L"2007-03-05"},
    };
    for (const auto& [style, expected] : cases)
        EXPECT_EQ(goFormatted(gdFifthOfMarch(13, 4), style, kDateOnly), expected) << "style " << style;
}

TEST(DateFormat, TheTimeIsTheStylesOwnOrElseTheModes)
{
    // Style 109 keeps seconds and milliseconds even in the mode without seconds, while 120 follows
    // the mode. On the twelve-hour clock midnight is 00 AM and 13 becomes 01 PM. Styles 13 and -1
    // give the text of 113, and 13 keeps its time even with kDateOnly.
    const std::tuple<long, e_timeMode, WORD, const wchar_t*> cases[] = {
        {0, kTimeWithSeconds, 0, L"Mar 05 2007 00:04 AM"},
        {0, kTimeWithSeconds, 11, L"Mar 05 2007 11:04 AM"},
        {0, kTimeWithSeconds, 12, L"Mar 05 2007 12:04 PM"},
        {100, e_timeMode{0}, 13, L"Mar 05 2007 01:04 PM"},
        {109, kTimeWithoutSeconds, 23, L"Mar 05 2007 11:04:09:000 PM"},
        {113, kTimeWithSeconds, 13, L"05 March 2007 13:04:09:000"},
        {121, kTimeWithSeconds, 13, L"2007-03-05 13:04:09.000"},
        {120, kTimeWithSeconds, 13, L"2007-03-05 13:04:09"},
        {120, kTimeWithoutSeconds, 13, L"2007-03-05 13:04"},
        {120, e_timeMode{0}, 13, L"2007-03-05"},
        {13, kDateOnly, 13, L"05 March 2007 13:04:09:000"},
        {-1, kTimeWithSeconds, 13, L"05 March 2007 13:04:09:000"},
    };
    for (const auto& [style, timeMode, hour, expected] : cases)
        EXPECT_EQ(goFormatted(gdFifthOfMarch(hour, 4), style, timeMode), expected);
}

TEST(DateFormat, NoDateWritesNothingAndAnImpossibleOneWritesMinusOne)
{
    Str text(L"untouched");
    EXPECT_FALSE(gbFormatDate(text, 0, 101, kDateOnly));
    EXPECT_EQ(text.moGetText(), L"untouched");

    // A date of 1e9 days lies far beyond the year 9999, so its fields come out as -1: no month
    // name, and a year padded to -001.
    EXPECT_EQ(goFormatted(1e9, 0, kTimeWithSeconds), L" -1 -001 -1:-1 AM");
    EXPECT_EQ(goFormatted(1e9, 1, kDateOnly), L"-1/-1/-1");
}

TEST(DateFormat, TodayIsInTheVaultsOwnStyleWithoutSlashes)
{
    const PrivateRegistry registry;
    gvSetRegistryText(HKEY_LOCAL_MACHINE, kProductKey, L"Location", L"C:\\Vault");
    // Style 111 would be 2007/03/05, and today's text has underscores for its slashes. The other
    // vault has no setting and gets the look of style 0.
    gvSetRegistryDword(HKEY_CURRENT_USER, std::wstring(kProductKey) + LR"(\Vaults\Plant)", L"DateFmt", 111);

    for (const auto& [vault, picture] : {std::pair{L"Plant", L"yyyy_MM_dd"}, std::pair{L"Other", L"MMM dd yyyy"}})
    {
        // Midnight may pass in between.
        const std::wstring before = goSystemToday(picture);
        const std::wstring today = goGetTodayText(vault);
        EXPECT_THAT(today, testing::AnyOf(before, goSystemToday(picture)));
    }
}
