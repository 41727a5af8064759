#include "ui/print/TabKeyBridge.h"

LRESULT TabKeyBridge::mlOnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_KEYDOWN && wParam == VK_TAB && mbLeadsToChild())
    {
        moChild.mvFocus();
        return 0;
    }
    const LRESULT result = mlDefault(message, wParam, lParam);
    return message == WM_GETDLGCODE && mbLeadsToChild() ? result | DLGC_WANTTAB : result;
}

bool TabKeyBridge::mbLeadsToChild() const
{
    return moChild.mbIsShown() && GetKeyState(VK_SHIFT) >= 0;
}
