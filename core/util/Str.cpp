#include "core/util/Str.h"

#include "platform/win/ScopeGuard.h"
#include "platform/win/Text.h"

void Str::mvAppend(const Str& other)
{
    moText += other.moText;
}

void Str::mvFormat(const wchar_t* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const ScopeGuard end([&] { va_end(arguments); });
    moText = goFormatList(format, arguments);
}

int Str::mlFind(std::wstring_view text) const
{
    const size_t position = moText.find(text);
    return position == std::wstring::npos ? -1 : static_cast<int>(position);
}

int Str::mlReplace(std::wstring_view from, std::wstring_view to)
{
    return glReplaceAll(moText, from, to);
}

void Str::mvReplaceEscaped(std::wstring_view placeholder, std::wstring_view value, std::wstring_view escape)
{
    if (mlFind(escape) < 0)
    {
        mlReplace(placeholder, value);
        return;
    }

    std::wstring marker;
    for (int number = 0; marker.empty() || mlFind(marker) >= 0; ++number)
        marker = goFormat(L"\n%d\n", number);
    mlReplace(escape, marker);
    mlReplace(placeholder, value);
    mlReplace(marker, escape);
}
