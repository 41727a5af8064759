#pragma once

#include "platform/ui/RichEdit.h"
#include "platform/ui/Window.h"

/// A rich edit that gives a script back as it got it: the control by itself cuts long texts and rewrites line ends.
class ScriptEditor : public Window
{
public:
    /// For a control that is still empty.
    void mvPrepare() const;

    void mvSetScript(const std::wstring& script);
    std::wstring moGetScript() const;

    /// Replaces the selection, as an edit that can be undone.
    void mvInsert(const std::wstring& text) const { RichEdit(mhHandle()).mvReplaceSelection(text); }

protected:
    LRESULT mlOnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    std::wstring moScript;
    std::wstring moScriptAsShown;
};
