#pragma once

// The pictures of Pictavo.dll. The entry points are looked up by name; these declarations give their types. The caller
// owns every handle, and gets null for a picture that the library does not have.

#include <windows.h>

/// Size codes. CDPIHelper knows their pixels; the default is the small size.
inline constexpr int kSmallImageCode = 3;
inline constexpr int kLargeImageCode = 4;
inline constexpr int kDefaultImageCode = 0x8000;

/// The ids from the first to the last of these are PNG images. The others are also icon resources of the library.
inline constexpr int kFirstPngImageId = 400;
inline constexpr int kLastPngImageId = 950;

constexpr bool gbIsPngImageId(int id)
{
    return id >= kFirstPngImageId && id <= kLastPngImageId;
}

/// The value of `iconFlag` that asks for an icon; any other asks for a bitmap.
inline constexpr int kAsIcon = 1;

extern "C"
{
    HBITMAP ghLoadWFPNGImageAsPerDPI(const wchar_t* name, int sizeCode);
    HICON ghLoadWFPngImageIconAsPerDPI(const wchar_t* name, int sizeCode);

    /// For the ids outside the PNG range.
    HANDLE ghLoadWfIconImpl(int id, int iconFlag, int sizeCode, int, int);

    /// For the ids inside it.
    HICON ghLoadWfPNGImageIconImpl(int id, int sizeCode, int, int);
    HBITMAP ghLoadWfPNGImageImpl(int id, int sizeCode, int, int);
}
