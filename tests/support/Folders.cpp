#include "tests/support/Folders.h"

#include "platform/com/ComError.h"
#include "platform/win/Files.h"
#include "platform/win/Module.h"
#include "platform/win/Text.h"
#include "standin/machine/Programs.h"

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

// Wine's name of a path on its host system; empty elsewhere.
std::wstring goHostSystemPath(const std::wstring& path)
{
    using GetUnixFileName = char*(CDECL*)(const wchar_t*);
    const auto getName = reinterpret_cast<GetUnixFileName>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32"), "wine_get_unix_file_name")));
    char* name = getName ? getName(path.c_str()) : nullptr;
    if (!name)
        return {};
    std::wstring text = goFromBytes(name, CP_UTF8);
    HeapFree(GetProcessHeap(), 0, name);
    return text;
}

// Runs a program of Wine's host system. Wine gives no handle of such a process that can be waited on, so the caller
// waits until its work shows.
template <class Done>
void gvRunHostProgram(const std::wstring& path, const std::wstring& arguments, Done done)
{
    constexpr int kTries = 500;
    constexpr DWORD kPause = 10;
    if (FAILED(glGuard([&] { goStartProgram(path, arguments); })))
        return;
    for (int attempt = 0; attempt < kTries && !done(); ++attempt)
        Sleep(kPause);
}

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
    const std::wstring hostLink = goHostSystemPath(moLink);
    const std::wstring hostTarget = goHostSystemPath(target);
    if (!hostLink.empty() && !hostTarget.empty())
        gvRunHostProgram(LR"(Z:\bin\ln)", goFormat(LR"(-s -- "%s" "%s")", hostTarget.c_str(), hostLink.c_str()),
                         [&] { return mbExists(); });
}

FolderLink::~FolderLink()
{
    // Wine takes the link for its folder, and neither removes it.
    if (mbExists() && !RemoveDirectoryW(moLink.c_str()))
    {
        const std::wstring hostLink = goHostSystemPath(moLink);
        if (!hostLink.empty())
            gvRunHostProgram(LR"(Z:\bin\rm)", goFormat(LR"(-f -- "%s")", hostLink.c_str()),
                             [&] { return !mbExists(); });
    }
}

bool FolderLink::mbExists() const
{
    return gbIsLink(moLink);
}
