#pragma once

#include "platform/sdk/StrWnd.h"
#include "platform/ui/Window.h"
#include "standin/tralix/Anchors.h"

#include <map>
#include <set>

/// The library's side of a StrWnd. It listens in on the window for its size and its help button.
class WindowLayout : public Window
{
public:
    WindowLayout(StrWnd& owner, HWND window, std::wstring name, bool keepMinimumSize);
    ~WindowLayout() override;

    Control moItem(int id) const { return Control(mhWindow ? GetDlgItem(mhWindow, id) : nullptr); }
    std::vector<HWND> moGetControls() const;
    std::set<HWND>& moGroup(int group) { return moGroups[group]; }

    void mvFix(HWND control, int code, HWND reference);
    void mvUpdateAnchored();
    void mvInvalidate() const;
    void mvAddToolTip(int id, const wchar_t* text);

    void mvNoteSize();
    void mvStoreSize() const;

private:
    LRESULT mlOnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void mvTranslateTexts() const;
    void mvRestoreSize(WINDOWPOS& position) const;
    void mvShowHelp() const;

    StrWnd& moOwner;
    std::wstring moName;
    std::wstring moModule;
    Anchors moAnchors;
    std::map<int, std::set<HWND>> moGroups;
    Window moToolTips;
    std::optional<POINT> moMinimumSize;
    std::optional<SIZE> moNotedSize;
    bool mbResizable = false;
    bool mbHasBeenShown = false;
};
