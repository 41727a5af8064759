#pragma once

#include "platform/ui/Control.h"

#include <commctrl.h>

class UpDown : public Control
{
public:
    using Control::Control;

    void mvSetRange(int lowest, int highest) const { mlSend(UDM_SETRANGE32, lowest, highest); }
    void mvSetBuddy(const Control& edit) const { mlSend(UDM_SETBUDDY, reinterpret_cast<WPARAM>(edit.mhHandle())); }
};
