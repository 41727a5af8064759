#pragma once

// The vault's work in its local folder. Failures are raised with the vault's codes, and with a description that names
// the path when a person has to act on it.

#include "platform/win/Handles.h"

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

/// True for a folder, false for a file; nothing for a path that is neither or cannot be looked at.
std::optional<bool> goIsFolder(const std::wstring& path);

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
