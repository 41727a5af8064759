#include "standin/machine/RegistryValues.h"

#include "platform/com/ComError.h"

void gvSetRegistryText(HKEY root, const std::wstring& key, const wchar_t* name, const std::wstring& text)
{
    const auto size = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
    const LSTATUS status = RegSetKeyValueW(root, key.c_str(), name, REG_SZ, text.c_str(), size);
    glCheck(HRESULT_FROM_WIN32(status));
}

void gvSetRegistryDword(HKEY root, const std::wstring& key, const wchar_t* name, DWORD number)
{
    const LSTATUS status = RegSetKeyValueW(root, key.c_str(), name, REG_DWORD, &number, sizeof(number));
    glCheck(HRESULT_FROM_WIN32(status));
}

std::optional<std::wstring> goGetRegistryText(HKEY root, const std::wstring& key, const wchar_t* name)
{
    wchar_t text[2048] = L"";
    DWORD size = sizeof(text);
    if (RegGetValueW(root, key.c_str(), name, RRF_RT_REG_SZ, nullptr, text, &size) != ERROR_SUCCESS)
        return std::nullopt;
    return text;
}

std::optional<DWORD> goGetRegistryDword(HKEY root, const std::wstring& key, const wchar_t* name)
{
    DWORD number = 0;
    DWORD size = sizeof(number);
    if (RegGetValueW(root, key.c_str(), name, RRF_RT_REG_DWORD, nullptr, &number, &size) != ERROR_SUCCESS)
        return std::nullopt;
    return number;
}
