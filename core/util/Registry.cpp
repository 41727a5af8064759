#include "core/util/Registry.h"

#include <algorithm>
#include <cstring>

namespace
{
bool gbExpand(const std::wstring& text, std::wstring& expanded)
{
    std::wstring buffer(ExpandEnvironmentStringsW(text.c_str(), nullptr, 0), L'\0');
    const DWORD size = ExpandEnvironmentStringsW(text.c_str(), buffer.data(), static_cast<DWORD>(buffer.size()));
    if (size == 0 || size > buffer.size())
        return false;
    expanded = buffer.c_str();
    return true;
}
} // namespace

bool Registry::mlOpenKey(HKEY root, const std::wstring& subKey, REGSAM access, bool* create)
{
    moKey.reset();
    HKEY key = nullptr;
    DWORD disposition = REG_OPENED_EXISTING_KEY;
    if (create && *create && !subKey.empty())
        mlStatus = RegCreateKeyExW(root, subKey.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, access, nullptr, &key,
                                   &disposition);
    else
        mlStatus = RegOpenKeyExW(root, subKey.c_str(), 0, access, &key);

    if (create)
        *create = disposition == REG_CREATED_NEW_KEY;
    if (mlStatus == ERROR_SUCCESS)
        moKey.reset(key);
    return moKey != nullptr;
}

bool Registry::mbHasValue(const wchar_t* name)
{
    return moRead(name).has_value();
}

bool Registry::mbGetString(const wchar_t* name, std::wstring& text)
{
    const std::optional<Value> value = moRead(name);
    if (!value || (value->mlType != REG_SZ && value->mlType != REG_EXPAND_SZ))
        return false;

    const std::wstring stored = value->moCharacters().c_str();
    if (value->mlType == REG_EXPAND_SZ)
        return gbExpand(stored, text);
    text = stored;
    return true;
}

bool Registry::mbGetDword(const wchar_t* name, DWORD& number)
{
    std::optional<Value> value = moRead(name);
    if (!value || value->moData.size() != sizeof(number))
        return false;
    if (value->mlType == REG_DWORD_BIG_ENDIAN)
        std::ranges::reverse(value->moData);
    else if (value->mlType != REG_DWORD)
        return false;
    std::memcpy(&number, value->moData.data(), sizeof(number));
    return true;
}

bool Registry::mbGetStringList(const wchar_t* name, std::vector<std::wstring>& texts)
{
    texts.clear();
    const std::optional<Value> value = moRead(name);
    if (!value || value->mlType != REG_MULTI_SZ)
        return false;
    if (value->moData.size() <= sizeof(wchar_t))
        return true;

    // The first text counts even when it is empty; after it an empty one ends the list.
    const std::wstring characters = value->moCharacters();
    size_t start = 0;
    do
    {
        texts.emplace_back(characters.c_str() + start);
        start += texts.back().size() + 1;
    } while (start < characters.size() && characters[start] != L'\0');
    return true;
}

bool Registry::mbSetString(const wchar_t* name, const std::wstring& text, DWORD type)
{
    return mbWrite(name, type, text.c_str(), (text.size() + 1) * sizeof(wchar_t));
}

bool Registry::mbSetDword(const wchar_t* name, DWORD number)
{
    return mbWrite(name, REG_DWORD, &number, sizeof(number));
}

bool Registry::mbSetStringList(const wchar_t* name, const std::vector<std::wstring>& texts)
{
    std::wstring characters;
    for (const std::wstring& text : texts)
        characters.append(text).push_back(L'\0');
    return mbWrite(name, REG_MULTI_SZ, characters.c_str(), (characters.size() + 1) * sizeof(wchar_t));
}

std::wstring Registry::Value::moCharacters() const
{
    return std::wstring(reinterpret_cast<const wchar_t*>(moData.data()), moData.size() / sizeof(wchar_t));
}

std::optional<Registry::Value> Registry::moRead(const wchar_t* name)
{
    Value value;
    DWORD size = 0;
    if (!mbKeep(RegQueryValueExW(moKey.get(), name, nullptr, nullptr, nullptr, &size)))
        return std::nullopt;
    // Never an empty buffer: a null one would only ask for the size again.
    value.moData.resize(size + 1);
    if (!mbKeep(RegQueryValueExW(moKey.get(), name, nullptr, &value.mlType, value.moData.data(), &size)))
        return std::nullopt;
    value.moData.resize(size);
    return value;
}

bool Registry::mbWrite(const wchar_t* name, DWORD type, const void* data, size_t size)
{
    return mbKeep(RegSetValueExW(moKey.get(), name, 0, type, static_cast<const BYTE*>(data), static_cast<DWORD>(size)));
}

bool Registry::mbKeep(LSTATUS status)
{
    mlStatus = status;
    return status == ERROR_SUCCESS;
}
