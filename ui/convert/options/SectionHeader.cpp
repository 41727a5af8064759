/*
 * Calls moOnClick for a left press on the live part of the header; other messages go to
 * IconStatic.
 */
#include "ui/convert/options/SectionHeader.h"

#include <windowsx.h>

LRESULT SectionHeader::mlOnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_LBUTTONDOWN)
        return IconStatic::mlOnMessage(message, wParam, lParam);

    // With a width of 100 and 10 dead pixels, x from 0 to 89 counts.
    RECT target = moGetContentRect();
    target.right -= mlDeadWidth;
    if (PtInRect(&target, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}))
        moOnClick();
    return 0;
}
