#pragma once

#include <windows.h>

#include <cstdarg>
#include <string>
#include <string_view>
#include <vector>

/// Formats as Windows does: "%s" takes a wide string.
std::wstring goFormat(const wchar_t* format, ...);
std::wstring goFormatList(const wchar_t* format, va_list arguments);

/// Case is ignored in the way the file system and the registry ignore it, whatever the user's language.
bool gbEqualNoCase(std::wstring_view left, std::wstring_view right);
bool gbStartsWithNoCase(std::wstring_view text, std::wstring_view prefix);
std::wstring goToLower(std::wstring_view text);
std::wstring goToUpper(std::wstring_view text);

/// Replaces every occurrence, from the left and without searching what was put in. Returns how many there were.
int glReplaceAll(std::wstring& text, std::wstring_view from, std::wstring_view to);

inline constexpr std::wstring_view kWhiteSpace = L" \t\r\n";
std::wstring goTrim(std::wstring_view text, std::wstring_view characters = kWhiteSpace);
std::wstring goTrimRight(std::wstring_view text, std::wstring_view characters = kWhiteSpace);

/// The pieces between any of the separators, without the empty ones.
std::vector<std::wstring> goSplit(std::wstring_view text, std::wstring_view separators);
std::wstring goJoin(const std::vector<std::wstring>& pieces, std::wstring_view separator);

std::string goToBytes(std::wstring_view text, UINT codePage);
std::wstring goFromBytes(std::string_view bytes, UINT codePage);
