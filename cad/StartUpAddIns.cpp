#include "cad/VXManager.h"

#include "core/util/Registry.h"

namespace
{
constexpr const wchar_t* kStartUpKeys[] = {LR"(Software\Vextor\AddInsStartup)",
                                           LR"(Software\Vextor\Startup\Applications)"};
constexpr REGSAM kReadWrite = KEY_READ | KEY_WRITE;
constexpr wchar_t kSwitchedOn[] = L"1";
} // namespace

void VXManager::mvSwitchAddIns(bool restore)
{
    if (restore)
        return mvRestoreAddIns();

    moSwitchedOffAddIns.clear();
    for (const wchar_t* keyPath : kStartUpKeys)
        mbDisableAddIns(keyPath);
}

LSTATUS VXManager::mbDisableAddIns(const std::wstring& keyPath)
{
    const Registry addIns(HKEY_CURRENT_USER, keyPath);
    LSTATUS status = addIns.mlGetStatus();
    for (DWORD index = 0; status == ERROR_SUCCESS; ++index)
    {
        wchar_t name[MAX_PATH + 1];
        status = RegEnumKeyW(addIns.mhGetKey(), index, name, std::size(name));
        if (status == ERROR_SUCCESS)
            mvDisableAddIn(keyPath + L'\\' + name);
    }
    return status == ERROR_NO_MORE_ITEMS ? ERROR_SUCCESS : status;
}

void VXManager::mvDisableAddIn(const std::wstring& keyPath)
{
    Registry addIn(HKEY_CURRENT_USER, keyPath, kReadWrite);
    if (DWORD number = 0; addIn.mbGetDword(nullptr, number))
    {
        if (number != 1)
            return;
        moSwitchedOffAddIns.try_emplace(keyPath, AddInValue{kSwitchedOn});
        addIn.mbSetDword(nullptr, 0);
        return;
    }

    // Not expanded, since it has to go back as it was.
    constexpr DWORD kAnyText = RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ | RRF_NOEXPAND;
    wchar_t text[MAX_PATH] = L"";
    DWORD size = sizeof(text);
    DWORD type = REG_NONE;
    if (RegGetValueW(addIn.mhGetKey(), nullptr, nullptr, kAnyText, &type, text, &size) != ERROR_SUCCESS || !*text)
        return;
    moSwitchedOffAddIns.try_emplace(keyPath, AddInValue{text, type});
    addIn.mbSetString(nullptr, L"");
}

void VXManager::mvRestoreAddIns()
{
    for (const auto& [keyPath, value] : moSwitchedOffAddIns)
    {
        Registry addIn(HKEY_CURRENT_USER, keyPath, kReadWrite);
        if (value.moText == kSwitchedOn)
            addIn.mbSetDword(nullptr, 1);
        else
            addIn.mbSetString(nullptr, value.moText, value.mlType);
    }
}
