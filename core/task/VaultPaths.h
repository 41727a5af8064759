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

/// Which links a spelling follows.
enum e_linkPolicy : long
{
    kFollowLinks,       ///< Every link on the way.
    kFollowFolderLinks, ///< Those of the folders on the way, but not one at the path's own name.
    kKeepLinks          ///< None: each name stays as its folder lists it.
};

/// The one spelling under which the vault knows the file that a path names, however the path is written: full,
/// without a "\\?\" or "\\.\" prefix, with long names, links followed and the disk's own letter case, and below the
/// root as the host spells the root. Nothing for a device or volume path, which names no file of a drive or a share and
/// so no vault file.
std::optional<std::wstring> goVaultSpelling(const std::wstring& path, std::wstring_view root,
                                            e_linkPolicy links = kFollowLinks);

/// Whether the path's own name, rather than a folder on its way, is a link: a reparse point, or a name that opens a
/// file elsewhere than in its folder. False for a path that is not there, or names no file of a drive or a share.
bool gbEndsInLink(const std::wstring& path);
