#include "standin/vault/LocalFiles.h"

#include "platform/com/ComError.h"
#include "platform/win/Files.h"
#include "platform/win/Text.h"
#include "standin/vault/Errors.h"

#include <shlwapi.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace standin
{
namespace
{
// A hold is a lock on the first byte, which need not exist.
constexpr DWORD kHeldBytes = 1;

constexpr std::wstring_view kRefusedCharacters = L"\"<>|*?:/\\";
constexpr std::array<std::wstring_view, 4> kDevices = {L"CON", L"PRN", L"AUX", L"NUL"};
constexpr std::array<std::wstring_view, 2> kNumberedDevices = {L"COM", L"LPT"};

// A device's name stays the device's with any extension after it.
bool gbIsDeviceName(std::wstring_view name)
{
    const std::wstring stem = goToUpper(name.substr(0, name.find(L'.')));
    if (std::ranges::find(kDevices, stem) != kDevices.end())
        return true;
    return stem.size() == 4 && stem[3] >= L'1' && stem[3] <= L'9' &&
           std::ranges::find(kNumberedDevices, std::wstring_view(stem).substr(0, 3)) != kNumberedDevices.end();
}

[[noreturn]] void gvRefuseWrite(HRESULT code, const std::wstring& what, const std::wstring& path)
{
    gvThrowComError(code, what + L" " + path + L" cannot be written: " + goLastErrorText());
}
} // namespace

bool gbIsRelativePath(const std::wstring& path)
{
    return PathIsRelativeW(path.c_str()) != FALSE;
}

bool gbIsWindowsName(std::wstring_view name)
{
    if (name.empty() || name == L"." || name == L".." || name.back() == L'.' || name.back() == L' ')
        return false;
    const bool refused = std::ranges::any_of(name, [](wchar_t character) {
        return character < L' ' || kRefusedCharacters.find(character) != std::wstring_view::npos;
    });
    return !refused && !gbIsDeviceName(name);
}

std::wstring goLastErrorText()
{
    const DWORD error = GetLastError();
    wchar_t text[512] = {};
    FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0, text,
                   static_cast<DWORD>(std::size(text)), nullptr);
    const std::wstring said = goTrim(text);
    return said.empty() ? goFormat(L"Windows error %lu.", error) : said;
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

std::optional<bool> goIsFolder(const std::wstring& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return std::nullopt;
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

void gvCreateLocalFolder(const std::wstring& path)
{
    std::error_code error;
    fs::create_directories(path, error);
    if (error)
        gvThrowComError(E_ZVR_COULD_NOT_CREATE_LOCAL_FOLDER,
                        L"The folder " + path + L" cannot be created: " + goFromBytes(error.message(), CP_ACP));
}

void gvWriteLocalFile(const std::wstring& path, std::string_view content)
{
    gvCreateLocalFolder(goParentFolder(path));
    gvSetReadOnly(path, false);
    std::ofstream file(fs::path(path), std::ios::binary);
    file << content << std::flush;
    if (!file.good())
        gvThrowComError(E_ZVR_IO_ERROR, L"The local file " + path + L" cannot be written.");
}

void gvWriteLocalFileThrough(const std::wstring& path, std::string_view content)
{
    const UniqueHandle file =
        goOwnFile(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file)
        gvRefuseWrite(E_ZVR_IO_ERROR, L"The local file", path);
    DWORD written = 0;
    if (!WriteFile(file.get(), content.data(), static_cast<DWORD>(content.size()), &written, nullptr) ||
        written != content.size() || !FlushFileBuffers(file.get()))
        gvRefuseWrite(E_ZVR_IO_ERROR, L"The local file", path);
}

void gvSetReadOnly(const std::wstring& path, bool readOnly)
{
    SetFileAttributesW(path.c_str(), readOnly ? FILE_ATTRIBUTE_READONLY : FILE_ATTRIBUTE_NORMAL);
}

FolderHold::FolderHold(const std::wstring& folder, const std::wstring& lockPath) : moLockPath(lockPath)
{
    // Not shared for deleting: a hold that gives up its file cannot take it from one that has it open.
    moFile = goOwnFile(CreateFileW(lockPath.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                   nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_HIDDEN, nullptr));
    if (!moFile)
        gvRefuseWrite(E_ZVR_IO_ERROR, L"The vault's folder", folder + L" (its lock file " + lockPath + L")");
    mbMadeFile = GetLastError() != ERROR_ALREADY_EXISTS;

    OVERLAPPED start{};
    if (!LockFileEx(moFile.get(), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, kHeldBytes, 0, &start))
    {
        const HRESULT refusal = glLastError();
        moFile.reset();
        gvThrowComError(refusal, L"The vault in " + folder +
                                     L" is in use by another run, which holds it until it ends. Run again then.");
    }
}

void FolderHold::mvAbandon()
{
    moFile.reset();
    if (mbMadeFile)
        DeleteFileW(moLockPath.c_str());
}
} // namespace standin
