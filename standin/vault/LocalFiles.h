#pragma once

// The vault's work in its local folder. Failures are raised with the vault's codes.

#include <string>
#include <string_view>
#include <vector>

namespace standin
{
bool gbIsRelativePath(const std::wstring& path);

/// The paths of the files and folders directly in a folder, sorted.
std::vector<std::wstring> goListFolder(const std::wstring& folder);

void gvCreateLocalFolder(const std::wstring& path);

/// Also over a read-only file.
void gvWriteLocalFile(const std::wstring& path, std::string_view content);

/// Returns only when the content is on the disk, not merely handed to the system.
void gvWriteLocalFileThrough(const std::wstring& path, std::string_view content);

void gvSetReadOnly(const std::wstring& path, bool readOnly);
} // namespace standin
