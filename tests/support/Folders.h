#pragma once

#include <string>
#include <string_view>

/// The full path of something below the build folder.
std::wstring goBuiltPath(std::wstring_view relativePath);

/// A new empty folder, removed with all that is in it at the end of its scope.
class TempFolder
{
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::wstring& moPath() const { return moRoot; }
    std::wstring moPath(std::wstring_view relativePath) const;

    /// Writes a file, with any folders that it needs, and returns its full path.
    std::wstring moWrite(std::wstring_view relativePath, std::string_view bytes) const;

private:
    std::wstring moRoot;
};

/// A symbolic link to a folder, removed at the end of its scope. Where Windows' own call makes none, as under Wine, the
/// system's ln makes it, for Wine shows a link of the file system as one of Windows.
class FolderLink
{
public:
    FolderLink(std::wstring link, const std::wstring& target);
    FolderLink(const FolderLink&) = delete;
    FolderLink& operator=(const FolderLink&) = delete;
    ~FolderLink();

    /// False where no link could be made.
    bool mbExists() const;

private:
    std::wstring moLink;
};
