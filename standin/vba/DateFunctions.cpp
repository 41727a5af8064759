#include "platform/win/Text.h"
#include "standin/vba/Builtins.h"
#include "standin/vba/Dates.h"
#include "standin/vba/Runtime.h"

#include <cmath>

namespace vba
{
namespace
{
constexpr long kSecondsPerDay = 86400;
constexpr long kEpochInCivilDays = 25569; // 30 December 1899 before 1 January 1970
const long kFirstDay = glDayOf(100, 1, 1);
const long kLastDay = glDayOf(9999, 12, 31);

long glFloorDivide(long long dividend, long long divisor)
{
    return long(dividend / divisor - ((dividend % divisor != 0) && ((dividend < 0) != (divisor < 0)) ? 1 : 0));
}

long glCivilDays(long year, long month, long day)
{
    year -= month <= 2 ? 1 : 0;
    const long era = (year >= 0 ? year : year - 399) / 400;
    const long yearOfEra = year - era * 400;
    const long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

void gvCivilDate(long days, int& year, int& month, int& day)
{
    days += 719468;
    const long era = (days >= 0 ? days : days - 146096) / 146097;
    const long dayOfEra = days - era * 146097;
    const long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long shifted = (5 * dayOfYear + 2) / 153;
    day = int(dayOfYear - (153 * shifted + 2) / 5 + 1);
    month = int(shifted < 10 ? shifted + 3 : shifted - 9);
    year = int(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
}

/// A year of two digits is one of 1930 to 2029.
long glFullYear(long year)
{
    if (year < 0 || year > 99)
        return year;
    return year < 30 ? 2000 + year : 1900 + year;
}

std::wstring goLocaleText(LCTYPE item)
{
    wchar_t text[100] = {};
    GetLocaleInfoW(LOCALE_USER_DEFAULT, item, text, int(std::size(text)));
    return text;
}

Value goNow(const Call&)
{
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return goCoerce(
        gdDateOf(glDayOf(now.wYear, now.wMonth, now.wDay), now.wHour * 3600L + now.wMinute * 60L + now.wSecond),
        {VT_DATE});
}

Value goToday(const Call& call)
{
    return goCoerce(double(goPartsOf(goNow(call).date).mlDay), {VT_DATE});
}

Value goTimeOfDay(const Call& call)
{
    return goCoerce(gdDateOf(0, goPartsOf(goNow(call).date).mlSecond), {VT_DATE});
}

/// Date$ and Time$ are texts of a fixed form, whatever the locale.
Value goTodayText(const Call& call)
{
    const DateParts parts = goPartsOf(goNow(call).date);
    return goTextVariant(goFormat(L"%02d-%02d-%04d", parts.mlMonth, parts.mlDayOfMonth, parts.mlYear));
}

Value goTimeText(const Call& call)
{
    const DateParts parts = goPartsOf(goNow(call).date);
    return goTextVariant(goFormat(L"%02d:%02d:%02d", parts.mlHour, parts.mlMinute, parts.mlSecondOfMinute));
}

Value goTimer(const Call&)
{
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return float(now.wHour * 3600.0 + now.wMinute * 60.0 + now.wSecond + std::floor(now.wMilliseconds / 10.0) / 100.0);
}

Value goDateSerial(const Call& call)
{
    return goCoerce(gdDateOf(glDayOf(glFullYear(call.mlNumber(0)), call.mlNumber(1), call.mlNumber(2)), 0), {VT_DATE});
}

Value goTimeSerial(const Call& call)
{
    const long long seconds = call.mlNumber(0) * 3600LL + call.mlNumber(1) * 60LL + call.mlNumber(2);
    return goCoerce(gdDateOf(glFloorDivide(seconds, kSecondsPerDay),
                             long(seconds - glFloorDivide(seconds, kSecondsPerDay) * 1LL * kSecondsPerDay)),
                    {VT_DATE});
}

Value goDateValue(const Call& call)
{
    return goCoerce(double(goPartsOf(gdAsDate(call[0])).mlDay), {VT_DATE});
}

Value goTimeValue(const Call& call)
{
    return goCoerce(gdDateOf(0, goPartsOf(gdAsDate(call[0])).mlSecond), {VT_DATE});
}

template <int DateParts::*Part>
Value goPart(const Call& call)
{
    if (call.mbIsNull(0))
        return goNull();
    return short(goPartsOf(gdAsDate(call[0])).*Part);
}

Value goWeekday(const Call& call)
{
    if (call.mbIsNull(0))
        return goNull();
    return short(glWeekday(goPartsOf(gdAsDate(call[0])).mlDay, call.mlNumber(1, 1)));
}

/// The interval's unit: yyyy q m y d w ww h n s.
enum class Interval
{
    kYear,
    kQuarter,
    kMonth,
    kDayOfYear,
    kDay,
    kWeekday,
    kWeek,
    kHour,
    kMinute,
    kSecond,
};

Interval glInterval(const std::wstring& name)
{
    constexpr std::pair<const wchar_t*, Interval> kIntervals[] = {
        {L"yyyy", Interval::kYear}, {L"q", Interval::kQuarter}, {L"m", Interval::kMonth}, {L"y", Interval::kDayOfYear},
        {L"d", Interval::kDay},     {L"w", Interval::kWeekday}, {L"ww", Interval::kWeek}, {L"h", Interval::kHour},
        {L"n", Interval::kMinute},  {L"s", Interval::kSecond},
    };
    for (const auto& [text, interval] : kIntervals)
    {
        if (gbEqualNoCase(text, name))
            return interval;
    }
    gvRaise(kInvalidCall);
}

Value goDateAdd(const Call& call)
{
    const Interval interval = glInterval(call.moText(0));
    const long count = call.mlNumber(1);
    if (call.mbIsNull(2))
        return goNull();
    const DateParts parts = goPartsOf(gdAsDate(call[2]));
    long long day = parts.mlDay, second = parts.mlSecond;
    const auto addMonths = [&](long long months) {
        const long long total = parts.mlYear * 12LL + (parts.mlMonth - 1) + months;
        const long year = glFloorDivide(total, 12);
        const int month = int(total - year * 12LL) + 1;
        if (year < 100 || year > 9999)
            gvRaise(kInvalidCall);
        day = glDayOf(year, month, std::min<long>(parts.mlDayOfMonth, glDaysInMonth(int(year), month)));
    };
    switch (interval)
    {
    case Interval::kYear:
        addMonths(12LL * count);
        break;
    case Interval::kQuarter:
        addMonths(3LL * count);
        break;
    case Interval::kMonth:
        addMonths(count);
        break;
    case Interval::kDayOfYear:
    case Interval::kDay:
    case Interval::kWeekday:
        day += count;
        break;
    case Interval::kWeek:
        day += 7LL * count;
        break;
    default: {
        const long long unit = interval == Interval::kHour ? 3600 : interval == Interval::kMinute ? 60 : 1;
        const long long total = day * kSecondsPerDay + second + unit * count;
        day = glFloorDivide(total, kSecondsPerDay);
        second = total - day * kSecondsPerDay;
    }
    }
    if (day < kFirstDay || day > kLastDay)
        gvRaise(kInvalidCall);
    return goCoerce(gdDateOf(long(day), long(second)), {VT_DATE});
}

/// The number of the unit that holds the moment, counted from some fixed point of the calendar.
long long glUnitNumber(Interval interval, const DateParts& parts, long firstDay)
{
    switch (interval)
    {
    case Interval::kYear:
        return parts.mlYear;
    case Interval::kQuarter:
        return parts.mlYear * 4LL + (parts.mlMonth - 1) / 3;
    case Interval::kMonth:
        return parts.mlYear * 12LL + parts.mlMonth - 1;
    case Interval::kWeek:
        return glFloorDivide(parts.mlDay - (glWeekday(parts.mlDay, firstDay) - 1), 7);
    case Interval::kHour:
        return parts.mlDay * 24LL + parts.mlHour;
    case Interval::kMinute:
        return (parts.mlDay * 24LL + parts.mlHour) * 60 + parts.mlMinute;
    case Interval::kSecond:
        return parts.mlDay * 1LL * kSecondsPerDay + parts.mlSecond;
    default:
        return parts.mlDay;
    }
}

/// How many boundaries of the unit lie between the two moments; "w" counts whole weeks of seven days.
Value goDateDiff(const Call& call)
{
    const Interval interval = glInterval(call.moText(0));
    if (call.mbIsNull(1) || call.mbIsNull(2))
        return goNull();
    const DateParts first = goPartsOf(gdAsDate(call[1])), second = goPartsOf(gdAsDate(call[2]));
    const long firstDay = call.mlNumber(3, 1);
    if (interval == Interval::kWeekday)
        return long((second.mlDay - first.mlDay) / 7);
    const long long difference = glUnitNumber(interval, second, firstDay) - glUnitNumber(interval, first, firstDay);
    if (difference > LONG_MAX || difference < LONG_MIN)
        gvRaise(kOverflow);
    return long(difference);
}

/// Every part is an Integer, as Year, Month and Weekday are.
Value goDatePart(const Call& call)
{
    const Interval interval = glInterval(call.moText(0));
    if (call.mbIsNull(1))
        return goNull();
    const DateParts parts = goPartsOf(gdAsDate(call[1]));
    const long firstDay = call.mlNumber(2, 1);
    switch (interval)
    {
    case Interval::kYear:
        return short(parts.mlYear);
    case Interval::kQuarter:
        return short((parts.mlMonth - 1) / 3 + 1);
    case Interval::kMonth:
        return short(parts.mlMonth);
    case Interval::kDayOfYear:
        return short(parts.mlDay - glDayOf(parts.mlYear, 1, 1) + 1);
    case Interval::kDay:
        return short(parts.mlDayOfMonth);
    case Interval::kWeekday:
        return short(glWeekday(parts.mlDay, firstDay));
    case Interval::kWeek:
        return short(glWeekOfYear(parts.mlDay, firstDay, call.mlNumber(3, 1)));
    case Interval::kHour:
        return short(parts.mlHour);
    case Interval::kMinute:
        return short(parts.mlMinute);
    default:
        return short(parts.mlSecondOfMinute);
    }
}

Value goMonthNameOf(const Call& call)
{
    const long month = call.mlNumber(0);
    if (month < 1 || month > 12)
        gvRaise(kInvalidCall);
    return goTextVariant(goMonthName(int(month), call.mbHas(1) && gbIsTrue(call[1])));
}

Value goWeekdayNameOf(const Call& call)
{
    const long weekday = call.mlNumber(0);
    const long firstDay = call.mlNumber(2, 1);
    if (weekday < 1 || weekday > 7 || firstDay < 0 || firstDay > 7)
        gvRaise(kInvalidCall);
    const long sundayBased = (weekday - 1 + (firstDay == 0 ? 1 : firstDay) - 1) % 7 + 1;
    return goTextVariant(goDayName(int(sundayBased), call.mbHas(1) && gbIsTrue(call[1])));
}

const Builtin kDateFunctions[] = {
    {L"Now", 0, 0, VT_DATE, &goNow},
    {L"Date", 0, 0, VT_DATE, &goToday},
    {L"Time", 0, 0, VT_DATE, &goTimeOfDay},
    {L"Date$", 0, 0, VT_BSTR, &goTodayText},
    {L"Time$", 0, 0, VT_BSTR, &goTimeText},
    {L"Timer", 0, 0, VT_R4, &goTimer},
    {L"DateSerial", 3, 3, VT_DATE, &goDateSerial},
    {L"TimeSerial", 3, 3, VT_DATE, &goTimeSerial},
    {L"DateValue", 1, 1, VT_DATE, &goDateValue},
    {L"TimeValue", 1, 1, VT_DATE, &goTimeValue},
    {L"Year", 1, 1, VT_VARIANT, &goPart<&DateParts::mlYear>},
    {L"Month", 1, 1, VT_VARIANT, &goPart<&DateParts::mlMonth>},
    {L"Day", 1, 1, VT_VARIANT, &goPart<&DateParts::mlDayOfMonth>},
    {L"Hour", 1, 1, VT_VARIANT, &goPart<&DateParts::mlHour>},
    {L"Minute", 1, 1, VT_VARIANT, &goPart<&DateParts::mlMinute>},
    {L"Second", 1, 1, VT_VARIANT, &goPart<&DateParts::mlSecondOfMinute>},
    {L"Weekday", 1, 2, VT_VARIANT, &goWeekday},
    {L"DateAdd", 3, 3, VT_VARIANT, &goDateAdd},
    {L"DateDiff", 3, 5, VT_VARIANT, &goDateDiff},
    {L"DatePart", 2, 4, VT_VARIANT, &goDatePart},
    {L"MonthName", 1, 2, VT_BSTR, &goMonthNameOf},
    {L"WeekdayName", 1, 3, VT_BSTR, &goWeekdayNameOf},
};
} // namespace

double gdAsDate(const Value& value)
{
    return goCoerce(value, {VT_DATE}).date;
}

DateParts goPartsOf(double date)
{
    // What lies outside the years 100 to 9999 is no date, also when arithmetic has made it.
    if (!(date > kFirstDay - 1.0 && date < kLastDay + 1.0))
        gvRaise(kOverflow);
    const double whole = std::trunc(date);
    long day = long(whole);
    long second = long(std::llround(std::fabs(date - whole) * kSecondsPerDay));
    if (second >= kSecondsPerDay)
    {
        second -= kSecondsPerDay;
        day += date < 0 ? -1 : 1;
    }
    DateParts parts{day, second, 0, 0, 0, int(second / 3600), int(second / 60 % 60), int(second % 60)};
    gvCivilDate(day - kEpochInCivilDays, parts.mlYear, parts.mlMonth, parts.mlDayOfMonth);
    return parts;
}

double gdDateOf(long day, long second)
{
    if (day < kFirstDay || day > kLastDay)
        gvRaise(kInvalidCall);
    const double time = double(second) / kSecondsPerDay;
    return day < 0 ? day - time : day + time;
}

long glDayOf(long year, long month, long day)
{
    // Far beyond the dates that exist, so that the arithmetic below cannot overflow.
    constexpr long long kFarthest = 1LL << 30;
    const long long months = year * 12LL + month - 1;
    const long long fullYear = months >= 0 ? months / 12 : -((11 - months) / 12);
    if (fullYear < -100000 || fullYear > 100000)
        gvRaise(kInvalidCall);
    const long long days =
        glCivilDays(long(fullYear), long(months - fullYear * 12) + 1, 1) + kEpochInCivilDays + (day - 1LL);
    if (days < -kFarthest || days > kFarthest)
        gvRaise(kInvalidCall);
    return long(days);
}

long glDaysInMonth(int year, int month)
{
    return glDayOf(year, month + 1, 1) - glDayOf(year, month, 1);
}

int glWeekday(long day, long firstDay)
{
    if (firstDay < 0 || firstDay > 7)
        gvRaise(kInvalidCall);
    const long sundayBased = ((day - 1) % 7 + 7) % 7 + 1; // 30 December 1899 was a Saturday
    const long first = firstDay == 0 ? 1 : firstDay;
    return int(((sundayBased - first) % 7 + 7) % 7 + 1);
}

int glWeekOfYear(long day, long firstDay, long firstWeek)
{
    if (firstWeek < 0 || firstWeek > 3)
        gvRaise(kInvalidCall);
    int year = 0, month = 0, dayOfMonth = 0;
    gvCivilDate(day - kEpochInCivilDays, year, month, dayOfMonth);
    const auto startOfFirstWeek = [&](int of) {
        const long january = glDayOf(of, 1, 1);
        const int weekday = glWeekday(january, firstDay);
        if (firstWeek == 2 && weekday > 4)
            return january + (8 - weekday);
        if (firstWeek == 3 && weekday > 1)
            return january + (8 - weekday);
        return january - (weekday - 1);
    };
    // The last days of December may lie in the first week of the next year, and the first of January in the last
    // week of the one before.
    if (day >= startOfFirstWeek(year + 1))
        return 1;
    long start = startOfFirstWeek(year);
    if (day < start)
        start = startOfFirstWeek(year - 1);
    return int((day - start) / 7 + 1);
}

std::wstring goMonthName(int month, bool abbreviated)
{
    return goLocaleText((abbreviated ? LOCALE_SABBREVMONTHNAME1 : LOCALE_SMONTHNAME1) + month - 1);
}

std::wstring goDayName(int weekday, bool abbreviated)
{
    return goLocaleText((abbreviated ? LOCALE_SABBREVDAYNAME1 : LOCALE_SDAYNAME1) + (weekday + 5) % 7);
}

std::span<const Builtin> goDateFunctions()
{
    return kDateFunctions;
}
} // namespace vba
