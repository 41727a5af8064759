#include "platform/win/Files.h"

#include "platform/win/Handles.h"
#include "platform/win/Text.h"

#include <algorithm>

namespace
{
constexpr std::wstring_view kSeparators = L"\\/";
}

std::wstring goFileName(std::wstring_view path)
{
    return std::wstring(path.substr(path.find_last_of(kSeparators) + 1));
}

std::wstring goParentFolder(std::wstring_view path)
{
    const size_t separator = path.find_last_of(kSeparators);
    if (separator == std::wstring_view::npos)
        return {};
    const bool isRoot = separator == 0 || (separator == 2 && path[1] == L':');
    return std::wstring(path.substr(0, isRoot ? separator + 1 : separator));
}

std::wstring goExtension(std::wstring_view path)
{
    const std::wstring_view name = path.substr(path.find_last_of(kSeparators) + 1);
    const size_t dot = name.rfind(L'.');
    return dot == std::wstring_view::npos ? std::wstring() : std::wstring(name.substr(dot + 1));
}

std::wstring goJoinPath(std::wstring_view folder, std::wstring_view name)
{
    name.remove_prefix(std::min(name.find_first_not_of(kSeparators), name.size()));
    return goTrimRight(folder, kSeparators).append(L"\\").append(name);
}

std::wstring goCanonicalPath(const std::wstring& path)
{
    std::wstring full(GetFullPathNameW(path.c_str(), 0, nullptr, nullptr), L'\0');
    const DWORD length = GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    return length > 0 && length < full.size() ? full.substr(0, length) : path;
}

bool gbFitsPathLimit(std::wstring_view path)
{
    return path.size() < MAX_PATH;
}

bool gbCreateFolderPath(const std::wstring& path)
{
    for (size_t end = 1; end < path.size(); ++end)
    {
        if (kSeparators.find(path[end]) != std::wstring_view::npos && path[end - 1] != L':')
            CreateDirectoryW(path.substr(0, end).c_str(), nullptr);
    }
    return CreateDirectoryW(path.c_str(), nullptr);
}

bool gbFileExists(const std::wstring& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool gbDeleteFile(const std::wstring& path)
{
    if (!gbFileExists(path))
        return true;
    SetFileAttributesW(path.c_str(), GetFileAttributesW(path.c_str()) & ~FILE_ATTRIBUTE_READONLY);
    return DeleteFileW(path.c_str());
}

std::optional<std::string> goReadFile(const std::wstring& path)
{
    const UniqueHandle file = goOwnFile(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    const DWORD size = file ? GetFileSize(file.get(), nullptr) : INVALID_FILE_SIZE;
    if (size == INVALID_FILE_SIZE)
        return std::nullopt;

    std::string bytes(size, '\0');
    DWORD read = 0;
    if (!ReadFile(file.get(), bytes.data(), size, &read, nullptr))
        return std::nullopt;
    bytes.resize(read);
    return bytes;
}
