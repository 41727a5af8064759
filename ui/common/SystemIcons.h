#pragma once

// Indices into the shell's list of small icons (ghGetSystemIcons); kNoImage where there is no picture.

#include "ui/common/IconLibrary.h"
#include "ui/common/ImageListXP.h"

#include <string>

/// By the extension alone, so the file is not touched.
int glGetFileTypeSystemIcon(const std::wstring& path);

/// An icon of the icon library. It is appended on first use only, since nothing can be taken out of that list again.
int glGetLibrarySystemIcon(WfIconID id);
int glGetLibrarySystemIcon(const wchar_t* name);
