#pragma once

#include "platform/ui/RichEdit.h"

/// A rich edit that gives a script back as it got it: the control by itself cuts long texts and rewrites line ends.
class ScriptEditor : public RichEdit
{
public:
    /// For a control that is still empty.
    void mvPrepare() const;

    void mvSetScript(const std::wstring& script);
    std::wstring moGetScript() const;

private:
    std::wstring moScript;
    std::wstring moScriptAsShown;
};
