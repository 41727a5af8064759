#pragma once

#include <windows.h>

#include <optional>
#include <string>

// A null name is the key's default value. Writing creates the key.
void gvSetRegistryText(HKEY root, const std::wstring& key, const wchar_t* name, const std::wstring& text);
void gvSetRegistryDword(HKEY root, const std::wstring& key, const wchar_t* name, DWORD number);
std::optional<std::wstring> goGetRegistryText(HKEY root, const std::wstring& key, const wchar_t* name);
std::optional<DWORD> goGetRegistryDword(HKEY root, const std::wstring& key, const wchar_t* name);
