#pragma once

// The COM objects through which an add-in reaches a vault and its tasks. They keep no state of their own.

#include "standin/vault/Task.h"
#include "standin/vault/Vault.h"

namespace standin
{
ComPtr<IZvrVault5> goMakeVaultObject(Vault& vault);
ComPtr<IZvrFolder> goMakeFolderObject(Vault& vault, long folderId);
ComPtr<IZvrFile> goMakeFileObject(Vault& vault, long fileId);
ComPtr<IZvrTaskConfig> goMakeTaskConfig(Vault& vault, Task& task);
ComPtr<IZvrTaskInstance> goMakeTaskInstance(Vault& vault, Task& task);

/// How many of the stand-in's COM objects exist in this process.
long glCountLiveObjects();
} // namespace standin
