#include "tests/support/Folders.h"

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
