#include "platform/win/Text.h"
#include "standin/vba/Builtins.h"
#include "standin/vba/Dates.h"
#include "standin/vba/Runtime.h"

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

/// One section of a user-defined number format, for a number that is not negative.
std::wstring goFormatNumber(double number, const std::wstring& format)
{
    std::vector<NumberItem> items = goNumberItems(format);
    const auto end = items.size();
    size_t point = end, exponent = end;
    for (size_t at = 0; at < end; ++at)
    {
        if (items[at].mlKind == NumberItem::kPoint && point == end)
            point = at;
        if (items[at].mlKind == NumberItem::kExponent && exponent == end)
            exponent = at;
    }
    const size_t wholeEnd = std::min(point, exponent);
    const size_t fractionEnd = exponent;

    // Commas right of the last digit of the whole part divide by a thousand each; one between digits groups them.
    size_t lastWholeDigit = end;
    for (size_t at = 0; at < wholeEnd; ++at)
    {
        if (gbIsDigit(items[at]))
            lastWholeDigit = at;
    }
    bool groups = false;
    for (size_t at = 0; at < wholeEnd; ++at)
    {
        if (items[at].mlKind != NumberItem::kComma)
            continue;
        if (lastWholeDigit != end && at > lastWholeDigit)
            number /= 1000;
        else if (lastWholeDigit != end)
            groups = true;
        items[at] = {NumberItem::kLiteral, L""};
    }
    for (const NumberItem& item : items)
    {
        if (item.mlKind == NumberItem::kLiteral && item.moText == L"%")
            number *= 100;
    }

    int wholeCount = 0, leadingZeros = 0, decimals = 0;
    for (size_t at = 0; at < wholeEnd; ++at)
    {
        if (!gbIsDigit(items[at]))
            continue;
        ++wholeCount;
        if (items[at].mlKind == NumberItem::kZero && leadingZeros == 0)
            leadingZeros = wholeCount;
    }
    const int zeroWidth = leadingZeros == 0 ? 0 : wholeCount - leadingZeros + 1;
    for (size_t at = wholeEnd; at < fractionEnd; ++at)
        decimals += gbIsDigit(items[at]) ? 1 : 0;

    long power = 0;
    if (exponent != end && number != 0)
    {
        power = long(std::floor(std::log10(number))) - (std::max(wholeCount, 1) - 1);
        number /= std::pow(10.0, double(power));
        if (goDecimalDigits(number, decimals).first.size() > size_t(std::max(wholeCount, 1)))
        {
            number /= 10;
            ++power;
        }
    }

    auto [whole, fraction] = goDecimalDigits(number, decimals);
    if (whole.size() < size_t(zeroWidth))
        whole.insert(0, size_t(zeroWidth) - whole.size(), '0');
    size_t lastShown = 0;
    for (size_t at = wholeEnd, index = 0; at < fractionEnd; ++at)
    {
        if (!gbIsDigit(items[at]))
            continue;
        ++index;
        if (items[at].mlKind == NumberItem::kZero || fraction[index - 1] != '0')
            lastShown = std::max(lastShown, index);
    }
    if (lastShown < fraction.size())
    {
        // Trailing zeros show only where a "0" asks for them.
        size_t keep = 0;
        for (size_t index = 0; index < fraction.size(); ++index)
        {
            if (fraction[index] != '0')
                keep = index + 1;
        }
        size_t zeroPlaces = 0;
        for (size_t at = wholeEnd, index = 0; at < fractionEnd; ++at)
        {
            if (gbIsDigit(items[at]) && items[at].mlKind == NumberItem::kZero)
                zeroPlaces = index + 1;
            index += gbIsDigit(items[at]) ? 1 : 0;
        }
        fraction.resize(std::max(keep, zeroPlaces));
    }

    const std::wstring decimalSign = goLocaleText(LOCALE_SDECIMAL);
    const std::wstring thousands = goLocaleText(LOCALE_STHOUSAND);
    std::wstring text;
    int wholeSeen = 0;
    size_t wholeGiven = 0, fractionGiven = 0;
    const auto putWholeDigits = [&](size_t count) {
        for (size_t index = 0; index < count && wholeGiven < whole.size(); ++index)
        {
            text += wchar_t(whole[wholeGiven++]);
            const size_t right = whole.size() - wholeGiven;
            if (groups && right > 0 && right % 3 == 0)
                text += thousands;
        }
    };
    for (size_t at = 0; at < end; ++at)
    {
        const NumberItem& item = items[at];
        if (at < wholeEnd && gbIsDigit(item))
        {
            ++wholeSeen;
            // The first placeholder takes all the digits that the others have no room for.
            const size_t room = size_t(wholeCount - wholeSeen);
            if (whole.size() - wholeGiven > room)
                putWholeDigits(whole.size() - wholeGiven - room);
        }
        else if (at > wholeEnd && at < fractionEnd && gbIsDigit(item))
        {
            if (fractionGiven < fraction.size())
                text += wchar_t(fraction[fractionGiven++]);
        }
        else if (item.mlKind == NumberItem::kPoint && at == point)
            text += decimalSign;
        else if (item.mlKind == NumberItem::kExponent)
        {
            int digits = 0, zeros = 0;
            while (at + 1 < end && gbIsDigit(items[at + 1]))
            {
                ++digits;
                zeros += items[++at].mlKind == NumberItem::kZero ? 1 : 0;
            }
            std::wstring written = std::to_wstring(std::labs(power));
            if (written.size() < size_t(zeros))
                written.insert(0, size_t(zeros) - written.size(), L'0');
            if (digits == 0)
                written.clear();
            text += std::wstring(1, item.moText[0]) +
                    (power < 0                ? L"-"
                     : item.moText[1] == L'+' ? L"+"
                                              : L"") +
                    written;
        }
        else if (item.mlKind == NumberItem::kLiteral || item.mlKind == NumberItem::kPoint)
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

std::wstring goUserDate(const DateParts& parts, const std::wstring& format)
{
    const std::wstring lower = goToLower(format);
    const bool twelveHours = lower.find(L"am/pm") != std::wstring::npos || lower.find(L"a/p") != std::wstring::npos ||
                             lower.find(L"ampm") != std::wstring::npos;
    const int hour12 = parts.mlHour % 12 == 0 ? 12 : parts.mlHour % 12;
    const int hour = twelveHours ? hour12 : parts.mlHour;
    const bool afternoon = parts.mlHour >= 12;
    std::wstring text;
    bool afterHour = false;
    gvScan(
        format,
        [&](wchar_t character, size_t at) {
            const wchar_t letter = wchar_t(towlower(character));
            size_t run = 1;
            while (at + run < format.size() && towlower(format[at + run]) == letter)
                ++run;
            const std::wstring rest = goToLower(format.substr(at, 5));
            if (letter == L'a' && rest.starts_with(L"am/pm"))
            {
                text += format.substr(at, 2) == L"AM" ? (afternoon ? L"PM" : L"AM") : (afternoon ? L"pm" : L"am");
                return at + 4;
            }
            if (letter == L'a' && rest.starts_with(L"a/p"))
            {
                const bool upper = format[at] == L'A';
                text += afternoon ? (upper ? L"P" : L"p") : (upper ? L"A" : L"a");
                return at + 2;
            }
            if (letter == L'a' && rest.starts_with(L"ampm"))
            {
                text += goLocaleText(afternoon ? LOCALE_S2359 : LOCALE_S1159);
                return at + 3;
            }
            switch (letter)
            {
            case L'c':
                text += goGeneralDate(parts);
                break;
            case L'd':
                run = std::min<size_t>(run, 6);
                text += run == 1   ? std::to_wstring(parts.mlDayOfMonth)
                        : run == 2 ? goTwoDigits(parts.mlDayOfMonth)
                        : run == 3 ? goDayName(glWeekday(parts.mlDay, 1), true)
                        : run == 4 ? goDayName(glWeekday(parts.mlDay, 1), false)
                        : run == 5 ? goSystemDate(parts, DATE_SHORTDATE)
                                   : goSystemDate(parts, DATE_LONGDATE);
                break;
            case L'w':
                run = std::min<size_t>(run, 2);
                text += std::to_wstring(run == 1 ? glWeekday(parts.mlDay, 1) : glWeekOfYear(parts.mlDay, 1, 1));
                break;
            case L'm':
                run = std::min<size_t>(run, 4);
                if (afterHour && run <= 2)
                    text += run == 1 ? std::to_wstring(parts.mlMinute) : goTwoDigits(parts.mlMinute);
                else
                    text += run == 1   ? std::to_wstring(parts.mlMonth)
                            : run == 2 ? goTwoDigits(parts.mlMonth)
                                       : goMonthName(parts.mlMonth, run == 3);
                break;
            case L'q':
                run = 1;
                text += std::to_wstring((parts.mlMonth - 1) / 3 + 1);
                break;
            case L'y':
                if (run == 1 || run == 3)
                    run = 1, text += std::to_wstring(parts.mlDay - glDayOf(parts.mlYear, 1, 1) + 1);
                else if (run == 2)
                    text += goTwoDigits(parts.mlYear % 100);
                else
                    run = 4, text += std::to_wstring(parts.mlYear);
                break;
            case L'h':
                run = std::min<size_t>(run, 2);
                text += run == 1 ? std::to_wstring(hour) : goTwoDigits(hour);
                break;
            case L'n':
                run = std::min<size_t>(run, 2);
                text += run == 1 ? std::to_wstring(parts.mlMinute) : goTwoDigits(parts.mlMinute);
                break;
            case L's':
                run = std::min<size_t>(run, 2);
                text += run == 1 ? std::to_wstring(parts.mlSecondOfMinute) : goTwoDigits(parts.mlSecondOfMinute);
                break;
            case L't':
                if (run < 5)
                {
                    text += character;
                    return at;
                }
                run = 5;
                text += goSystemTime(parts, 0);
                break;
            case L'/':
                text += goLocaleText(LOCALE_SDATE);
                break;
            case L':':
                text += goLocaleText(LOCALE_STIME);
                break;
            default:
                text += character;
                return at;
            }
            if (letter != L':' && letter != L'/')
                afterHour = letter == L'h';
            return at + run - 1;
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

const Builtin kFormatFunctions[] = {
    {L"Format", 1, 4, VT_VARIANT, &goFormatValue},
};
} // namespace

std::span<const Builtin> goFormatFunctions()
{
    return kFormatFunctions;
}
} // namespace vba
