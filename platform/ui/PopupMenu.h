#pragma once

#include "platform/win/Handles.h"

#include <string>

class PopupMenu
{
public:
    PopupMenu();

    HMENU mhHandle() const { return moMenu.get(); }

    /// Commands are above 0.
    void mvAdd(int command, const std::wstring& text);

    /// Opens the menu at a button's top-left corner, and returns the chosen command or 0.
    int mlChooseAt(HWND button) const;

private:
    UniqueMenu moMenu;
};
