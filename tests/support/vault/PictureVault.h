#pragma once

#include "standin/vault/Objects.h"

#include <filesystem>

/// A vault for pictures that show its root, which therefore is the same every time.
class PictureVault
{
public:
    ~PictureVault()
    {
        while (!moVault.moFiles().empty())
            moVault.mvRemoveFile(moVault.moFiles().begin()->second, true);
        RemoveDirectoryW(kRoot);
    }

    standin::Vault& moState() { return moVault; }
    IZvrVault5* moObject() const { return moVaultObject; }

private:
    static constexpr wchar_t kRoot[] = L"C:\\Vault";

    bool mbCreated = std::filesystem::create_directory(kRoot);
    standin::Vault moVault{kRoot};
    ComPtr<IZvrVault5> moVaultObject = standin::goMakeVaultObject(moVault);
};
