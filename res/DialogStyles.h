#pragma once

// What the dialog templates have in common.

#include <windows.h>

#include <commctrl.h>

#define PAGE_STYLE (DS_SHELLFONT | DS_CONTROL | WS_CHILD)
#define DIALOG_STYLE (DS_SHELLFONT | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU)
#define RESIZABLE_DIALOG_STYLE (DS_SHELLFONT | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME)
#define DIALOG_FONT FONT 8, "MS Shell Dlg", 400, 0, 1

// The button that StrWnd answers.
#define IDC_HELP_BUTTON 57671
