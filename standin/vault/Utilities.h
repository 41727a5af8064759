#pragma once

// The batch utilities that the vault's utility factory hands out.

#include "standin/vault/Vault.h"

namespace standin
{
ComPtr<IUnknown> goMakeBatchUpdate(Vault& vault);
ComPtr<IUnknown> goMakeBatchUnlock(Vault& vault);
ComPtr<IUnknown> goMakeAddReferences(Vault& vault);
ComPtr<IUnknown> goMakeBatchGet(Vault& vault);
ComPtr<IUnknown> goMakeBatchListing(Vault& vault);
ComPtr<IUnknown> goMakeBatchAdd(Vault& vault);
} // namespace standin
