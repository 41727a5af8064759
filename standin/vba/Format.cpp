#include "platform/win/Text.h"
#include "standin/vba/Builtins.h"
#include "standin/vba/Dates.h"
#include "standin/vba/Runtime.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace vba
{
namespace
{
std::wstring goLocaleText(LCTYPE item)
{
    wchar_t text[100] = {};
    GetLocaleInfoW(LOCALE_USER_DEFAULT, item, text, int(std::size(text)));
    return text;
}

/// Cuts a format at the semicolons that are not quoted or escaped.
std::vector<std::wstring> goSections(const std::wstring& format)
{
    std::vector<std::wstring> sections(1);
    bool quoted = false;
    for (size_t at = 0; at < format.size(); ++at)
    {
        const wchar_t character = format[at];
        if (character == L';' && !quoted)
        {
            sections.emplace_back();
            continue;
        }
        sections.back() += character;
        if (character == L'"')
            quoted = !quoted;
        else if (character == L'\\' && !quoted && at + 1 < format.size())
            sections.back() += format[++at];
    }
    return sections;
}

/// Calls `visit(character, at)` for each character of the format that is no literal, and `literal(text)` for the rest.
template <class Visit, class Literal>
void gvScan(const std::wstring& format, Visit&& visit, Literal&& literal)
{
    for (size_t at = 0; at < format.size(); ++at)
    {
        const wchar_t character = format[at];
        if (character == L'"')
        {
            const size_t close = format.find(L'"', at + 1);
            literal(format.substr(at + 1, close == std::wstring::npos ? std::wstring::npos : close - at - 1));
            at = close == std::wstring::npos ? format.size() : close;
        }
        else if (character == L'\\' && at + 1 < format.size())
            literal(std::wstring(1, format[++at]));
        else
            at = visit(character, at);
    }
}

bool gbHasAny(const std::wstring& format, std::wstring_view wanted)
{
    bool found = false;
    gvScan(
        format,
        [&](wchar_t character, size_t at) {
            found = found || wanted.find(character) != std::wstring_view::npos;
            return at;
        },
        [](const std::wstring&) {});
    return found;
}

bool gbIsDateFormat(const std::wstring& format)
{
    return gbHasAny(format, L"dDmMyYhHnNsSqQwWcCtT") || goToLower(format).find(L"am/pm") != std::wstring::npos;
}

// ---- numbers

/// The decimal digits of a number that is not negative, at 15 significant digits and rounded half up to the given
/// number of decimals: the whole part without leading zeros, and exactly `decimals` digits after it.
std::pair<std::string, std::string> goDecimalDigits(double number, int decimals)
{
    if (number == 0)
        return {"", std::string(size_t(decimals), '0')};
    char scientific[40];
    std::snprintf(scientific, sizeof scientific, "%.14e", number);
    std::string digits = std::string(1, scientific[0]) + std::string(scientific + 2, 14);
    long point = std::strtol(std::strchr(scientific, 'e') + 1, nullptr, 10) + 1;
    if (point < 0)
    {
        digits.insert(0, size_t(-point), '0');
        point = 0;
    }
    if (size_t(point) > digits.size())
        digits.append(size_t(point) - digits.size(), '0');

    const size_t kept = size_t(point) + size_t(decimals);
    if (kept < digits.size())
    {
        const bool roundsUp = digits[kept] >= '5';
        digits.resize(kept);
        for (size_t at = kept; roundsUp; --at)
        {
            if (at == 0)
            {
                digits.insert(digits.begin(), '1');
                ++point;
                break;
            }
            if (digits[at - 1] == '9')
                digits[at - 1] = '0';
            else
            {
                ++digits[at - 1];
                break;
            }
        }
    }
    digits.resize(size_t(point) + size_t(decimals), '0');
    std::string whole = digits.substr(0, size_t(point));
    whole.erase(0, std::min(whole.size(), whole.find_first_not_of('0')));
    return {whole, digits.substr(size_t(point))};
}

struct NumberItem
{
    enum Kind
    {
        kZero,
        kHash,
        kPoint,
        kComma,
        kExponent,
        kPercent, ///< which multiplies by 100, unlike a quoted or escaped one
        kLiteral,
    };

    Kind mlKind;
    std::wstring moText = {};
};

std::vector<NumberItem> goNumberItems(const std::wstring& format)
{
    std::vector<NumberItem> items;
    bool hasPoint = false;
    gvScan(
        format,
        [&](wchar_t character, size_t at) {
            if (character == L'0')
                items.push_back({NumberItem::kZero});
            else if (character == L'#')
                items.push_back({NumberItem::kHash});
            else if (character == L'.' && !hasPoint)
            {
                hasPoint = true;
                items.push_back({NumberItem::kPoint});
            }
            else if (character == L',')
                items.push_back({NumberItem::kComma});
            else if (character == L'%')
                items.push_back({NumberItem::kPercent, L"%"});
            else if ((character == L'E' || character == L'e') && at + 1 < format.size() &&
                     (format[at + 1] == L'+' || format[at + 1] == L'-'))
            {
                items.push_back({NumberItem::kExponent, format.substr(at, 2)});
                return at + 1;
            }
            else
                items.push_back({NumberItem::kLiteral, std::wstring(1, character)});
            return at;
        },
        [&](const std::wstring& text) {
            items.push_back({NumberItem::kLiteral, text});
        });
    return items;
}

bool gbIsDigit(const NumberItem& item)
{
    return item.mlKind == NumberItem::kZero || item.mlKind == NumberItem::kHash;
}

/// Where the parts of a number format lie, and what its commas and percent signs do.
struct NumberLayout
{
    std::vector<NumberItem> moItems;
    size_t mlPoint, mlExponent, mlWholeEnd;
    bool mbGroups = false;
    double mdScale = 1;
    int mlWholeCount = 0, mlZeroWidth = 0, mlDecimals = 0;
};

NumberLayout goLayout(const std::wstring& format)
{
    NumberLayout layout{goNumberItems(format), 0, 0, 0};
    std::vector<NumberItem>& items = layout.moItems;
    const size_t end = items.size();
    layout.mlPoint = layout.mlExponent = end;
    for (size_t at = end; at-- > 0;)
    {
        if (items[at].mlKind == NumberItem::kPoint)
            layout.mlPoint = at;
        if (items[at].mlKind == NumberItem::kExponent)
            layout.mlExponent = at;
    }
    layout.mlWholeEnd = std::min(layout.mlPoint, layout.mlExponent);

    // Commas right of the last digit of the whole part divide by a thousand each; one between digits groups them.
    size_t lastWholeDigit = end;
    for (size_t at = 0; at < layout.mlWholeEnd; ++at)
        lastWholeDigit = gbIsDigit(items[at]) ? at : lastWholeDigit;
    int leadingZero = 0;
    for (size_t at = 0; at < layout.mlWholeEnd; ++at)
    {
        if (items[at].mlKind == NumberItem::kComma)
        {
            if (lastWholeDigit != end && at > lastWholeDigit)
                layout.mdScale /= 1000;
            else if (lastWholeDigit != end)
                layout.mbGroups = true;
            items[at] = {NumberItem::kLiteral, L""};
        }
        else if (gbIsDigit(items[at]))
        {
            ++layout.mlWholeCount;
            if (items[at].mlKind == NumberItem::kZero && leadingZero == 0)
                leadingZero = layout.mlWholeCount;
        }
    }
    layout.mlZeroWidth = leadingZero == 0 ? 0 : layout.mlWholeCount - leadingZero + 1;
    for (size_t at = layout.mlWholeEnd; at < layout.mlExponent; ++at)
        layout.mlDecimals += gbIsDigit(items[at]) ? 1 : 0;
    for (const NumberItem& item : items)
        layout.mdScale *= item.mlKind == NumberItem::kPercent ? 100 : 1;
    return layout;
}

/// Trailing zeros of the fraction show only where a "0" asks for them.
void gvTrimFraction(std::string& fraction, const NumberLayout& layout)
{
    size_t keep = 0, zeroPlaces = 0, index = 0;
    for (size_t at = layout.mlWholeEnd; at < layout.mlExponent; ++at)
    {
        if (!gbIsDigit(layout.moItems[at]))
            continue;
        ++index;
        if (layout.moItems[at].mlKind == NumberItem::kZero)
            zeroPlaces = index;
    }
    for (size_t digit = 0; digit < fraction.size(); ++digit)
        keep = fraction[digit] != '0' ? digit + 1 : keep;
    fraction.resize(std::max(keep, zeroPlaces));
}

std::wstring goExponentText(const NumberItem& item, long power, const std::vector<NumberItem>& items, size_t& at)
{
    int digits = 0, zeros = 0;
    while (at + 1 < items.size() && gbIsDigit(items[at + 1]))
    {
        ++digits;
        zeros += items[++at].mlKind == NumberItem::kZero ? 1 : 0;
    }
    std::wstring written = digits == 0 ? L"" : std::to_wstring(std::labs(power));
    if (digits > 0 && written.size() < size_t(zeros))
        written.insert(0, size_t(zeros) - written.size(), L'0');
    return std::wstring(1, item.moText[0]) + (power < 0 ? L"-" : item.moText[1] == L'+' ? L"+" : L"") + written;
}

/// One section of a user-defined number format, for a number that is not negative.
std::wstring goFormatNumber(double number, const std::wstring& format)
{
    const NumberLayout layout = goLayout(format);
    const std::vector<NumberItem>& items = layout.moItems;
    number *= layout.mdScale;
    long power = 0;
    if (layout.mlExponent != items.size() && number != 0)
    {
        const int before = std::max(layout.mlWholeCount, 1);
        power = long(std::floor(std::log10(number))) - (before - 1);
        number /= std::pow(10.0, double(power));
        if (goDecimalDigits(number, layout.mlDecimals).first.size() > size_t(before))
        {
            number /= 10;
            ++power;
        }
    }

    std::pair<std::string, std::string> digits = goDecimalDigits(number, layout.mlDecimals);
    std::string& whole = digits.first;
    std::string& fraction = digits.second;
    if (whole.size() < size_t(layout.mlZeroWidth))
        whole.insert(0, size_t(layout.mlZeroWidth) - whole.size(), '0');
    gvTrimFraction(fraction, layout);

    const std::wstring thousands = goLocaleText(LOCALE_STHOUSAND);
    std::wstring text;
    int wholeSeen = 0;
    size_t wholeGiven = 0, fractionGiven = 0;
    for (size_t at = 0; at < items.size(); ++at)
    {
        const NumberItem& item = items[at];
        if (at < layout.mlWholeEnd && gbIsDigit(item))
        {
            // The first placeholder takes all the digits that the others have no room for.
            const size_t room = size_t(layout.mlWholeCount - ++wholeSeen);
            while (whole.size() - wholeGiven > room)
            {
                text += wchar_t(whole[wholeGiven++]);
                const size_t right = whole.size() - wholeGiven;
                if (layout.mbGroups && right > 0 && right % 3 == 0)
                    text += thousands;
            }
        }
        else if (at > layout.mlWholeEnd && at < layout.mlExponent && gbIsDigit(item))
            text += fractionGiven < fraction.size() ? std::wstring(1, wchar_t(fraction[fractionGiven++])) : L"";
        else if (item.mlKind == NumberItem::kPoint && at == layout.mlPoint)
            text += goLocaleText(LOCALE_SDECIMAL);
        else if (item.mlKind == NumberItem::kExponent)
            text += goExponentText(item, power, items, at);
        else
            text += item.mlKind == NumberItem::kPoint ? L"." : item.moText;
    }
    return text;
}

std::wstring goUserNumber(double number, const std::wstring& format)
{
    const std::vector<std::wstring> sections = goSections(format);
    const auto section = [&](size_t index) { return index < sections.size() ? sections[index] : std::wstring(); };
    if (number < 0 && !section(1).empty())
        return goFormatNumber(-number, section(1));
    if (number == 0 && !section(2).empty())
        return goFormatNumber(0, section(2));
    const std::wstring text = goFormatNumber(std::fabs(number), sections[0]);
    const bool showsDigit = text.find_first_of(L"123456789") != std::wstring::npos;
    return number < 0 && showsDigit ? L"-" + text : text;
}

std::wstring goCurrency(double number)
{
    const std::wstring plain = goFormat(L"%.4f", number);
    wchar_t text[100] = {};
    GetCurrencyFormatW(LOCALE_USER_DEFAULT, 0, plain.c_str(), nullptr, text, int(std::size(text)));
    return text;
}

// ---- dates

SYSTEMTIME goSystemTime(const DateParts& parts)
{
    SYSTEMTIME time{};
    time.wYear = WORD(parts.mlYear);
    time.wMonth = WORD(parts.mlMonth);
    time.wDay = WORD(parts.mlDayOfMonth);
    time.wDayOfWeek = WORD(glWeekday(parts.mlDay, 1) - 1);
    time.wHour = WORD(parts.mlHour);
    time.wMinute = WORD(parts.mlMinute);
    time.wSecond = WORD(parts.mlSecondOfMinute);
    return time;
}

std::wstring goSystemDate(const DateParts& parts, DWORD flags)
{
    const SYSTEMTIME time = goSystemTime(parts);
    wchar_t text[100] = {};
    GetDateFormatW(LOCALE_USER_DEFAULT, flags, &time, nullptr, text, int(std::size(text)));
    return text;
}

std::wstring goSystemTime(const DateParts& parts, DWORD flags)
{
    const SYSTEMTIME time = goSystemTime(parts);
    wchar_t text[100] = {};
    GetTimeFormatW(LOCALE_USER_DEFAULT, flags, &time, nullptr, text, int(std::size(text)));
    return text;
}

/// The date alone when there is no time, the time alone when there is no date, else both.
std::wstring goGeneralDate(const DateParts& parts)
{
    if (parts.mlSecond == 0)
        return goSystemDate(parts, DATE_SHORTDATE);
    if (parts.mlDay == 0)
        return goSystemTime(parts, 0);
    return goSystemDate(parts, DATE_SHORTDATE) + L" " + goSystemTime(parts, 0);
}

std::wstring goTwoDigits(int number)
{
    return goFormat(L"%02d", number);
}

/// Writes what a run of one letter stands for; the answer is how many of the letters it took, 0 for none.
size_t glPutDatePart(std::wstring& text, const DateParts& parts, wchar_t letter, size_t run, bool afterHour, int hour)
{
    const auto number = [&](int value, size_t width) {
        text += width == 1 ? std::to_wstring(value) : goTwoDigits(value);
        return width;
    };
    const int weekday = glWeekday(parts.mlDay, 1);
    switch (letter)
    {
    case L'c':
        text += goGeneralDate(parts);
        return 1;
    case L'd':
        run = std::min<size_t>(run, 6);
        if (run <= 2)
            return number(parts.mlDayOfMonth, run);
        text += run <= 4 ? goDayName(weekday, run == 3)
                         : goSystemDate(parts, run == 5 ? DWORD(DATE_SHORTDATE) : DWORD(DATE_LONGDATE));
        return run;
    case L'w':
        return run == 1 ? number(weekday, 1) : (text += std::to_wstring(glWeekOfYear(parts.mlDay, 1, 1)), 2);
    case L'm':
        run = std::min<size_t>(run, 4);
        if (run <= 2)
            return number(afterHour ? parts.mlMinute : parts.mlMonth, run);
        text += goMonthName(parts.mlMonth, run == 3);
        return run;
    case L'q':
        return number((parts.mlMonth - 1) / 3 + 1, 1);
    case L'y':
        if (run == 2 || run == 3)
            return number(parts.mlYear % 100, 2);
        if (run == 1)
            return number(int(parts.mlDay - glDayOf(parts.mlYear, 1, 1) + 1), 1);
        text += std::to_wstring(parts.mlYear);
        return 4;
    case L'h':
        return number(hour, std::min<size_t>(run, 2));
    case L'n':
        return number(parts.mlMinute, std::min<size_t>(run, 2));
    case L's':
        return number(parts.mlSecondOfMinute, std::min<size_t>(run, 2));
    case L't':
        if (run < 5)
            return 0;
        text += goSystemTime(parts, 0);
        return 5;
    default:
        return 0;
    }
}

/// The designator of "AM/PM", "am/pm", "A/P", "a/p" or the locale's "AMPM"; the answer is the designator's length.
size_t glPutDesignator(std::wstring& text, const std::wstring& format, size_t at, bool afternoon)
{
    const std::wstring rest = goToLower(format.substr(at, 5));
    const bool upper = format[at] == L'A';
    if (rest.starts_with(L"am/pm"))
        text += upper ? (afternoon ? L"PM" : L"AM") : (afternoon ? L"pm" : L"am");
    else if (rest.starts_with(L"a/p"))
        text += upper ? (afternoon ? L"P" : L"A") : (afternoon ? L"p" : L"a");
    else if (rest.starts_with(L"ampm"))
        text += goLocaleText(afternoon ? LOCALE_S2359 : LOCALE_S1159);
    else
        return 0;
    return rest.starts_with(L"am/pm") ? 5 : rest.starts_with(L"a/p") ? 3 : 4;
}

std::wstring goUserDate(const DateParts& parts, const std::wstring& format)
{
    const std::wstring lower = goToLower(format);
    const bool twelveHours = lower.find(L"am/pm") != std::wstring::npos || lower.find(L"a/p") != std::wstring::npos ||
                             lower.find(L"ampm") != std::wstring::npos;
    const int hour = twelveHours ? (parts.mlHour % 12 == 0 ? 12 : parts.mlHour % 12) : parts.mlHour;
    std::wstring text;
    bool afterHour = false;
    gvScan(
        format,
        [&](wchar_t character, size_t at) {
            const wchar_t letter = wchar_t(towlower(character));
            if (letter == L'a')
            {
                if (const size_t length = glPutDesignator(text, format, at, parts.mlHour >= 12))
                    return at + length - 1;
            }
            if (character == L'/' || character == L':')
            {
                text += goLocaleText(character == L'/' ? LOCALE_SDATE : LOCALE_STIME);
                return at;
            }
            size_t run = 1;
            while (at + run < format.size() && towlower(format[at + run]) == letter)
                ++run;
            const size_t taken = glPutDatePart(text, parts, letter, run, afterHour, hour);
            if (taken == 0)
            {
                text += character;
                return at;
            }
            afterHour = letter == L'h';
            return at + taken - 1;
        },
        [&](const std::wstring& literal) { text += literal; });
    return text;
}

// ---- texts

std::wstring goUserText(std::wstring text, const std::wstring& format)
{
    std::vector<std::pair<bool, std::wstring>> items; // placeholder "@" or "&", or a literal
    bool fromLeft = false;
    gvScan(
        format,
        [&](wchar_t character, size_t at) {
            if (character == L'<')
                text = goToLower(text);
            else if (character == L'>')
                text = goToUpper(text);
            else if (character == L'!')
                fromLeft = true;
            else if (character == L'@' || character == L'&')
                items.emplace_back(true, std::wstring(1, character));
            else
                items.emplace_back(false, std::wstring(1, character));
            return at;
        },
        [&](const std::wstring& literal) { items.emplace_back(false, literal); });

    const size_t places = size_t(std::ranges::count_if(items, [](const auto& item) { return item.first; }));
    if (places == 0)
    {
        std::wstring literals;
        for (const auto& item : items)
            literals += item.second;
        return literals + text;
    }
    const size_t missing = places > text.size() ? places - text.size() : 0;
    const size_t extra = text.size() > places ? text.size() - places : 0;
    std::wstring result;
    size_t place = 0, given = 0;
    for (const auto& [isPlace, itemText] : items)
    {
        if (!isPlace)
        {
            result += itemText;
            continue;
        }
        // Placeholders fill from the right unless "!" says from the left; the one at the open end takes the rest.
        const bool empty = fromLeft ? place >= places - missing : place < missing;
        size_t take = empty ? 0 : 1;
        if ((fromLeft && place == places - 1) || (!fromLeft && place == 0))
            take += extra;
        if (take == 0)
            result += itemText == L"@" ? L" " : L"";
        else
            result += text.substr(given, take);
        given += take;
        ++place;
    }
    return result;
}

// ---- the function

bool gbIsNumber(const Value& value)
{
    switch (value.vt)
    {
    case VT_I2:
    case VT_I4:
    case VT_I8:
    case VT_R4:
    case VT_R8:
    case VT_CY:
    case VT_UI1:
    case VT_DECIMAL:
    case VT_BOOL:
    case VT_EMPTY:
        return true;
    case VT_BSTR: {
        Value number;
        Value text = value;
        return SUCCEEDED(VariantChangeType(&number, &text, 0, VT_R8));
    }
    default:
        return false;
    }
}

std::optional<std::wstring> goNamedFormat(const Value& value, const std::wstring& name)
{
    const std::wstring lower = goToLower(name);
    const bool isDate = lower.ends_with(L" date") || lower.ends_with(L" time");
    if (isDate)
    {
        const DateParts parts = goPartsOf(gdAsDate(value));
        if (lower == L"general date")
            return goGeneralDate(parts);
        if (lower == L"long date")
            return goSystemDate(parts, DATE_LONGDATE);
        if (lower == L"medium date")
            return goUserDate(parts, L"dd-mmm-yy");
        if (lower == L"short date")
            return goSystemDate(parts, DATE_SHORTDATE);
        if (lower == L"long time")
            return goSystemTime(parts, 0);
        if (lower == L"medium time")
            return goUserDate(parts, L"hh:nn AM/PM");
        if (lower == L"short time")
            return goUserDate(parts, L"hh:nn");
        return std::nullopt;
    }
    constexpr std::pair<const wchar_t*, const wchar_t*> kNumberFormats[] = {
        {L"fixed", L"0.00"}, {L"standard", L"#,##0.00"}, {L"percent", L"0.00%"}, {L"scientific", L"0.00E+00"}};
    for (const auto& [known, format] : kNumberFormats)
    {
        if (lower == known && gbIsNumber(value))
            return goUserNumber(gdAsDouble(value), format);
    }
    constexpr std::tuple<const wchar_t*, const wchar_t*, const wchar_t*> kTruths[] = {
        {L"yes/no", L"Yes", L"No"}, {L"true/false", L"True", L"False"}, {L"on/off", L"On", L"Off"}};
    for (const auto& [known, yes, no] : kTruths)
    {
        if (lower == known && gbIsNumber(value))
            return gdAsDouble(value) != 0 ? yes : no;
    }
    if (lower == L"general number" && gbIsNumber(value))
        return goAsText(goCoerce(value, {VT_R8}));
    if (lower == L"currency" && gbIsNumber(value))
        return goCurrency(gdAsDouble(value));
    return std::nullopt;
}

Value goFormatValue(const Call& call)
{
    const Value value = goPlain(call[0]);
    const std::wstring format = call.moText(1, L"");
    if (value.vt == VT_NULL)
    {
        const std::vector<std::wstring> sections = goSections(format);
        return sections.size() > 3 ? goTextVariant(goUserText(L"", sections[3])) : goNull();
    }
    if (value.vt == VT_EMPTY && format.empty())
        return goTextVariant(L"");
    if (format.empty())
        return goTextVariant(value.vt == VT_DATE ? goGeneralDate(goPartsOf(value.date)) : goAsText(value));
    if (const std::optional<std::wstring> named = goNamedFormat(value, format))
        return goTextVariant(*named);

    const std::vector<std::wstring> sections = goSections(format);
    if (gbIsDateFormat(sections[0]) && !gbHasAny(sections[0], L"0#@&<>!"))
    {
        Value date;
        Value given = value;
        if (value.vt != VT_BSTR && !gbIsNumber(value) && value.vt != VT_DATE && value.vt != VT_EMPTY)
            gvRaise(kTypeMismatch);
        if (FAILED(VariantChangeType(&date, &given, 0, VT_DATE)))
            return goTextVariant(goAsText(value));
        return goTextVariant(goUserDate(goPartsOf(date.date), sections[0]));
    }
    if (gbHasAny(sections[0], L"@&<>!"))
        return goTextVariant(goUserText(goAsText(value), sections[0]));
    // A number format leaves a text that is no number as it is.
    if (!gbIsNumber(value))
        return goTextVariant(goAsText(value));
    return goTextVariant(goUserNumber(gdAsDouble(value), format));
}

/// (number, decimals, leading zero, parentheses for a negative number, groups). A decimals of -1 and a choice of -2
/// leave it to the locale's, which here are two decimals, a leading zero, a minus sign and groups of thousands.
std::wstring goFormatFixed(const Call& call, double scale, const wchar_t* suffix)
{
    const long decimals = call.mbHas(1) && call.mlNumber(1) >= 0 ? call.mlNumber(1) : 2;
    const auto choice = [&](size_t index, bool byDefault) {
        return call.mbHas(index) && call.mlNumber(index) != -2 ? call.mlNumber(index) != 0 : byDefault;
    };
    const std::wstring whole = choice(2, true) ? L"0" : L"#";
    std::wstring format = (choice(4, true) ? L"#,##" : L"") + whole;
    if (decimals > 0)
        format += L"." + std::wstring(size_t(decimals), L'0');
    format += suffix;
    const double number = gdAsDouble(call[0]) * scale;
    const std::wstring text = goUserNumber(std::fabs(number), format);
    if (number >= 0 || text.find_first_of(L"123456789") == std::wstring::npos)
        return text;
    return choice(3, false) ? L"(" + text + L")" : L"-" + text;
}

Value goFormatNumberOf(const Call& call)
{
    return goTextVariant(goFormatFixed(call, 1, L""));
}

Value goFormatPercentOf(const Call& call)
{
    // The "%" of the format would multiply once more.
    return goTextVariant(goFormatFixed(call, 100, L"\\%"));
}

Value goFormatCurrencyOf(const Call& call)
{
    return goTextVariant(goCurrency(gdAsDouble(call[0])));
}

Value goFormatDateTimeOf(const Call& call)
{
    constexpr const wchar_t* kNamed[] = {L"General Date", L"Long Date", L"Short Date", L"Long Time", L"Short Time"};
    const long kind = call.mlNumber(1, 0);
    if (kind < 0 || kind > 4)
        gvRaise(kInvalidCall);
    return goTextVariant(*goNamedFormat(goCoerce(call[0], {VT_DATE}), kNamed[kind]));
}

const Builtin kFormatFunctions[] = {
    {L"Format", 1, 4, VT_VARIANT, &goFormatValue},           {L"FormatNumber", 1, 5, VT_BSTR, &goFormatNumberOf},
    {L"FormatPercent", 1, 5, VT_BSTR, &goFormatPercentOf},   {L"FormatCurrency", 1, 5, VT_BSTR, &goFormatCurrencyOf},
    {L"FormatDateTime", 1, 2, VT_BSTR, &goFormatDateTimeOf},
};
} // namespace

std::span<const Builtin> goFormatFunctions()
{
    return kFormatFunctions;
}
} // namespace vba
