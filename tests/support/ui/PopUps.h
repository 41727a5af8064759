#pragma once

#include "platform/ui/Window.h"
#include "platform/win/Handles.h"
#include "tests/support/ui/Contents.h"

#include <deque>
#include <functional>

struct ShownMessage
{
    std::wstring moText;
    std::wstring moCaption;
};

/// Answers the message boxes, modal dialogs and pop-up menus of this thread, each kind in the order in which it is
/// expected. One that is not expected is closed and fails the test, and so does one that never comes.
class PopUps : private Window
{
public:
    PopUps();
    ~PopUps() override;

    /// A message box with exactly this text.
    void mvExpectMessage(std::wstring text, int answer = IDOK);
    /// A message box with any text, which moMessages then has.
    void mvExpectAnyMessage(int answer = IDOK);

    /// `use` runs once the dialog is on the screen, and has to end it.
    void mvExpectDialog(std::function<void(const Control& dialog)> use);

    /// Chooses the entry with this path, which has backslashes between its levels; an empty one dismisses the menu.
    void mvExpectMenu(std::wstring path);

    const std::vector<ShownMessage>& moMessages() const { return moShownMessages; }
    /// The paths of all the entries of the latest menu.
    const Texts& moMenuEntries() const { return moShownMenu; }

private:
    struct ExpectedMessage
    {
        std::optional<std::wstring> moText;
        int mlAnswer;
    };

    static LRESULT CALLBACK mzlWatch(int code, WPARAM wParam, LPARAM lParam);
    void mvNotice(const CWPRETSTRUCT& message);
    LRESULT mlOnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void mvAnswerMessage(const Control& box);
    void mvUseDialog(const Control& dialog);
    void mvChoose(HWND owner, HMENU menu);

    Unique<HHOOK, &UnhookWindowsHookEx> moHook;
    std::deque<ExpectedMessage> moExpectedMessages;
    std::deque<std::function<void(const Control&)>> moExpectedDialogs;
    std::deque<std::wstring> moExpectedMenus;
    std::vector<ShownMessage> moShownMessages;
    Texts moShownMenu;
    bool mbMenuOpening = false;
};
