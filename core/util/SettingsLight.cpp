#include "core/util/SettingsLight.h"

HKEY SettingsLight::moGetProductKey()
{
    bool create = true;
    if (!moUserKey.mhGetKey())
        moUserKey.mlOpenKey(HKEY_CURRENT_USER, kProductKey, KEY_READ | KEY_CREATE_SUB_KEY | KEY_SET_VALUE, &create);
    return moUserKey.mhGetKey();
}

HKEY SettingsLight::moGetMachineKey()
{
    if (!moMachineKey.mhGetKey())
        moMachineKey.mlOpenKey(HKEY_LOCAL_MACHINE, kProductKey, KEY_READ);
    return moMachineKey.mhGetKey();
}

bool SettingsLight::mbOpenVaultKey(const std::wstring& vaultName, Registry& key, const wchar_t* valueName, bool create,
                                   int flags)
{
    if (vaultName.empty() || !moGetProductKey() || !moGetMachineKey())
        return false;

    const REGSAM access = ((flags & kRead) ? KEY_READ : 0) | ((flags & kWrite) ? KEY_WRITE : 0);
    return key.mlOpenKey(moGetProductKey(), L"Vaults\\" + vaultName, access, &create) &&
           (!valueName || key.mbHasValue(valueName));
}

const std::wstring& SettingsLight::moGetVaultFolder(e_folder)
{
    if (moInstallFolder.empty() && moGetMachineKey())
        moMachineKey.mbGetString(L"Location", moInstallFolder);
    if (!moInstallFolder.empty() && !moInstallFolder.ends_with(L'\\'))
        moInstallFolder += L'\\';
    return moInstallFolder;
}
