#include "standin/machine/Links.h"

#include "platform/win/Files.h"
#include "platform/win/Handles.h"
#include "platform/win/Text.h"

#include <winternl.h>

#include <vector>

namespace
{
constexpr wchar_t kLongPathPrefix[] = LR"(\\?\)";
// Room for the longest name that the system gives an object, in bytes.
constexpr ULONG kLongestSystemName = 0x10000;
} // namespace

std::wstring goLongPathForm(const std::wstring& path)
{
    if (gbFitsPathLimit(path) || path.starts_with(kLongPathPrefix))
        return path;
    // The system takes a path of this form as it stands, so "." and ".." must be gone from it first.
    const std::wstring full = goCanonicalPath(path);
    if (full.starts_with(LR"(\\)"))
        return std::wstring(kLongPathPrefix) + L"UNC" + full.substr(1);
    return kLongPathPrefix + full;
}

std::optional<std::wstring> goSystemName(const std::wstring& path)
{
    const UniqueHandle opened = goOwnFile(CreateFileW(goLongPathForm(path).c_str(), FILE_READ_ATTRIBUTES,
                                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!opened)
        return std::nullopt;
    std::vector<OBJECT_NAME_INFORMATION> buffer(kLongestSystemName / sizeof(OBJECT_NAME_INFORMATION) + 1);
    ULONG size = 0;
    if (NtQueryObject(opened.get(), ObjectNameInformation, buffer.data(),
                      static_cast<ULONG>(buffer.size() * sizeof(OBJECT_NAME_INFORMATION)), &size) != 0)
        return std::nullopt;
    const UNICODE_STRING& name = buffer.front().Name;
    return std::wstring(name.Buffer, name.Length / sizeof(wchar_t));
}

bool gbIsLinkedName(const std::wstring& path)
{
    const DWORD attributes = GetFileAttributesW(goLongPathForm(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return false;
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0)
        return true;
    const std::optional<std::wstring> name = goSystemName(path);
    const std::optional<std::wstring> folder = goSystemName(goParentFolder(path));
    return !name || !folder || !gbEqualNoCase(*name, goJoinPath(*folder, goFileName(path)));
}
