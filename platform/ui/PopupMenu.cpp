#include "platform/ui/PopupMenu.h"

#include "platform/com/ComError.h"

PopupMenu::PopupMenu() : moMenu(CreatePopupMenu())
{
    if (!moMenu)
        gvThrowComError(glLastError());
}

void PopupMenu::mvAdd(int command, const std::wstring& text)
{
    AppendMenuW(moMenu.get(), MF_STRING, command, text.c_str());
}

int PopupMenu::mlChooseAt(HWND button) const
{
    RECT place{};
    GetWindowRect(button, &place);
    return TrackPopupMenu(moMenu.get(), TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RETURNCMD, place.left, place.top, 0,
                          GetParent(button), nullptr);
}
