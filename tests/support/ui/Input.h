#pragma once

// What a user does, as the messages that it causes. A control that is hidden or disabled, or an item that is not there,
// raises an exception, which fails the test. `dialog` is a page's object, or the Control of a running dialog.

#include "platform/ui/Control.h"

/// Handles the posted messages, with the dialog keys that a host's loop provides.
void gvPumpMessages();

/// A control of the dialog or of a shown page inside it.
Control goItem(const Control& dialog, int id);

void gvClick(const Control& dialog, int id);
/// Clicks a check box unless it is as wanted already.
void gvSetCheck(const Control& dialog, int id, bool checked);
/// The left mouse button, at a point of the control's client area.
void gvClickAt(const Control& control, POINT point);

/// Types over all the text of an edit, rich edit or editable combo box. "\n" starts a new line.
void gvType(const Control& dialog, int id, const std::wstring& text);
/// Presses a key in the control that has the focus, with VK_SHIFT or VK_CONTROL held if given.
void gvPressKey(int key, int modifier = 0);

/// Picks the item of a combo box, or the tab, that has this text.
void gvSelect(const Control& dialog, int id, const std::wstring& text);
/// Makes these the selected rows of a list view, and gives it the focus.
void gvSelectRows(const Control& dialog, int id, std::initializer_list<int> rows);
void gvClickCell(const Control& dialog, int id, int row, int column);
void gvClickHeader(const Control& dialog, int id, int column);

enum class Arrow
{
    Up,
    Down
};
void gvSpin(const Control& dialog, int id, Arrow arrow);
