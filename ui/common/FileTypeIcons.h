#pragma once

#include "platform/win/Handles.h"

#include <optional>
#include <string>

/// The answer of a search for a file's icons.
enum e_iconSearch
{
    kIconsOfType = 0,
    kNoIcons = 1,
    kIconsOfFile = 2
};

/// What a search has found out about a file.
struct FileTypeIcons
{
    UniqueIcon moSmall;
    UniqueIcon moLarge;
    UINT mlFlags = 0; ///< The shell's GIL_ flags, which tell whether other files of the type look the same.
    std::wstring moTypeName;
    bool mbHasClass = false;

    bool mbHasAny() const { return moSmall || moLarge; }

    /// Takes both sizes out of a file. A negative index is a resource id.
    void mvExtract(const std::wstring& file, int index);

    /// True with both sizes; a single one is dropped.
    bool mbKeepPair();
};

/// What follows the last "." in a path's file name; nothing when the name has none.
std::optional<std::wstring> goGetTypeExtension(const std::wstring& path);

/// Asks the registry, then the file itself, then the shell. The file need not exist.
e_iconSearch glGetFileTypeIcons(const std::wstring& path, FileTypeIcons& icons);

/// Asks the registry alone. With kIconsOfFile it only says so: the icons are still to be taken out of the file.
e_iconSearch glGetRegisteredTypeIcons(const std::wstring& extension, const std::wstring& path, FileTypeIcons& icons);

/// Asks a file type's icon handler, given by the text of its class id.
e_iconSearch glGetIconHandlerIcons(const std::wstring& classId, const std::wstring& path, FileTypeIcons& icons);
