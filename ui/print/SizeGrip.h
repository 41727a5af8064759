#pragma once

#include "platform/ui/Window.h"

/// The mark in a dialog's bottom right corner by which it is resized. Windows draws it in the current visual style.
class SizeGrip : public Window
{
public:
    void mvCreateIn(const Control& dialog);

    /// Follows a change of the dialog's size.
    void mvMoveToCorner() const;
};
