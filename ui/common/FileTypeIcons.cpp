#include "ui/common/FileTypeIcons.h"

#include "core/util/Registry.h"
#include "platform/win/Files.h"
#include "platform/win/ScopeGuard.h"
#include "platform/win/Text.h"

#include <shellapi.h>
#include <shlobj.h>

#include <climits>

namespace
{
// The CAD application's own handlers are never loaded into the host.
constexpr std::wstring_view kTypesWithoutHandler = L"|vxtprt|prt|vxtasm|asm|vxtdrw|drw|mat|";
constexpr wchar_t kIconInFile[] = L"%1";

/// Empty when the key or its default value is missing.
std::wstring goReadClassesValue(const std::wstring& key)
{
    std::wstring text;
    Registry(HKEY_CLASSES_ROOT, key).mbGetString(nullptr, text);
    return text;
}

std::wstring goGetFallbackTypeName(const std::wstring& extension)
{
    return extension.empty() ? L"File" : goToUpper(extension) + L" File";
}

bool gbAskHandler(const std::wstring& className, const std::wstring& extension, const std::wstring& path,
                  FileTypeIcons& icons)
{
    if (path.empty() || kTypesWithoutHandler.find(L'|' + goToLower(extension) + L'|') != std::wstring_view::npos)
        return false;
    const std::wstring classId = goReadClassesValue(className + LR"(\shellex\IconHandler)");
    return !classId.empty() && glGetIconHandlerIcons(classId, path, icons) != kNoIcons;
}

/// The location is a file name, with or without a comma and an index behind it.
bool gbExtractFromLocation(const std::wstring& location, FileTypeIcons& icons)
{
    if (location.empty())
        return false;
    const size_t comma = location.rfind(L',');
    icons.mvExtract(location.substr(0, comma), comma == std::wstring::npos ? 0 : _wtoi(location.c_str() + comma + 1));
    return icons.mbKeepPair();
}

/// The path of a new empty file in the temporary folder; empty when none can be made.
std::wstring goCreateProbeFile(const std::wstring& extension)
{
    wchar_t folder[MAX_PATH + 1] = L"";
    if (GetTempPathW(MAX_PATH + 1, folder) == 0)
        return {};

    std::wstring path;
    int counter = 0;
    do
        path = goFormat(L"%s%d.%s", folder, counter++, extension.c_str());
    while (GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES);

    const UniqueHandle file =
        goOwnFile(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    return file ? path : std::wstring();
}

UniqueIcon goGetShellIcon(const std::wstring& path, UINT size)
{
    SHFILEINFOW info{};
    return UniqueIcon(SHGetFileInfoW(path.c_str(), 0, &info, sizeof(info), SHGFI_ICON | size) ? info.hIcon : nullptr);
}

bool gbAskShell(const std::wstring& extension, FileTypeIcons& icons)
{
    const std::wstring probe = goCreateProbeFile(extension);
    if (probe.empty())
        return false;
    const ScopeGuard remove([&] { DeleteFileW(probe.c_str()); });
    icons.moLarge = goGetShellIcon(probe, SHGFI_LARGEICON);
    icons.moSmall = goGetShellIcon(probe, SHGFI_SMALLICON);
    return icons.mbKeepPair();
}
} // namespace

void FileTypeIcons::mvExtract(const std::wstring& file, int index)
{
    HICON largeIcon = nullptr;
    HICON smallIcon = nullptr;
    // After a failure the two handles hold anything.
    const UINT count = ExtractIconExW(file.c_str(), index, &largeIcon, &smallIcon, 1);
    if (count == 0 || count == UINT_MAX)
        return;
    moLarge.reset(largeIcon);
    moSmall.reset(smallIcon);
}

bool FileTypeIcons::mbKeepPair()
{
    if (moSmall && moLarge)
        return true;
    moSmall.reset();
    moLarge.reset();
    return false;
}

std::optional<std::wstring> goGetTypeExtension(const std::wstring& path)
{
    const std::wstring name = goFileName(path);
    if (name.find(L'.') == std::wstring::npos)
        return std::nullopt;
    return goExtension(name);
}

e_iconSearch glGetFileTypeIcons(const std::wstring& path, FileTypeIcons& icons)
{
    const std::optional<std::wstring> extension = goGetTypeExtension(path);
    if (!extension)
        return kNoIcons;

    const e_iconSearch registered = glGetRegisteredTypeIcons(*extension, path, icons);
    if (registered == kIconsOfFile)
        icons.mvExtract(path, 0);
    if (icons.mbHasAny())
        return registered;
    return gbAskShell(*extension, icons) ? kIconsOfFile : kNoIcons;
}

e_iconSearch glGetRegisteredTypeIcons(const std::wstring& extension, const std::wstring& path, FileTypeIcons& icons)
{
    icons.moTypeName = goGetFallbackTypeName(extension);
    const std::wstring className = goReadClassesValue(L'.' + extension);
    if (className.empty())
        return kNoIcons;

    Registry classKey(HKEY_CLASSES_ROOT, className);
    icons.mbHasClass = classKey.mhGetKey() != nullptr;
    classKey.mbGetString(nullptr, icons.moTypeName);

    if (gbAskHandler(className, extension, path, icons))
        return kIconsOfType;

    const std::wstring location = goReadClassesValue(className + LR"(\DefaultIcon)");
    if (location == kIconInFile)
    {
        icons.mlFlags = GIL_PERINSTANCE;
        return kIconsOfFile;
    }
    if (gbExtractFromLocation(location, icons))
        return kIconsOfType;

    const std::wstring classId = goReadClassesValue(className + LR"(\CLSID)");
    if (!classId.empty() && gbExtractFromLocation(goReadClassesValue(L"CLSID\\" + classId + L"\\DefaultIcon"), icons))
        return kIconsOfType;
    return kNoIcons;
}
