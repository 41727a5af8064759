#include "cad/WindowRules.h"

#include "platform/win/Handles.h"

#include <gtest/gtest.h>

namespace
{
using UniqueWindow = Unique<HWND, &DestroyWindow>;
using Messages = std::vector<std::pair<UINT, WPARAM>>;

UniqueWindow goCreateHiddenWindow(const wchar_t* title, HWND owner = nullptr)
{
    return UniqueWindow(CreateWindowW(L"STATIC", title, WS_POPUP, 0, 0, 0, 0, owner, nullptr, nullptr, nullptr));
}

Messages goTakeMessages(HWND window)
{
    Messages messages;
    for (MSG message; PeekMessageW(&message, window, 0, 0, PM_REMOVE);)
        messages.emplace_back(message.message, message.wParam);
    return messages;
}
} // namespace

TEST(WindowRules, AnswerEachKnownTitleByTheFirstRuleThatMatches)
{
    const Messages enter = {{WM_KEYDOWN, VK_RETURN}, {WM_KEYUP, VK_RETURN}};
    const Messages escape = {{WM_KEYDOWN, VK_ESCAPE}, {WM_KEYUP, VK_ESCAPE}};
    const struct
    {
        const wchar_t* moTitle;
        Messages moAnswer;
        const wchar_t* moOwnerTitle = L"";
        bool mbProductType = false;
    } cases[] = {
        {L"Vextor 2026", enter},
        {L"Error in Vexdesk.exe!", enter},
        {L"Morphant", escape, L"Vextor 2026"},
        {L"Morphant", {}, L"Something else"},
        {L"Microsoft Visual Basic", enter},
        {L"Microsoft Visual Basic [break] - Macro1", {{WM_CLOSE, 0}}},
        {L"Microsoft Visual Basic [run]", {}},
        {L"Licence - Vextor Task Scheduler", enter, L"", true},
        {L"Vextor Task Scheduler", enter},
        {L"VEXTOR", {}},
    };
    for (const auto& each : cases)
    {
        SCOPED_TRACE(testing::PrintToString(each.moTitle));
        const UniqueWindow owner = goCreateHiddenWindow(each.moOwnerTitle);
        const UniqueWindow window = goCreateHiddenWindow(each.moTitle, owner.get());
        EXPECT_EQ(gbAnswerWindows(GetCurrentProcessId()), each.mbProductType);
        EXPECT_EQ(goTakeMessages(window.get()), each.moAnswer);
    }
}

TEST(WindowRules, LeaveTheWindowsOfOtherProcessesAlone)
{
    const UniqueWindow window = goCreateHiddenWindow(L"Vextor");
    gbAnswerWindows(GetCurrentProcessId() + 1);
    EXPECT_EQ(goTakeMessages(window.get()), Messages());
}
