#include "standin/vault/LocalFiles.h"

#include "platform/win/Files.h"
#include "platform/win/Handles.h"
#include "standin/vault/Errors.h"

#include <shlwapi.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace standin
{
bool gbIsRelativePath(const std::wstring& path)
{
    return PathIsRelativeW(path.c_str()) != FALSE;
}

std::vector<std::wstring> goListFolder(const std::wstring& folder)
{
    std::error_code error;
    std::vector<std::wstring> paths;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
        paths.push_back(entry.path().native());
    gvRequire(!error, E_ZVR_FOLDER_NOT_FOUND);
    std::ranges::sort(paths);
    return paths;
}

void gvCreateLocalFolder(const std::wstring& path)
{
    std::error_code error;
    fs::create_directories(path, error);
    gvRequire(!error, E_ZVR_COULD_NOT_CREATE_LOCAL_FOLDER);
}

void gvWriteLocalFile(const std::wstring& path, std::string_view content)
{
    gvCreateLocalFolder(goParentFolder(path));
    gvSetReadOnly(path, false);
    std::ofstream file(fs::path(path), std::ios::binary);
    file << content << std::flush;
    gvRequire(file.good(), E_ZVR_IO_ERROR);
}

void gvWriteLocalFileThrough(const std::wstring& path, std::string_view content)
{
    const UniqueHandle file =
        goOwnFile(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    gvRequire(file != nullptr, E_ZVR_IO_ERROR);
    DWORD written = 0;
    gvRequire(WriteFile(file.get(), content.data(), static_cast<DWORD>(content.size()), &written, nullptr) != FALSE &&
                  written == content.size() && FlushFileBuffers(file.get()) != FALSE,
              E_ZVR_IO_ERROR);
}

void gvSetReadOnly(const std::wstring& path, bool readOnly)
{
    SetFileAttributesW(path.c_str(), readOnly ? FILE_ATTRIBUTE_READONLY : FILE_ATTRIBUTE_NORMAL);
}
} // namespace standin
