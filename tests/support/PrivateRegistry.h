#pragma once

#include "platform/win/Handles.h"

#include <optional>
#include <string>

/// Gives this process an empty HKEY_CURRENT_USER and HKEY_LOCAL_MACHINE for the length of its scope. Other processes
/// and HKEY_CLASSES_ROOT stay on the prefix's own registry.
class PrivateRegistry
{
public:
    PrivateRegistry();
    PrivateRegistry(const PrivateRegistry&) = delete;
    PrivateRegistry& operator=(const PrivateRegistry&) = delete;
    ~PrivateRegistry();

private:
    std::wstring moPath;
};

// A null name is the key's default value. Writing creates the key.
void gvSetRegistryText(HKEY root, const std::wstring& key, const wchar_t* name, const std::wstring& text);
void gvSetRegistryDword(HKEY root, const std::wstring& key, const wchar_t* name, DWORD number);
std::optional<std::wstring> goGetRegistryText(HKEY root, const std::wstring& key, const wchar_t* name);
std::optional<DWORD> goGetRegistryDword(HKEY root, const std::wstring& key, const wchar_t* name);
