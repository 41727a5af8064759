#pragma once

// The vault host's interfaces, with what their IDL cannot say.

#include <windows.h>

#include <ole2.h>

#include "platform/sdk/Zvr.h"

#include <cstddef>

inline constexpr WORD kZvrLibMajor = 5;
inline constexpr WORD kZvrLibMinor = 29;
inline constexpr LCID kZvrLibLocale = 9;

// The identifiers under which the type library describes the records that travel in arrays.
__CRT_UUID_DECL(ZvrSelectionItem, 0x3599cb33, 0x116e, 0x4a2c, 0x82, 0xa7, 0x36, 0xde, 0x7c, 0x44, 0x4d, 0xe2)
__CRT_UUID_DECL(ZvrIdPair, 0x0f65c21d, 0x53ce, 0x458f, 0x94, 0xf9, 0x80, 0xeb, 0xfb, 0xd2, 0x4c, 0xb6)
__CRT_UUID_DECL(ZvrResultFileItem, 0x86f777eb, 0x6683, 0x40de, 0x9b, 0x89, 0x02, 0x70, 0x30, 0x72, 0x14, 0x25)
__CRT_UUID_DECL(ZvrSetupPageItem, 0x4160065b, 0x92ab, 0x47ff, 0x93, 0xfd, 0xb6, 0xf1, 0xf1, 0xa4, 0x84, 0x92)
__CRT_UUID_DECL(ZvrMenuCommandItem, 0xb49abe91, 0x915c, 0x4f8d, 0x8d, 0x96, 0x9a, 0xaf, 0x1e, 0xd9, 0xe7, 0xe4)
__CRT_UUID_DECL(ZvrListColumn, 0x57df672e, 0x78c2, 0x4729, 0x94, 0x8c, 0x97, 0x23, 0xe3, 0xf5, 0xa9, 0xcb)
__CRT_UUID_DECL(ZvrListItem, 0x89e8091e, 0xde3b, 0x4809, 0xb9, 0x3a, 0xa3, 0x4c, 0xb5, 0xb8, 0x3c, 0x7e)
__CRT_UUID_DECL(ZvrAddResult, 0xe922b5b8, 0xb07f, 0x44e9, 0xad, 0xb6, 0xcd, 0x1d, 0xf0, 0x50, 0x94, 0x18)

static_assert(offsetof(ZvrSelectionItem, moPath) == 16 && offsetof(ZvrSelectionItem, mlVersion) == 44);
static_assert(sizeof(ZvrListItem) == 104 && offsetof(ZvrListItem, mlVersion) == 12);
static_assert(sizeof(ZvrAddResult) == 32 && offsetof(ZvrAddResult, moPath) == 16);
static_assert(sizeof(ZvrCardVersion) == 48 && offsetof(ZvrCardVersion, moWorkflowState) == 16);

/// The type library's description of one of those records, which an array of them needs.
inline HRESULT glGetHostRecordInfo(REFGUID record, IRecordInfo** info)
{
    return GetRecordInfoFromGuids(LIBID_ZvrLib, kZvrLibMajor, kZvrLibMinor, kZvrLibLocale, record, info);
}

inline constexpr HRESULT E_ZVR_PERMISSION_DENIED = static_cast<HRESULT>(0x80040203);
inline constexpr HRESULT E_ZVR_NAME_ALREADY_EXISTS = static_cast<HRESULT>(0x8004020F);
inline constexpr HRESULT E_ZVR_FILE_IS_LOCKED = static_cast<HRESULT>(0x80040211);
inline constexpr HRESULT E_ZVR_FILE_NOT_FOUND = static_cast<HRESULT>(0x80040213);
inline constexpr HRESULT E_ZVR_PATH_TOO_LONG = static_cast<HRESULT>(0x80040271);

// The host's pipe service, which is told of local files that are about to be replaced.
inline constexpr wchar_t kZvrPipeMutexName[] = L"{6978DBC6-6874-41FF-AF5E-85C73D178ACC}";
inline constexpr wchar_t kZvrPipeName[] = L"\\\\.\\pipe\\{7DADA86C-2B4E-435B-AE00-79AC32930DD6}";

inline HWND ghFromHostWindow(long window)
{
    return static_cast<HWND>(LongToHandle(window));
}

inline long glToHostWindow(HWND window)
{
    return HandleToLong(window);
}
