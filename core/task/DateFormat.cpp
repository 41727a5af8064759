#include "core/task/DateFormat.h"

#include "core/util/SettingsLight.h"
#include "platform/com/Computer.h"
#include "platform/win/Text.h"

#include <oleauto.h>

#include <algorithm>

namespace
{
struct MonthName
{
    const wchar_t* moFull;
    const wchar_t* moAbbreviation;
};

constexpr MonthName MonthNameTable[] = {
    {L"January", L"Jan"},   {L"February", L"Feb"}, {L"March", L"Mar"},    {L"April", L"Apr"},
    {L"May", L"May"},       {L"June", L"Jun"},     {L"July", L"Jul"},     {L"August", L"Aug"},
    {L"September", L"Sep"}, {L"October", L"Oct"},  {L"November", L"Nov"}, {L"December", L"Dec"},
};

/// The fields in the patterns are those of goFillPattern.
struct DateStyle
{
    long mlNumber;
    const wchar_t* moDate;
    const wchar_t* moOwnTime = nullptr;
};

constexpr DateStyle kStyles[] = {
    {0, L"{mon} {dd} {yyyy}", L" {hour12}:{min} {ampm}"},
    {1, L"{mm}/{dd}/{yy}"},
    {2, L"{yy}.{mm}.{dd}"},
    {3, L"{dd}/{mm}/{yy}"},
    {4, L"{dd}.{mm}.{yy}"},
    {5, L"{dd}-{mm}-{yy}"},
    {6, L"{dd} {mon} {yy}"},
    {7, L"{mon} {dd}, {yy}"},
    {10, L"{mm}-{dd}-{yy}"},
    {11, L"{yy}/{mm}/{dd}"},
    {12, L"{yy}{mm}{dd}"},
    {100, L"{mon} {dd} {yyyy}", L" {hour12}:{min} {ampm}"},
    {101, L"{mm}/{dd}/{yyyy}"},
    {102, L"{yyyy}.{mm}.{dd}"},
    {103, L"{dd}/{mm}/{yyyy}"},
    {104, L"{dd}.{mm}.{yyyy}"},
    {105, L"{dd}-{mm}-{yyyy}"},
    {106, L"{dd} {mon} {yyyy}"},
    {107, L"{mon} {dd}, {yyyy}"},
    {109, L"{mon} {dd} {yyyy}", L" {hour12}:{min}:{sec}:000 {ampm}"},
    {110, L"{mm}-{dd}-{yyyy}"},
    {111, L"{yyyy}/{mm}/{dd}"},
    {112, L"{yyyy}{mm}{dd}"},
    {113, L"{dd} {month} {yyyy}", L" {hour}:{min}:{sec}:000"},
    {120, L"{yyyy}-{mm}-{dd}"},
    {121, L"{yyyy}-{mm}-{dd}", L" {hour}:{min}:{sec}.000"},
};

constexpr wchar_t kUnknownStylePattern[] = L"{dd} {month} {yyyy} {hour}:{min}:{sec}:000";

constexpr int kUnknown = -1;
constexpr int kNoon = 12;

struct DateFields
{
    int mlYear = kUnknown;
    int mlMonth = kUnknown;
    int mlDay = kUnknown;
    int mlHour = kUnknown;
    int mlMinute = kUnknown;
    int mlSecond = kUnknown;
};

DateFields goSplitDate(DATE date)
{
    SYSTEMTIME time{};
    if (!VariantTimeToSystemTime(date, &time))
        return {};
    return {time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute, time.wSecond};
}

std::wstring goTwoDigits(int number)
{
    return goFormat(L"%02d", number);
}

std::wstring goTwoDigitYear(const DateFields& date)
{
    return goTwoDigits(date.mlYear % 100);
}

const wchar_t* goAmPm(const DateFields& date)
{
    return date.mlHour < kNoon ? L"AM" : L"PM";
}

const wchar_t* goMonthName(const DateFields& date)
{
    return date.mlMonth == kUnknown ? L"" : MonthNameTable[date.mlMonth - 1].moFull;
}

const wchar_t* goMonthAbbreviation(const DateFields& date)
{
    return date.mlMonth == kUnknown ? L"" : MonthNameTable[date.mlMonth - 1].moAbbreviation;
}

std::wstring goFindPattern(long number, e_timeMode timeMode)
{
    const DateStyle* style = std::ranges::find(kStyles, number, &DateStyle::mlNumber);
    if (style == std::end(kStyles))
        return kUnknownStylePattern;

    std::wstring pattern = style->moDate;
    if (style->moOwnTime && timeMode != kDateOnly)
        pattern += style->moOwnTime;
    else if (timeMode == kTimeWithSeconds)
        pattern += L" {hour}:{min}:{sec}";
    else if (timeMode == kTimeWithoutSeconds)
        pattern += L" {hour}:{min}";
    return pattern;
}

std::wstring goFillPattern(std::wstring pattern, const DateFields& date)
{
    const std::pair<const wchar_t*, std::wstring> fields[] = {
        {L"{yyyy}", goFormat(L"%04d", date.mlYear)},
        {L"{yy}", goTwoDigitYear(date)},
        {L"{month}", goMonthName(date)},
        {L"{mon}", goMonthAbbreviation(date)},
        {L"{mm}", goTwoDigits(date.mlMonth)},
        {L"{dd}", goTwoDigits(date.mlDay)},
        {L"{hour}", goTwoDigits(date.mlHour)},
        // The hour after midnight stays 00 on this clock.
        {L"{hour12}", goTwoDigits(date.mlHour > kNoon ? date.mlHour - kNoon : date.mlHour)},
        {L"{min}", goTwoDigits(date.mlMinute)},
        {L"{sec}", goTwoDigits(date.mlSecond)},
        {L"{ampm}", goAmPm(date)},
    };
    for (const auto& [field, value] : fields)
        glReplaceAll(pattern, field, value);
    return pattern;
}

long glReadDateStyle(const std::wstring& vaultName)
{
    constexpr wchar_t kStyleValue[] = L"DateFmt";
    constexpr int kFlags = SettingsLight::kVaultsOnly | SettingsLight::kRead | SettingsLight::kWrite;
    Registry key;
    DWORD style = 0;
    if (SettingsLight().mbOpenVaultKey(vaultName, key, kStyleValue, false, kFlags))
        key.mbGetDword(kStyleValue, style);
    return static_cast<long>(style);
}
} // namespace

bool gbFormatDate(Str& text, DATE date, long style, e_timeMode timeMode)
{
    if (date == 0)
        return false;
    text = Str(goFillPattern(goFindPattern(style, timeMode), goSplitDate(date)));
    return true;
}

std::wstring goGetTodayText(const std::wstring& vaultName)
{
    Str today;
    gbFormatDate(today, gdLocalNow(), glReadDateStyle(vaultName), kDateOnly);
    today.mlReplace(L"/", L"_");
    return today.moGetText();
}
