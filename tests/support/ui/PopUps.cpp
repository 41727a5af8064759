#include "tests/support/ui/PopUps.h"

#include "platform/com/ComError.h"
#include "platform/win/Text.h"
#include "standin/machine/MessageBoxes.h"
#include "tests/support/ui/Input.h"

#include <gtest/gtest.h>

#include <utility>

namespace
{
constexpr UINT kDialogShown = WM_APP;

// A hook procedure is given no context.
PopUps* goCurrent = nullptr;

template <class Queue>
auto goTakeFirst(Queue& queue)
{
    auto first = std::move(queue.front());
    queue.pop_front();
    return first;
}

void gvCloseIfOpen(const Control& dialog)
{
    if (!IsWindowVisible(dialog.mhHandle()))
        return;
    ADD_FAILURE() << "Left open: " << goToBytes(dialog.moGetText(), CP_UTF8);
    EndDialog(dialog.mhHandle(), IDCANCEL);
}

struct MenuEntry
{
    std::wstring moPath;
    std::vector<int> moKeys;
};

// Lists the entries with the keys that lead to each. `keys` leads to the first entry of this menu.
void gvListMenu(HMENU menu, const std::wstring& prefix, std::vector<int> keys, std::vector<MenuEntry>& entries)
{
    for (int position = 0; position < GetMenuItemCount(menu); ++position)
    {
        wchar_t text[MAX_PATH] = L"";
        if (!GetMenuStringW(menu, position, text, MAX_PATH, MF_BYPOSITION))
            continue;
        HMENU subMenu = GetSubMenu(menu, position);
        std::vector<int> toChoose = keys;
        toChoose.push_back(subMenu ? VK_RIGHT : VK_RETURN);
        if (subMenu)
            gvListMenu(subMenu, prefix + text + L"\\", toChoose, entries);
        else
            entries.push_back({prefix + text, toChoose});
        keys.push_back(VK_DOWN);
    }
}
} // namespace

PopUps::PopUps() : moHook(SetWindowsHookExW(WH_CALLWNDPROCRET, &mzlWatch, nullptr, GetCurrentThreadId()))
{
    mvCreateWindow(L"Static", 0, {}, HWND_MESSAGE);
    EXPECT_EQ(std::exchange(goCurrent, this), nullptr) << "Only one can answer at a time.";
}

PopUps::~PopUps()
{
    goCurrent = nullptr;
    for (const ExpectedMessage& message : moExpectedMessages)
        ADD_FAILURE() << "Never shown: " << goToBytes(message.moText.value_or(L"a message"), CP_UTF8);
    EXPECT_EQ(moExpectedDialogs.size(), 0U) << "An expected dialog was never shown.";
    EXPECT_EQ(moExpectedMenus.size(), 0U) << "An expected menu was never shown.";
}

void PopUps::mvExpectMessage(std::wstring text, int answer)
{
    moExpectedMessages.push_back({std::move(text), answer});
}

void PopUps::mvExpectAnyMessage(int answer)
{
    moExpectedMessages.push_back({std::nullopt, answer});
}

void PopUps::mvExpectDialog(std::function<void(const Control&)> use)
{
    moExpectedDialogs.push_back(std::move(use));
}

void PopUps::mvExpectMenu(std::wstring path)
{
    moExpectedMenus.push_back(std::move(path));
}

LRESULT PopUps::mzlWatch(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HC_ACTION && goCurrent)
        goCurrent->mvNotice(*reinterpret_cast<CWPRETSTRUCT*>(lParam));
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

void PopUps::mvNotice(const CWPRETSTRUCT& message)
{
    if (message.message == WM_ENTERMENULOOP)
        mbMenuOpening = true;
    if (message.message == WM_INITMENUPOPUP && std::exchange(mbMenuOpening, false))
        mvChoose(message.hwnd, reinterpret_cast<HMENU>(message.wParam));

    // A dialog is used from its own message loop, which is where the posted message arrives.
    const Control window(message.hwnd);
    if (message.message == WM_WINDOWPOSCHANGED &&
        (reinterpret_cast<WINDOWPOS*>(message.lParam)->flags & SWP_SHOWWINDOW) && !window.mbHasStyle(WS_CHILD) &&
        gbIsDialog(window) && GetWindowLongPtrW(message.hwnd, DWLP_DLGPROC))
        PostMessageW(mhWindow, kDialogShown, reinterpret_cast<WPARAM>(message.hwnd), 0);
}

LRESULT PopUps::mlOnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != kDialogShown)
        return mlDefault(message, wParam, lParam);

    const Control dialog(reinterpret_cast<HWND>(wParam));
    try
    {
        if (gbIsMessageBox(dialog.mhHandle()))
            mvAnswerMessage(dialog);
        else
            mvUseDialog(dialog);
    }
    catch (const std::exception& error)
    {
        ADD_FAILURE() << error.what();
    }
    catch (...)
    {
        ADD_FAILURE() << "COM error " << std::hex << glCaughtResult();
    }
    gvCloseIfOpen(dialog);
    return 0;
}

void PopUps::mvAnswerMessage(const Control& box)
{
    const std::wstring text = goItem(box, kMessageTextId).moGetText();
    moShownMessages.push_back({text, box.moGetText()});
    if (moExpectedMessages.empty())
    {
        ADD_FAILURE() << "Unexpected message: " << goToBytes(text, CP_UTF8);
        EndDialog(box.mhHandle(), IDCANCEL);
        return;
    }

    const ExpectedMessage expected = goTakeFirst(moExpectedMessages);
    EXPECT_EQ(text, expected.moText.value_or(text));
    gvClick(box, expected.mlAnswer);
}

void PopUps::mvUseDialog(const Control& dialog)
{
    if (moExpectedDialogs.empty())
        ADD_FAILURE() << "Unexpected dialog";
    else
        goTakeFirst(moExpectedDialogs)(dialog);
}

void PopUps::mvChoose(HWND owner, HMENU menu)
{
    EXPECT_FALSE(moExpectedMenus.empty()) << "Unexpected menu";
    const std::wstring wanted = moExpectedMenus.empty() ? L"" : goTakeFirst(moExpectedMenus);

    std::vector<MenuEntry> entries;
    gvListMenu(menu, L"", {VK_DOWN}, entries);
    std::vector<int> keys = {VK_ESCAPE};
    moShownMenu.clear();
    for (const MenuEntry& entry : entries)
    {
        moShownMenu.push_back(entry.moPath);
        if (entry.moPath == wanted)
            keys = entry.moKeys;
    }
    EXPECT_TRUE(wanted.empty() || keys.back() == VK_RETURN) << "No menu entry " << goToBytes(wanted, CP_UTF8);

    for (const int key : keys)
        PostMessageW(owner, WM_KEYDOWN, key, 1);
}
