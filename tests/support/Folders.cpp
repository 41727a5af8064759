#include "tests/support/Folders.h"

#include "tests/support/UnixFiles.h"

#include "platform/win/Files.h"
#include "platform/win/Module.h"
#include "platform/win/Text.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

std::wstring goBuiltPath(std::wstring_view relativePath)
{
    return goJoinPath(goParentFolder(goParentFolder(goModulePath(nullptr))), relativePath);
}

TempFolder::TempFolder()
{
    for (int attempt = 0; moRoot.empty() || !fs::create_directory(moRoot); ++attempt)
        moRoot = goJoinPath(fs::temp_directory_path().native(), goFormat(L"vx%lu-%d", GetCurrentProcessId(), attempt));
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    // A vault keeps its checked-in files read-only.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(moRoot, ignored))
        SetFileAttributesW(entry.path().c_str(), FILE_ATTRIBUTE_NORMAL);
    fs::remove_all(moRoot, ignored);
}

std::wstring TempFolder::moPath(std::wstring_view relativePath) const
{
    return goJoinPath(moRoot, relativePath);
}

std::wstring TempFolder::moWrite(std::wstring_view relativePath, std::string_view bytes) const
{
    const fs::path path = moPath(relativePath);
    fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    file.exceptions(std::ios::failbit | std::ios::badbit);
    file << bytes;
    return path.native();
}

namespace
{
constexpr DWORD kLinkAttributes = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT;

bool gbIsLink(const std::wstring& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & kLinkAttributes) == kLinkAttributes;
}
} // namespace

FolderLink::FolderLink(std::wstring link, const std::wstring& target) : moLink(std::move(link))
{
    if (CreateSymbolicLinkW(moLink.c_str(), target.c_str(), SYMBOLIC_LINK_FLAG_DIRECTORY) && mbExists())
        return;
    gvRunUnix(L"ln -s -- '" + goUnixPath(target) + L"' '" + goUnixPath(moLink) + L"'");
}

FolderLink::~FolderLink()
{
    // Wine takes the link for its folder, and neither removes it.
    if (mbExists() && !RemoveDirectoryW(moLink.c_str()))
        gvRunUnix(L"rm -f -- '" + goUnixPath(moLink) + L"'");
}

bool FolderLink::mbExists() const
{
    return gbIsLink(moLink);
}
