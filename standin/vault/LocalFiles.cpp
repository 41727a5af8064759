#include "standin/vault/LocalFiles.h"

#include "platform/com/ComError.h"
#include "platform/win/Files.h"
#include "platform/win/Text.h"
#include "standin/machine/Links.h"
#include "standin/vault/Errors.h"

#include <shlwapi.h>

#include <algorithm>
#include <array>

namespace standin
{
namespace
{
// A hold is a lock on the first byte, which need not exist.
constexpr DWORD kHeldBytes = 1;

constexpr std::wstring_view kRefusedCharacters = L"\"<>|*?:/\\";
constexpr std::array<std::wstring_view, 4> kDevices = {L"CON", L"PRN", L"AUX", L"NUL"};
constexpr std::array<std::wstring_view, 2> kNumberedDevices = {L"COM", L"LPT"};
using UniqueFind = Unique<HANDLE, &FindClose>;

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

DWORD glAttributes(const std::wstring& path)
{
    return GetFileAttributesW(goLongPathForm(path).c_str());
}

// A link that leads nowhere is not shown under Wine, and a file made over it would be made where it leads: a name
// that shows nothing is only ever made anew.
void gvWriteBytes(const std::wstring& path, std::string_view content, bool through)
{
    const DWORD disposition = glAttributes(path) == INVALID_FILE_ATTRIBUTES ? CREATE_NEW : TRUNCATE_EXISTING;
    const UniqueHandle file = goOwnFile(CreateFileW(goLongPathForm(path).c_str(), GENERIC_WRITE, 0, nullptr,
                                                    disposition, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file)
        gvRefuseWrite(E_ZVR_IO_ERROR, L"The local file", path);
    DWORD written = 0;
    if (!WriteFile(file.get(), content.data(), static_cast<DWORD>(content.size()), &written, nullptr) ||
        written != content.size() || (through && !FlushFileBuffers(file.get())))
        gvRefuseWrite(E_ZVR_IO_ERROR, L"The local file", path);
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

// Listed by the system itself, which takes a folder at any depth.
std::vector<std::wstring> goListFolder(const std::wstring& folder)
{
    WIN32_FIND_DATAW found{};
    const UniqueFind search(FindFirstFileExW(goLongPathForm(goJoinPath(folder, L"*")).c_str(), FindExInfoBasic, &found,
                                             FindExSearchNameMatch, nullptr, 0));
    gvRequire(search.get() != INVALID_HANDLE_VALUE, E_ZVR_FOLDER_NOT_FOUND);
    std::vector<std::wstring> paths;
    do
    {
        const std::wstring_view name = found.cFileName;
        if (name != L"." && name != L"..")
            paths.push_back(goJoinPath(folder, name));
    } while (FindNextFileW(search.get(), &found));
    std::ranges::sort(paths);
    return paths;
}

LinkFinder::LinkFinder(const std::wstring& root) : moRoot(root)
{
    const std::optional<std::wstring> name = goSystemName(root);
    if (!name)
        gvThrowComError(E_ZVR_FOLDER_NOT_FOUND,
                        L"The vault's folder " + root + L" cannot be opened: " + goLastErrorText());
    moRootName = goTrimRight(*name, L"\\");
}

LocalKind LinkFinder::mlKindOf(const std::wstring& given) const
{
    // The system's name is a plain one, without "." or "..", doubled separators or one at the end.
    const std::wstring path = goTrimRight(goCanonicalPath(given), L"\\");
    std::optional<LocalKind> kind; // of the path itself, once it is seen to be there
    bool named = false;            // only the deepest part that is there needs its name compared
    for (std::wstring part = path; gbStartsWithNoCase(part, moRoot + L'\\'); part = goParentFolder(part))
    {
        const DWORD attributes = glAttributes(part);
        const bool isPath = part.size() == path.size();
        if (attributes == INVALID_FILE_ATTRIBUTES)
            continue;
        if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0)
            return LocalKind::Link;
        if (!named)
        {
            const std::optional<std::wstring> name = goSystemName(part);
            if (!name)
                return LocalKind::Unreadable;
            if (!gbEqualNoCase(*name, moRootName + part.substr(moRoot.size())))
                return LocalKind::Link;
            named = true;
        }
        if (isPath)
            kind = (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? LocalKind::Folder : LocalKind::File;
    }
    return kind.value_or(LocalKind::Unreadable);
}

void LinkFinder::mvRequireNoLink(const std::wstring& path) const
{
    if (mlKindOf(path) == LocalKind::Link)
        gvThrowComError(E_ZVR_PERMISSION_DENIED, L"The local path " + path +
                                                     L" is or leads through a symbolic link or another reparse point, "
                                                     L"which the vault does not follow.");
}

void gvCreateLocalFolder(const std::wstring& path)
{
    const DWORD attributes = glAttributes(path);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return;
    const std::wstring parent = goParentFolder(path);
    if (!parent.empty() && parent.size() < path.size())
        gvCreateLocalFolder(parent);
    if (!CreateDirectoryW(goLongPathForm(path).c_str(), nullptr))
        gvThrowComError(E_ZVR_COULD_NOT_CREATE_LOCAL_FOLDER,
                        L"The folder " + path + L" cannot be created: " + goLastErrorText());
}

void gvWriteLocalFile(const std::wstring& path, std::string_view content)
{
    gvCreateLocalFolder(goParentFolder(path));
    gvSetReadOnly(path, false);
    gvWriteBytes(path, content, false);
}

void gvWriteLocalFileThrough(const std::wstring& path, std::string_view content)
{
    gvWriteBytes(path, content, true);
}

void gvSetReadOnly(const std::wstring& path, bool readOnly)
{
    SetFileAttributesW(goLongPathForm(path).c_str(), readOnly ? FILE_ATTRIBUTE_READONLY : FILE_ATTRIBUTE_NORMAL);
}

FolderHold::FolderHold(const std::wstring& folder, const std::wstring& lockPath) : moLockPath(lockPath)
{
    // Not shared for deleting: a hold that gives up its file cannot take it from one that has it open.
    moFile = goOwnFile(CreateFileW(goLongPathForm(lockPath).c_str(), GENERIC_READ | GENERIC_WRITE,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_HIDDEN,
                                   nullptr));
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
        DeleteFileW(goLongPathForm(moLockPath).c_str());
}
} // namespace standin
