#pragma once

#include <windows.h>

/// The control that holds a message box's text.
inline constexpr int kMessageTextId = 0xFFFF;

/// Tells a message box from the other dialogs of this process, by whose procedure it has.
inline bool gbIsMessageBox(HWND dialog)
{
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(GetWindowLongPtrW(dialog, DWLP_DLGPROC)), &module);
    return module == GetModuleHandleW(L"user32.dll");
}
