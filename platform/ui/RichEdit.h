#pragma once

#include "platform/ui/Control.h"

#include <richedit.h>

/// A rich edit; a template names its class "RICHEDIT50W". Every line break reads back as CR LF.
class RichEdit : public Control
{
public:
    using Control::Control;

    /// Keeps formatting out, pasted or not, and has changes reported as EN_CHANGE. The control must still be empty.
    void mvUseAsPlainEdit() const
    {
        mlSend(EM_SETTEXTMODE, TM_PLAINTEXT);
        mlSend(EM_SETEVENTMASK, 0, mlSend(EM_GETEVENTMASK) | ENM_CHANGE);
    }

    void mvSetLimit(int characters) const { mlSend(EM_EXLIMITTEXT, 0, characters); }

    /// An edit that the user can undo.
    void mvReplaceSelection(const std::wstring& text) const { mlSend(EM_REPLACESEL, TRUE, text.c_str()); }
};
