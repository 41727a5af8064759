#include "platform/win/Text.h"

#include "platform/win/ScopeGuard.h"

#include <algorithm>
#include <cwchar>

namespace
{
int glLength(const auto& text)
{
    return static_cast<int>(text.size());
}

std::wstring goMapCase(std::wstring_view text, DWORD mapping)
{
    std::wstring mapped(text);
    if (!text.empty())
        LCMapStringW(LOCALE_INVARIANT, mapping, text.data(), glLength(text), mapped.data(), glLength(mapped));
    return mapped;
}
} // namespace

std::wstring goFormat(const wchar_t* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const ScopeGuard end([&] { va_end(arguments); });
    return goFormatList(format, arguments);
}

std::wstring goFormatList(const wchar_t* format, va_list arguments)
{
    va_list measured;
    va_copy(measured, arguments);
    const int length = _vscwprintf(format, measured);
    va_end(measured);

    std::wstring text(std::max(length, 0), L'\0');
    _vsnwprintf(text.data(), text.size() + 1, format, arguments);
    return text;
}

bool gbEqualNoCase(std::wstring_view left, std::wstring_view right)
{
    if (left.size() != right.size())
        return false;
    return left.empty() ||
           CompareStringOrdinal(left.data(), glLength(left), right.data(), glLength(right), TRUE) == CSTR_EQUAL;
}

bool gbStartsWithNoCase(std::wstring_view text, std::wstring_view prefix)
{
    return gbEqualNoCase(text.substr(0, prefix.size()), prefix);
}

std::wstring goToLower(std::wstring_view text)
{
    return goMapCase(text, LCMAP_LOWERCASE);
}

std::wstring goToUpper(std::wstring_view text)
{
    return goMapCase(text, LCMAP_UPPERCASE);
}

int glReplaceAll(std::wstring& text, std::wstring_view from, std::wstring_view to)
{
    if (from.empty())
        return 0;

    std::wstring result;
    int count = 0;
    size_t copied = 0;
    for (size_t found = text.find(from); found != std::wstring::npos; found = text.find(from, copied))
    {
        result.append(text, copied, found - copied).append(to);
        copied = found + from.size();
        ++count;
    }
    if (count > 0)
        text = std::move(result.append(text, copied));
    return count;
}

std::wstring goTrim(std::wstring_view text, std::wstring_view characters)
{
    text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
    return goTrimRight(text, characters);
}

std::wstring goTrimRight(std::wstring_view text, std::wstring_view characters)
{
    return std::wstring(text.substr(0, text.find_last_not_of(characters) + 1));
}

std::vector<std::wstring> goSplit(std::wstring_view text, std::wstring_view separators)
{
    std::vector<std::wstring> pieces;
    size_t start = text.find_first_not_of(separators);
    while (start != std::wstring_view::npos)
    {
        const size_t end = text.find_first_of(separators, start);
        pieces.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

std::wstring goJoin(const std::vector<std::wstring>& pieces, std::wstring_view separator)
{
    std::wstring text;
    for (const std::wstring& piece : pieces)
    {
        if (&piece != &pieces.front())
            text += separator;
        text += piece;
    }
    return text;
}

std::string goToBytes(std::wstring_view text, UINT codePage)
{
    const auto convert = [&](char* buffer, int size) {
        return WideCharToMultiByte(codePage, 0, text.data(), glLength(text), buffer, size, nullptr, nullptr);
    };
    std::string bytes(convert(nullptr, 0), '\0');
    convert(bytes.data(), glLength(bytes));
    return bytes;
}

std::wstring goFromBytes(std::string_view bytes, UINT codePage)
{
    std::wstring text(MultiByteToWideChar(codePage, 0, bytes.data(), glLength(bytes), nullptr, 0), L'\0');
    MultiByteToWideChar(codePage, 0, bytes.data(), glLength(bytes), text.data(), glLength(text));
    return text;
}
