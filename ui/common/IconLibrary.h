#pragma once

// The pictures of the vault's icon library, which is loaded on first use. Where the library, the entry point or the
// picture is missing the result is empty, and a page goes on without the picture.

#include "platform/sdk/Pictavo.h"
#include "platform/win/Handles.h"

#include <string>

using WfIconID = int;

inline constexpr wchar_t kIconLibraryName[] = L"Pictavo.dll";

/// In the install folder, or the bare file name when that is not known.
std::wstring goGetIconLibraryPath();

UniqueBitmap ghLoadIconLibraryPng(const wchar_t* name, int sizeCode);
UniqueIcon ghLoadIconLibraryPngIcon(const wchar_t* name, int sizeCode);

/// An icon for the flag kAsIcon, else a bitmap. The caller owns it.
HANDLE ghLoadIconLibraryImage(WfIconID id, int iconFlag, int sizeCode, int firstOption, int secondOption);

/// That image as an icon of the default size.
UniqueIcon ghLoadIconLibraryIcon(WfIconID id);

/// The copy of the library that lies beside this module. Windows Installer is asked to restore a missing one.
UniqueModule goLoadOrRestoreIconLibrary();
