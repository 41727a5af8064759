#pragma once

#include "core/util/Registry.h"

#include <string>

// Both exist under the current user and under the machine.
inline constexpr wchar_t kProductKey[] = LR"(Software\Vextor\Applications\Halvern Ventrel)";
inline constexpr wchar_t kAddInKey[] = LR"(Software\Vextor\Applications\Halvern Ventrel\VXTaskAddIn)";

/// The vault product's own settings. Made where it is needed; it keeps its keys open until it is destroyed.
class SettingsLight
{
public:
    enum e_vaultKeyFlag
    {
        kVaultsOnly = 0x2,
        kRead = 0x100,
        kWrite = 0x200
    };

    enum e_folder
    {
        kInstallFolder = 5
    };

    virtual ~SettingsLight() = default;

    /// The current user's product key, created when missing; null when it cannot be.
    HKEY moGetProductKey();

    /// The machine's product key; null when the product is not installed.
    HKEY moGetMachineKey();

    /// Opens the current user's key of a vault. With a value name, that value must exist too.
    bool mbOpenVaultKey(const std::wstring& vaultName, Registry& key, const wchar_t* valueName, bool create, int flags);

    /// A folder of the product with its final backslash; empty when it is not known.
    const std::wstring& moGetVaultFolder(e_folder folder);

private:
    Registry moUserKey;
    Registry moMachineKey;
    std::wstring moInstallFolder;
};
