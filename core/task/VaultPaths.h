#pragma once

#include <string>
#include <string_view>

struct IZvrVault5;

/// Stands for the vault's root in stored paths, since the root differs from machine to machine.
inline constexpr std::wstring_view kVaultPathPlaceholder = L"<VaultPath>";

/// The vault's root folder without trailing backslashes, whichever way the host reports it. A failure is raised.
std::wstring goGetVaultRoot(IZvrVault5* vault);

/// Whether the path is the root that goGetVaultRoot gave, or lies below it. C:\VaultB is not under C:\Vault.
bool gbIsUnderRoot(std::wstring_view path, std::wstring_view root);

/// The text with the root in place of every "<VaultPath>".
std::wstring goExpandVaultPath(std::wstring text, std::wstring_view root);
