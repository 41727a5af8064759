#include "core/task/Translation.h"

#include "platform/sdk/Tralix.h"

#include <algorithm>

std::wstring goTranslate(const TranslatedText& text)
{
    const wchar_t* translation = TSS_internal(text.mlNumber, text.moSection, text.moModule, text.moEnglish);
    return translation ? translation : text.moEnglish;
}

std::wstring goTranslate(const TranslatedText& text, const std::wstring& value)
{
    std::wstring message = goTranslate(text);
    const size_t place = std::min(message.find(L"%s"), message.find(L"%d"));
    return place == std::wstring::npos ? message : message.replace(place, 2, value);
}

DefaultFileScope::DefaultFileScope()
{
    gvPushDefaultFile(kTextModule);
}

DefaultFileScope::~DefaultFileScope()
{
    gvPopDefaultFile();
}
