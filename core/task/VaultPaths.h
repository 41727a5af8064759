#pragma once

#include <optional>
#include <string>
#include <string_view>

struct IZvrVault5;

/// Stands for the vault's root in stored paths, since the root differs from machine to machine.
inline constexpr std::wstring_view kVaultPathPlaceholder = L"<VaultPath>";

/// The vault's root folder as the host reports it, a trailing backslash and all: "<VaultPath>" stands for this very
/// text, so that a path that was collapsed on one page expands to the same path everywhere. A failure is raised.
std::wstring goGetVaultRoot(IZvrVault5* vault);

/// The root without the separators that it may end in. A path below the root goes on from here with a separator.
std::wstring_view goRootFolder(std::wstring_view root);

/// Whether the path is the root or lies below it, whether the root ends in a separator or not. C:\VaultB is not under
/// C:\Vault.
bool gbIsUnderRoot(std::wstring_view path, std::wstring_view root);

/// The text with the root in place of every "<VaultPath>".
std::wstring goExpandVaultPath(std::wstring text, std::wstring_view root);

/// Whether a path begins with its drive or its share, and so names the same file in every process: a relative one
/// would be taken from whichever folder a process works in.
bool gbIsFullPath(std::wstring_view path);

/// The one spelling under which the vault knows the file that a path names, however the path is written: full,
/// without a "\\?\" or "\\.\" prefix, with long names, links followed and the disk's own letter case, and below the
/// root as the host spells the root. With `followLinks` false, a link stays as it is written. Nothing for a device or
/// volume path, which names no file of a drive or a share and so no vault file.
std::optional<std::wstring> goVaultSpelling(const std::wstring& path, std::wstring_view root, bool followLinks = true);
