#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

/// Gives a resource back through the Windows function that is meant for it.
template <auto Close>
struct CloseWith
{
    template <class Resource>
    void operator()(Resource* resource) const noexcept
    {
        Close(resource);
    }
};

/// The sole owner of a handle; empty when the handle is null.
template <class Handle, auto Close>
using Unique = std::unique_ptr<std::remove_pointer_t<Handle>, CloseWith<Close>>;

using UniqueHandle = Unique<HANDLE, &CloseHandle>;
using UniqueKey = Unique<HKEY, &RegCloseKey>;
using UniqueModule = Unique<HMODULE, &FreeLibrary>;
using UniqueIcon = Unique<HICON, &DestroyIcon>;
using UniqueMenu = Unique<HMENU, &DestroyMenu>;
using UniqueBitmap = Unique<HBITMAP, &DeleteObject>;
using UniqueBrush = Unique<HBRUSH, &DeleteObject>;
using UniqueFont = Unique<HFONT, &DeleteObject>;

/// Owns the result of a call that fails with INVALID_HANDLE_VALUE, such as CreateFile; empty after a failure.
inline UniqueHandle goOwnFile(HANDLE file)
{
    return UniqueHandle(file == INVALID_HANDLE_VALUE ? nullptr : file);
}
