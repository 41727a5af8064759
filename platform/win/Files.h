#pragma once

#include <optional>
#include <string>
#include <string_view>

/// What follows the last separator of a path.
std::wstring goFileName(std::wstring_view path);

/// A path without its last component. A drive's root keeps its backslash.
std::wstring goParentFolder(std::wstring_view path);

/// What follows the last "." of a path's file name: empty when the name has none, whatever dots its folders have.
std::wstring goExtension(std::wstring_view path);

/// Folder and name with exactly one backslash between them.
std::wstring goJoinPath(std::wstring_view folder, std::wstring_view name);

/// The full path as the file system reads it: without "." and "..", with single backslashes, and never cut short.
std::wstring goCanonicalPath(const std::wstring& path);

/// Whether every program can open a path of this length.
bool gbFitsPathLimit(std::wstring_view path);

/// Creates the missing folders of a path. True when the last one was created, so false when it was there already.
bool gbCreateFolderPath(const std::wstring& path);

/// True for a file, false for a folder.
bool gbFileExists(const std::wstring& path);

/// Deletes a file, even a read-only one. False when it is still there.
bool gbDeleteFile(const std::wstring& path);

/// The file's bytes; nothing when it cannot be read.
std::optional<std::string> goReadFile(const std::wstring& path);
