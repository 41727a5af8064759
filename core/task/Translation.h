#pragma once

#include <string>

inline constexpr wchar_t kTextModule[] = L"VXTaskAddIn";

/// A text that users see: its number in a section of a module's translations, and its English default. Declare it as a
/// named constant beside its use.
struct TranslatedText
{
    int mlNumber;
    const wchar_t* moEnglish;
    const wchar_t* moSection = L"TS";
    const wchar_t* moModule = kTextModule;
};

std::wstring goTranslate(const TranslatedText& text);

/// The text with a value in place of its "%s" or "%d". A translation is never handed to printf.
std::wstring goTranslate(const TranslatedText& text, const std::wstring& value);

/// For its scope, the string library's window helpers look their texts up in this module.
class DefaultFileScope
{
public:
    DefaultFileScope();
    DefaultFileScope(const DefaultFileScope&) = delete;
    DefaultFileScope& operator=(const DefaultFileScope&) = delete;
    ~DefaultFileScope();
};
