#include "platform/win/Text.h"
#include "standin/vba/Builtins.h"
#include "standin/vba/Operators.h"
#include "standin/vba/Runtime.h"

#include <algorithm>
#include <climits>

namespace vba
{
namespace
{
constexpr size_t kNotFound = std::wstring::npos;
constexpr long kToTheEnd = -1;

size_t glAtLeast(long least, long number)
{
    if (number < least)
        gvRaise(kInvalidCall);
    return size_t(number);
}

/// The text as it is searched and compared under the comparison mode that the argument `modeIndex` gives.
std::wstring goComparable(const std::wstring& text, const Call& call, size_t modeIndex)
{
    return call.mbComparesText(modeIndex) ? goToLower(text) : text;
}

Value goPosition(size_t found)
{
    return found == kNotFound ? 0L : long(found) + 1;
}

Value goLeft(const Call& call)
{
    if (call.mbIsNull(0))
        return goNull();
    return goTextVariant(call.moText(0).substr(0, glAtLeast(0, call.mlNumber(1))));
}

Value goRight(const Call& call)
{
    if (call.mbIsNull(0))
        return goNull();
    const std::wstring text = call.moText(0);
    return goTextVariant(text.substr(text.size() - std::min(text.size(), glAtLeast(0, call.mlNumber(1)))));
}

Value goMid(const Call& call)
{
    if (call.mbIsNull(0))
        return goNull();
    const std::wstring text = call.moText(0);
    const size_t start = std::min(text.size(), glAtLeast(1, call.mlNumber(1)) - 1);
    return goTextVariant(text.substr(start, glAtLeast(0, call.mlNumber(2, LONG_MAX))));
}

Value goInStr(const Call& call)
{
    const size_t first = call.moArguments.size() > 2 ? 1 : 0;
    if (call.mbIsNull(first) || call.mbIsNull(first + 1))
        return goNull();
    const size_t start = first == 1 ? glAtLeast(1, call.mlNumber(0)) - 1 : 0;
    const std::wstring text = goComparable(call.moText(first), call, 3);
    return goPosition(text.empty() ? kNotFound : text.find(goComparable(call.moText(first + 1), call, 3), start));
}

Value goInStrRev(const Call& call)
{
    const std::wstring text = goComparable(call.moText(0), call, 3);
    const long start = call.mlNumber(2, kToTheEnd);
    const size_t end = start == kToTheEnd ? text.size() : glAtLeast(1, start);
    if (text.empty() || end > text.size())
        return goPosition(kNotFound);
    return goPosition(text.substr(0, end).rfind(goComparable(call.moText(1), call, 3)));
}

/// Cuts at no more than `mostCuts` separators; a negative number is no limit.
std::vector<std::wstring> goCut(const std::wstring& text, const std::wstring& separator, long mostCuts,
                                const Call& call, size_t modeIndex)
{
    const std::wstring searched = goComparable(text, call, modeIndex);
    const std::wstring wanted = goComparable(separator, call, modeIndex);
    std::vector<std::wstring> pieces;
    size_t start = 0;
    for (size_t found = 0; !wanted.empty() && mostCuts-- != 0 && (found = searched.find(wanted, start)) != kNotFound;)
    {
        pieces.push_back(text.substr(start, found - start));
        start = found + wanted.size();
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

Value goReplace(const Call& call)
{
    std::wstring text = call.moText(0);
    text.erase(0, glAtLeast(1, call.mlNumber(3, 1)) - 1);
    return goTextVariant(goJoin(goCut(text, call.moText(1), call.mlNumber(4, kToTheEnd), call, 5), call.moText(2)));
}

Value goSplitText(const Call& call)
{
    const std::wstring text = call.moText(0);
    const long mostPieces = call.mlNumber(2, kToTheEnd);
    Values pieces;
    if (!text.empty() && mostPieces != 0)
    {
        for (const std::wstring& piece : goCut(text, call.moText(1, L" "), mostPieces - 1, call, 3))
            pieces.push_back(goTextVariant(piece));
    }
    return goArrayOf(pieces, VT_BSTR);
}

Value goJoinTexts(const Call& call)
{
    std::vector<std::wstring> pieces;
    for (const Value& item : goItemsOf(call[0]))
        pieces.push_back(goAsText(item));
    return goTextVariant(goJoin(pieces, call.moText(1, L" ")));
}

Value goStrComp(const Call& call)
{
    if (call.mbIsNull(0) || call.mbIsNull(1))
        return goNull();
    return short(glCompareTexts(call.moText(0), call.moText(1), call.mbComparesText(2)));
}

/// A Variant function of a text gives Null for Null.
template <std::wstring (*Change)(const Call&)>
Value goUnlessNull(const Call& call)
{
    return call.mbIsNull(0) ? goNull() : goTextVariant(Change(call));
}

std::wstring goTrimmedLeft(const Call& call)
{
    const std::wstring text = call.moText(0);
    return text.substr(std::min(text.size(), text.find_first_not_of(L' ')));
}

std::wstring goTrimmedRight(const Call& call)
{
    const std::wstring text = call.moText(0);
    return text.substr(0, text.find_last_not_of(L' ') + 1);
}

std::wstring goSpace(const Call& call)
{
    return std::wstring(glAtLeast(0, call.mlNumber(0)), L' ');
}

/// The character may be given by its code or as the first of a text.
std::wstring goRepeated(const Call& call)
{
    const size_t count = glAtLeast(0, call.mlNumber(0));
    const Value character = goPlain(call[1]);
    if (character.vt == VT_NULL)
        gvRaise(kInvalidUseOfNull);
    if (character.vt != VT_BSTR)
        return std::wstring(count, wchar_t(goFromBytes(std::string(1, char(glAsLong(character) % 256)), CP_ACP)[0]));
    const std::wstring text = goAsText(character);
    if (text.empty())
        gvRaise(kInvalidCall);
    return std::wstring(count, text.front());
}

Value goReversed(const Call& call)
{
    if (call.mbIsNull(0))
        gvRaise(kInvalidUseOfNull);
    const std::wstring text = call.moText(0);
    return goTextVariant(std::wstring(text.rbegin(), text.rend()));
}

/// The code of the first character in the ANSI code page.
Value goAsc(const Call& call)
{
    const std::wstring text = call.moText(0);
    if (text.empty())
        gvRaise(kInvalidCall);
    const std::string bytes = goToBytes(text.substr(0, 1), CP_ACP);
    if (bytes.size() > 1)
        return short(short(BYTE(bytes[0])) << 8 | BYTE(bytes[1]));
    return short(BYTE(bytes.front()));
}

/// Capitals after every character that is not a letter or digit, small letters elsewhere.
std::wstring goProperCase(const std::wstring& text)
{
    std::wstring proper = goToLower(text);
    bool startsWord = true;
    for (wchar_t& character : proper)
    {
        if (startsWord)
            character = goToUpper(std::wstring(1, character)).front();
        startsWord = !IsCharAlphaNumericW(character) && character != L'\'';
    }
    return proper;
}

/// Between UTF-16 and the ANSI code page; a text then holds the bytes of the latter, two to a character.
Value goStrConv(const Call& call)
{
    const Value text = goCoerce(call[0], {VT_BSTR});
    switch (call.mlNumber(1))
    {
    case kToUpperCase:
        return goTextVariant(goToUpper(goAsText(text)));
    case kToLowerCase:
        return goTextVariant(goToLower(goAsText(text)));
    case kToProperCase:
        return goTextVariant(goProperCase(goAsText(text)));
    default:
        break;
    }
    if (call.mlNumber(1) == kToUnicode)
        return goTextVariant(
            goFromBytes({reinterpret_cast<char*>(text.bstrVal), SysStringByteLen(text.bstrVal)}, CP_ACP));
    if (call.mlNumber(1) != kFromUnicode)
        gvRaise(kInvalidCall);

    const std::string bytes = goToBytes(goAsText(text), CP_ACP);
    Value narrow = goInitialValue({VT_BSTR});
    narrow.bstrVal = SysAllocStringByteLen(bytes.data(), UINT(bytes.size()));
    return narrow;
}

long glCharacterCode(const Call& call, long lowest, long highest)
{
    const long code = call.mlNumber(0);
    if (code < lowest || code > highest)
        gvRaise(kInvalidCall);
    return code;
}

Value goChr(const Call& call)
{
    return goTextVariant(goFromBytes(std::string(1, char(glCharacterCode(call, 0, UCHAR_MAX))), CP_ACP));
}

Value goChrW(const Call& call)
{
    return goTextVariant(std::wstring(1, wchar_t(glCharacterCode(call, SHRT_MIN, USHRT_MAX))));
}

Value goAscW(const Call& call)
{
    const std::wstring text = call.moText(0);
    if (text.empty())
        gvRaise(kInvalidCall);
    return short(text.front());
}

Value goStrPtr(const Call& call)
{
    return reinterpret_cast<LONGLONG>(call.moRuntime.moPinnedTexts.emplace_back(call.moText(0)).c_str());
}

const Builtin kTextFunctions[] = {
    {L"Len", 1, 1, VT_VARIANT,
     [](const Call& call) { return call.mbIsNull(0) ? goNull() : Value(long(call.moText(0).size())); }},
    {L"LCase", 1, 1, VT_VARIANT, &goUnlessNull<[](const Call& call) { return goToLower(call.moText(0)); }>},
    {L"UCase", 1, 1, VT_VARIANT, &goUnlessNull<[](const Call& call) { return goToUpper(call.moText(0)); }>},
    {L"Trim", 1, 1, VT_VARIANT, &goUnlessNull<[](const Call& call) { return goTrim(call.moText(0), L" "); }>},
    {L"LTrim", 1, 1, VT_VARIANT, &goUnlessNull<&goTrimmedLeft>},
    {L"RTrim", 1, 1, VT_VARIANT, &goUnlessNull<&goTrimmedRight>},
    {L"Space", 1, 1, VT_VARIANT, &goUnlessNull<&goSpace>},
    {L"String", 2, 2, VT_VARIANT, &goUnlessNull<&goRepeated>},
    {L"StrReverse", 1, 1, VT_BSTR, &goReversed},
    {L"Asc", 1, 1, VT_I2, &goAsc},
    {L"Left", 2, 2, VT_VARIANT, &goLeft},
    {L"Right", 2, 2, VT_VARIANT, &goRight},
    {L"Mid", 2, 3, VT_VARIANT, &goMid},
    {L"InStr", 2, 4, VT_VARIANT, &goInStr},
    {L"InStrRev", 2, 4, VT_I4, &goInStrRev},
    {L"Replace", 3, 6, VT_BSTR, &goReplace},
    {L"Split", 1, 4, VT_VARIANT, &goSplitText},
    {L"Join", 1, 2, VT_BSTR, &goJoinTexts},
    {L"StrComp", 2, 3, VT_VARIANT, &goStrComp},
    {L"StrConv", 2, 2, VT_VARIANT, &goStrConv},
    {L"Chr", 1, 1, VT_VARIANT, &goChr},
    {L"ChrW", 1, 1, VT_VARIANT, &goChrW},
    {L"AscW", 1, 1, VT_I2, &goAscW},
    {L"StrPtr", 1, 1, VT_I8, &goStrPtr},
};
} // namespace

std::span<const Builtin> goTextFunctions()
{
    return kTextFunctions;
}
} // namespace vba
