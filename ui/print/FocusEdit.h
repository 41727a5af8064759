#pragma once

#include "platform/ui/Window.h"

class FocusEdit;

/// The value that a FocusEdit edits. A handler that answers true keeps its input from the edit.
class FocusEditValue
{
public:
    virtual void mvSetValue(FocusEdit& editor, const std::wstring& text) = 0;
    virtual std::wstring moGetValue(FocusEdit& editor) = 0;
    virtual bool mbIsReadOnly(FocusEdit& editor) = 0;
    virtual bool mbOnChar(UINT /*character*/, UINT /*repeatCount*/, UINT /*flags*/) { return false; }
    virtual bool mbOnKeyDown(UINT /*key*/, UINT /*repeatCount*/, UINT /*flags*/) { return false; }
    virtual bool mbHasBorder() { return true; }
    virtual bool mbIsMultiLine() { return false; }
    virtual void mvOnPaste() {}

protected:
    ~FocusEditValue() = default;
};

/// An edit that opens over a place in another window, and closes on Enter or when it loses the focus.
class FocusEdit : public Window
{
public:
    /// With `commitWhileTyping` the value follows the text whenever the typing pauses. With `minimumHeight` a low
    /// place is made high enough for a line. False when there is no window.
    bool mbBeginEdit(FocusEditValue& value, RECT place, const Control& parent, int id, bool commitWhileTyping,
                     bool minimumHeight, bool commitOnClose);

    /// Does nothing when the editor is closed.
    void mvEndEdit();

    /// Closes the editor without handing its text to the value.
    void mvCancelEdit();

protected:
    LRESULT mlOnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void mvOnReflectedCommand(int code) override;

private:
    DWORD mlGetStyle();
    void mvShowValue();
    bool mbOnKey(UINT message, UINT key, LPARAM keyData);
    void mvOnTypingPaused();

    FocusEditValue* moValue = nullptr;
    bool mbSettingText = false;
    bool mbCommitWhileTyping = false;
    bool mbClosed = true;
    bool mbCommitOnClose = false;
};
