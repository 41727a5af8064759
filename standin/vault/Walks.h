#pragma once

#include "platform/sdk/Vault.h"
#include "standin/vault/Vault.h"

namespace standin
{
/// A position at the first of these ids. Later changes to the vault do not disturb the walk.
ComPtr<IZvrPos> goMakePosition(Vault& vault, std::vector<long> ids);

/// The id at a position, which moves on. Refused behind the last.
long glTakeNext(IZvrPos* position);

ComPtr<IZvrStringList> goMakeStringList(Vault& vault, std::vector<std::wstring> texts);
} // namespace standin
