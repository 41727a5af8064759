#include "tests/support/PrivateRegistry.h"

#include "platform/com/ComError.h"
#include "platform/win/Text.h"

namespace
{
void gvCheckStatus(LSTATUS status)
{
    glCheck(HRESULT_FROM_WIN32(status));
}

UniqueKey goCreateKey(const std::wstring& path)
{
    HKEY key = nullptr;
    gvCheckStatus(RegCreateKeyW(HKEY_CURRENT_USER, path.c_str(), &key));
    return UniqueKey(key);
}
} // namespace

PrivateRegistry::PrivateRegistry() : moPath(goFormat(LR"(Software\VXTaskAddIn Tests\%lu)", GetCurrentProcessId()))
{
    RegDeleteTreeW(HKEY_CURRENT_USER, moPath.c_str());
    const UniqueKey user = goCreateKey(moPath + L"\\User");
    const UniqueKey machine = goCreateKey(moPath + L"\\Machine");
    gvCheckStatus(RegOverridePredefKey(HKEY_CURRENT_USER, user.get()));
    gvCheckStatus(RegOverridePredefKey(HKEY_LOCAL_MACHINE, machine.get()));
}

PrivateRegistry::~PrivateRegistry()
{
    RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr);
    RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
    RegDeleteTreeW(HKEY_CURRENT_USER, moPath.c_str());
}

void gvSetRegistryText(HKEY root, const std::wstring& key, const wchar_t* name, const std::wstring& text)
{
    const auto size = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
    gvCheckStatus(RegSetKeyValueW(root, key.c_str(), name, REG_SZ, text.c_str(), size));
}

void gvSetRegistryDword(HKEY root, const std::wstring& key, const wchar_t* name, DWORD number)
{
    gvCheckStatus(RegSetKeyValueW(root, key.c_str(), name, REG_DWORD, &number, sizeof(number)));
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
