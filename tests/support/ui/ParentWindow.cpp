#include "tests/support/ui/ParentWindow.h"

#include "tests/support/ui/Input.h"

ParentWindow::ParentWindow()
{
    // Away from the middle of the screen, where the idle mouse pointer would light up a control.
    mvCreateWindow(WC_DIALOG, WS_POPUP | WS_VISIBLE, {0, 0, 400, 300}, nullptr);
}

void ParentWindow::mvShowPage(const Control& page) const
{
    const RECT rect = page.moGetRect();
    mvResize(glWidth(rect), glHeight(rect));
    page.mvMove(0, 0);
    page.mvShow(true);
    gvPumpMessages();
    mvRepaint();
}
