#pragma once

#include "platform/ui/Control.h"

#include <commctrl.h>

/// A tab control whose tabs each carry a number, which tells them apart when some have been removed.
class TabControl : public Control
{
public:
    using Control::Control;

    /// The list stays the caller's.
    void mvSetImageList(HIMAGELIST images) const { mlSend(TCM_SETIMAGELIST, 0, images); }

    /// Image -1 is none.
    void mvInsert(int index, const std::wstring& text, int image = -1, int data = 0) const;
    void mvClear() const { mlSend(TCM_DELETEALLITEMS); }
    int mlGetCount() const { return static_cast<int>(mlSend(TCM_GETITEMCOUNT)); }

    int mlGetSelection() const { return static_cast<int>(mlSend(TCM_GETCURSEL)); }
    /// A tab's number, or -1 when there is no such tab.
    int mlGetTabData(int index) const;
    int mlGetSelectedData() const { return mlGetTabData(mlGetSelection()); }
    /// The parent is not notified.
    void mvSelect(int index) const { mlSend(TCM_SETCURSEL, index); }

    /// A tab's own place, in the control.
    RECT moGetTabRect(int index) const;
    /// The place for a page, in the control's parent.
    RECT moGetPageRect() const;

    /// Brings a sibling page just in front of the control, where it gets the mouse, is not painted over, and is next
    /// to the tabs in the tab order.
    void mvHoldPage(const Control& page) const;
};
