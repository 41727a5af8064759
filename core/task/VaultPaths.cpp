#include "core/task/VaultPaths.h"

#include "platform/com/ComError.h"
#include "platform/com/Variant.h"
#include "platform/sdk/Vault.h"
#include "platform/win/Files.h"
#include "platform/win/Handles.h"
#include "platform/win/Text.h"

#include <cwctype>

namespace
{
constexpr std::wstring_view kSeparators = L"\\/";
constexpr std::wstring_view kUncRoot = LR"(\\)";
constexpr std::wstring_view kVerbatimPrefix = LR"(\\?\)";
constexpr std::wstring_view kVerbatimUncPrefix = LR"(\\?\UNC\)";

bool gbIsSeparator(wchar_t character)
{
    return kSeparators.find(character) != std::wstring_view::npos;
}

bool gbBeginsWithDrive(std::wstring_view path)
{
    return path.size() >= 3 && iswalpha(path[0]) && path[1] == L':' && gbIsSeparator(path[2]);
}

// "\\?\", "\\.\" and the native "\??\" each open the file that follows them, past the rules of ordinary paths.
size_t glNamespacePrefixLength(std::wstring_view path)
{
    if (path.starts_with(LR"(\??\)"))
        return 4;
    const bool isPrefix = path.size() >= 4 && gbIsSeparator(path[0]) && gbIsSeparator(path[1]) &&
                          (path[2] == L'?' || path[2] == L'.') && gbIsSeparator(path[3]);
    return isPrefix ? 4 : 0;
}

// The path as an ordinary one: a drive's or a share's. Nothing for a device, a volume or a pipe.
std::optional<std::wstring> goWithoutNamespace(const std::wstring& path)
{
    const size_t prefix = glNamespacePrefixLength(path);
    if (prefix == 0)
        return path;
    const std::wstring_view rest = std::wstring_view(path).substr(prefix);
    if (rest.size() > 4 && gbStartsWithNoCase(rest, L"UNC") && gbIsSeparator(rest[3]))
        return std::wstring(kUncRoot).append(rest.substr(4));
    if (gbBeginsWithDrive(rest))
        return std::wstring(rest);
    return std::nullopt;
}

// The length of what a path cannot lose and still name a place: "C:\", or "\\server\share".
size_t glPathRootLength(std::wstring_view path)
{
    if (gbBeginsWithDrive(path))
        return 3;
    if (path.size() < 2 || !gbIsSeparator(path[0]) || !gbIsSeparator(path[1]))
        return 0;
    const size_t server = path.find_first_of(kSeparators, 2);
    const size_t share = server == std::wstring_view::npos ? server : path.find_first_of(kSeparators, server + 1);
    return share == std::wstring_view::npos ? path.size() : share;
}

// Long paths pass only with the prefix that turns their checks off.
std::wstring goWithVerbatimPrefix(std::wstring_view path)
{
    if (path.starts_with(kUncRoot))
        return std::wstring(kVerbatimUncPrefix).append(path.substr(kUncRoot.size()));
    return std::wstring(kVerbatimPrefix).append(path);
}

std::wstring goWithoutVerbatimPrefix(std::wstring path)
{
    if (gbStartsWithNoCase(path, kVerbatimUncPrefix))
        return std::wstring(kUncRoot).append(std::wstring_view(path).substr(kVerbatimUncPrefix.size()));
    if (path.starts_with(kVerbatimPrefix))
        path.erase(0, kVerbatimPrefix.size());
    return path;
}

template <class Call>
std::optional<std::wstring> goAskForPath(Call call)
{
    std::wstring text(MAX_PATH, L'\0');
    for (DWORD length = call(text); length > 0; length = call(text))
    {
        if (length < text.size())
            return goWithoutVerbatimPrefix(text.substr(0, length));
        text.resize(length);
    }
    return std::nullopt;
}

using UniqueFind = Unique<HANDLE, &FindClose>;

std::wstring goAppendRest(std::wstring path, std::wstring_view rest)
{
    if (!rest.empty() && !path.empty() && !gbIsSeparator(path.back()) && !gbIsSeparator(rest.front()))
        path += L'\\';
    return path.append(rest);
}

// The path's last name as its folder lists it: the long one for a short one, in the case of the disk, and a link's own
// name, not that of where it leads. Nothing when the path does not exist, or ends in a pattern that a listing would
// match against other names.
std::optional<std::wstring> goListedName(const std::wstring& path)
{
    if (goFileName(path).find_first_of(L"*?") != std::wstring::npos)
        return std::nullopt;
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileW(goWithVerbatimPrefix(path).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return std::nullopt;
    const UniqueFind owner(search);
    return found.cFileName;
}

// Each name as its folder lists it. Nothing when a part of the path does not exist, or is a pattern.
std::optional<std::wstring> goLongNames(const std::wstring& path)
{
    const size_t rootLength = glPathRootLength(path);
    std::wstring named = path.substr(0, rootLength);
    for (const std::wstring& name : goSplit(std::wstring_view(path).substr(rootLength), kSeparators))
    {
        std::optional<std::wstring> listed = goListedName(goAppendRest(named, name));
        if (!listed)
            return std::nullopt;
        named = goAppendRest(std::move(named), *listed);
    }
    return named;
}

// The path that the file system opens for an existing file or folder: links followed.
std::optional<std::wstring> goFinalPath(const std::wstring& path)
{
    constexpr DWORD kAnySharing = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    const UniqueHandle file = goOwnFile(CreateFileW(goWithVerbatimPrefix(path).c_str(), 0, kAnySharing, nullptr,
                                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!file)
        return std::nullopt;
    const auto ask = [&](std::wstring& text) {
        return GetFinalPathNameByHandleW(file.get(), text.data(), static_cast<DWORD>(text.size()),
                                         FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    };
    // Not every system answers for a long path; the long names are then the next best.
    if (auto found = goAskForPath(ask))
        return found;
    return goLongNames(path).value_or(path);
}

// The disk's spelling of the longest part of the path that exists, and the rest as it is written: an output's file
// does not exist yet when it is recorded.
std::wstring goOnDisk(const std::wstring& full, e_linkPolicy links)
{
    // A longer path names no file, and the system would read it cut short, as another.
    constexpr size_t kLongestPath = 32767;
    if (full.size() > kLongestPath)
        return full;

    const size_t rootLength = glPathRootLength(full);
    if (links == kFollowFolderLinks)
    {
        // A drive's or a share's root has no name of its own to keep.
        const std::wstring folder = goParentFolder(full);
        if (folder.size() >= full.size() || folder.size() < rootLength)
            return goOnDisk(full, kFollowLinks);
        const std::wstring name = goListedName(full).value_or(full.substr(folder.size()));
        return goAppendRest(goOnDisk(folder, kFollowLinks), name);
    }

    std::wstring existing = full;
    std::wstring rest;
    while (!existing.empty() && existing.size() >= rootLength)
    {
        if (auto found = links == kFollowLinks ? goFinalPath(existing) : goLongNames(existing))
            return goAppendRest(std::move(*found), rest);
        std::wstring parent = goParentFolder(existing);
        if (parent.size() >= existing.size())
            break;
        rest = existing.substr(parent.size()) + rest;
        existing = std::move(parent);
    }
    return full;
}
} // namespace

std::wstring goGetVaultRoot(IZvrVault5* vault)
{
    if (!vault)
        gvThrowComError(E_POINTER);
    Bstr root;
    glCheck(vault->mlGetRootFolderPath(root.moOut()));
    return root.moText();
}

std::wstring_view goRootFolder(std::wstring_view root)
{
    return root.substr(0, root.find_last_not_of(L"\\/") + 1);
}

bool gbIsUnderRoot(std::wstring_view path, std::wstring_view root)
{
    const std::wstring_view folder = goRootFolder(root);
    if (folder.empty() || !gbStartsWithNoCase(path, folder))
        return false;
    const std::wstring_view rest = path.substr(folder.size());
    return rest.empty() || rest.starts_with(L'\\') || rest.starts_with(L'/');
}

std::wstring goExpandVaultPath(std::wstring text, std::wstring_view root)
{
    glReplaceAll(text, kVaultPathPlaceholder, root);
    return text;
}

bool gbIsFullPath(std::wstring_view path)
{
    const std::optional<std::wstring> plain = goWithoutNamespace(std::wstring(path));
    if (!plain || gbBeginsWithDrive(*plain))
        return plain.has_value();
    // A share needs its server's and its own name.
    const size_t rootLength = glPathRootLength(*plain);
    const size_t server = plain->find_first_of(kSeparators, 2);
    return rootLength > 2 && server != std::wstring::npos && server > 2 && rootLength > server + 1;
}

std::optional<std::wstring> goVaultSpelling(const std::wstring& path, std::wstring_view root, e_linkPolicy links)
{
    const std::optional<std::wstring> plain = goWithoutNamespace(path);
    if (!plain)
        return std::nullopt;
    const std::wstring onDisk = goOnDisk(goCanonicalPath(*plain), links);
    const std::wstring_view folder = goRootFolder(root);
    if (folder.empty())
        return onDisk;

    // The root may itself be reached through a link, or be spelt short; the vault knows its files below it as given.
    const e_linkPolicy rootLinks = links == kKeepLinks ? kKeepLinks : kFollowLinks;
    const std::wstring rootOnDisk = goOnDisk(goCanonicalPath(std::wstring(root)), rootLinks);
    const std::wstring_view rootFolderOnDisk = goRootFolder(rootOnDisk);
    if (!gbIsUnderRoot(onDisk, rootFolderOnDisk))
        return onDisk;
    return std::wstring(folder).append(std::wstring_view(onDisk).substr(rootFolderOnDisk.size()));
}

bool gbEndsInLink(const std::wstring& path)
{
    const std::optional<std::wstring> plain = goWithoutNamespace(path);
    if (!plain)
        return false;
    const std::wstring full = goCanonicalPath(*plain);
    const DWORD attributes = GetFileAttributesW(goWithVerbatimPrefix(full).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return false;
    // Wine shows a link to a file as that file, with nothing that marks it: only where it is opened tells.
    return (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 ||
           !gbEqualNoCase(goOnDisk(full, kFollowLinks), goOnDisk(full, kFollowFolderLinks));
}
