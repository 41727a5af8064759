#include "tests/support/session/Machine.h"

#include "core/util/SettingsLight.h"
#include "tests/support/PrivateRegistry.h"

void gvEnterInstallFolders()
{
    gvSetRegistryText(HKEY_LOCAL_MACHINE, kProductKey, L"Location", goBuiltPath(LR"(programs\vault)"));
    gvSetRegistryText(HKEY_LOCAL_MACHINE, kCadSetupKey, L"Vextor Folder", goBuiltPath(LR"(programs\cad)"));
}

void gvEnterLauncher(const std::wstring& folder)
{
    gvSetRegistryText(HKEY_LOCAL_MACHINE, LR"(SOFTWARE\Orvellan\VXXConnectors\VXXDesktopLauncher)", L"Path", folder);
    for (const wchar_t* name : {L"SpaceURL", L"MyAppsURL", L"RegistryURL", L"Tenant"})
        gvSetRegistryText(HKEY_CURRENT_USER, kPlatformKey, name, std::wstring(L"my") + name);
}
