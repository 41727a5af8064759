#pragma once

// The vault's work in its local folder. Failures are raised with the vault's codes, and with a description that names
// the path when a person has to act on it.

#include "platform/win/Handles.h"
#include "standin/machine/Links.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace standin
{
bool gbIsRelativePath(const std::wstring& path);

/// Whether Windows takes the name for a file or folder: not empty, without a separator, a character that it refuses or
/// a trailing dot or space, and not one of its devices.
bool gbIsWindowsName(std::wstring_view name);

/// Why the calling thread's last call of Windows failed, in Windows's words.
std::wstring goLastErrorText();

/// The paths of the files and folders directly in a folder, sorted.
std::vector<std::wstring> goListFolder(const std::wstring& folder);

/// What a path in a folder is, as the vault may take it.
enum class LocalKind
{
    Unreadable, ///< missing, or neither a file nor a folder that can be looked at
    File,
    Folder,
    Link ///< a symbolic link, a junction or another reparse point, or a path that leads through one
};

/// Tells the links below one folder. Wine shows a symbolic link to a file as that file, with nothing that marks it, so
/// a path also counts as a link when the system's own name for what it opens is not the folder's followed by the rest
/// of the path.
class LinkFinder
{
public:
    LinkFinder() = default;
    explicit LinkFinder(const std::wstring& root);

    /// Looks only at the part of the path that exists, and only below the root.
    LocalKind mlKindOf(const std::wstring& path) const;
    /// Raises E_ZVR_PERMISSION_DENIED, naming the path, for one that is a link or leads through one.
    void mvRequireNoLink(const std::wstring& path) const;

private:
    std::wstring moRoot;
    std::wstring moRootName;
};

void gvCreateLocalFolder(const std::wstring& path);

/// Also over a read-only file.
void gvWriteLocalFile(const std::wstring& path, std::string_view content);

/// Returns only when the content is on the disk, not merely handed to the system.
void gvWriteLocalFileThrough(const std::wstring& path, std::string_view content);

void gvSetReadOnly(const std::wstring& path, bool readOnly);

/// Keeps every other holder out of a folder while it lives, through a lock on a file in the folder. The lock is the
/// system's, so that it goes with the process that held it, however that ends.
class FolderHold
{
public:
    FolderHold() = default;
    /// Raises, with a description that names the folder, when another holds it or the lock file cannot be opened.
    FolderHold(const std::wstring& folder, const std::wstring& lockPath);

    /// Lets go, and takes the lock file away again when this hold made it, so that a start that came to nothing leaves
    /// the folder as it was.
    void mvAbandon();

private:
    UniqueHandle moFile;
    std::wstring moLockPath;
    bool mbMadeFile = false;
};
} // namespace standin
