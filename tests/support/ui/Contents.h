#pragma once

// What a user sees in a dialog. Controls are found as goItem finds them.

#include "platform/ui/Control.h"

#include <vector>

using Texts = std::vector<std::wstring>;

std::vector<Control> goChildren(const Control& window);
bool gbIsOfClass(const Control& window, const wchar_t* className);
bool gbIsDialog(const Control& window);

/// The items of a combo box, the tabs of a tab control, or the column titles of a list view.
Texts goItemTexts(const Control& dialog, int id);

/// The text of the selected item or tab; empty when there is none.
std::wstring goSelectedText(const Control& dialog, int id);

/// The rows of a list view, each as its cells with "|" between them.
Texts goRowTexts(const Control& dialog, int id);

/// Empty when the control has none.
std::wstring goToolTip(const Control& dialog, int id);
