#pragma once

#include "standin/vault/Vault.h"

namespace standin
{
/// The object through which a file's card is read.
ComPtr<IUnknown> goMakeFileData(Vault& vault, const File& file);
} // namespace standin
