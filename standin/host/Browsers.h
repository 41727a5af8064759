#pragma once

#include "standin/vault/Vault.h"

namespace standin
{
/// From now on the vault's file browser and folder browser are windows in which a person chooses.
void gvShowBrowsersFor(Vault& vault);
} // namespace standin
