#pragma once

#include "platform/win/Handles.h"

#include <optional>
#include <string>
#include <vector>

/// One open registry key. Nothing here raises a registry failure: a call answers false and keeps the status. A value
/// of the wrong type counts as missing, and a null name is the key's default value.
class Registry
{
public:
    Registry() = default;

    /// Opens an existing key.
    Registry(HKEY root, const std::wstring& subKey, REGSAM access = KEY_READ) { mlOpenKey(root, subKey, access); }

    virtual ~Registry() = default;

    /// Opens a key in place of the one held. With `*create` set a missing key is created, and `*create` then tells
    /// whether it was.
    bool mlOpenKey(HKEY root, const std::wstring& subKey, REGSAM access, bool* create = nullptr);

    /// Null while no key is open.
    HKEY mhGetKey() const { return moKey.get(); }
    LSTATUS mlGetStatus() const { return mlStatus; }

    bool mbHasValue(const wchar_t* name);
    bool mbGetString(const wchar_t* name, std::wstring& text);
    bool mbGetDword(const wchar_t* name, DWORD& number);
    bool mbGetStringList(const wchar_t* name, std::vector<std::wstring>& texts);

    bool mbSetString(const wchar_t* name, const std::wstring& text, DWORD type = REG_SZ);
    bool mbSetDword(const wchar_t* name, DWORD number);
    bool mbSetStringList(const wchar_t* name, const std::vector<std::wstring>& texts);

private:
    struct Value
    {
        DWORD mlType = REG_NONE;
        std::vector<BYTE> moData;

        std::wstring moCharacters() const;
    };

    std::optional<Value> moRead(const wchar_t* name);
    bool mbWrite(const wchar_t* name, DWORD type, const void* data, size_t size);
    bool mbKeep(LSTATUS status);

    UniqueKey moKey;
    LSTATUS mlStatus = ERROR_SUCCESS;
};
