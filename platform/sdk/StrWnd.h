#pragma once

// The resizable windows of Tralix.dll. The library has a run-time of its own, so only plain types pass between it and
// its callers, and no exception. What is virtual is inline: a table of virtual functions cannot be loaded late.

#include <windows.h>

#include <initializer_list>

/// The bits of an anchor code. A control keeps its distance to the edges named, and stretches between opposite ones.
inline constexpr int kAnchorLeft = 1;
inline constexpr int kAnchorTop = 2;
inline constexpr int kAnchorRight = 4;
inline constexpr int kAnchorBottom = 8;
inline constexpr int kAnchorAll = kAnchorLeft | kAnchorTop | kAnchorRight | kAnchorBottom;
/// The control's edge keeps its share of the width instead, as the columns of a row do.
inline constexpr int kAnchorLeftShare = 16;
inline constexpr int kAnchorRightShare = 32;

/// A button with this id opens the window's help topic.
inline constexpr int kHelpButtonId = 57671;

class WindowLayout;

/// The second base of a page or dialog. Until mbInitStrWnd, and after mvDeInitialize, its operations do nothing.
class StrWnd
{
public:
    StrWnd() = default;
    StrWnd(const StrWnd&) = delete;
    StrWnd& operator=(const StrWnd&) = delete;

    virtual ~StrWnd()
    {
        if (moLayout)
            mvDeInitialize();
    }

    /// Translates the labels and buttons from the default file, where the section is the layout name and the number
    /// is the control's id, or 0 for the title. A window with a sizing border opens in the size that it last had under
    /// that name, and with `keepMinimumSize` cannot be made smaller than it is now. The three texts are reserved.
    bool mbInitStrWnd(HWND window, const wchar_t* layoutName, bool keepMinimumSize, const wchar_t* = L"",
                      const wchar_t* = L"", const wchar_t* = L"") noexcept;
    bool mbIsStrWndInitialized() const noexcept { return moLayout != nullptr; }
    void mvDeInitialize() noexcept;

    /// Anchors a control, as it lies now, to the client area of `reference` or else of the window. An id stands for
    /// every control that has it, so -1 anchors the unnumbered labels. Controls follow in the order of their anchoring.
    void mvFixCtrl(int id, int anchor) noexcept;
    void mvFixCtrl(HWND control, int anchor, HWND reference = nullptr) noexcept;
    void mvFixGroup(int group, int anchor) noexcept;
    void mvUpdateFixedCtrls() noexcept;

    /// Notes the window's size, which is stored when the window goes, or at once with `storeNow`.
    void mvFlushWindowSize(bool storeNow) noexcept;

    /// A control may be in several groups.
    void mvAddControl(int group, int id) noexcept;
    void mvAddControl(int group, HWND control) noexcept;
    void mvAddControls(int group, std::initializer_list<int> ids) noexcept
    {
        for (const int id : ids)
            mvAddControl(group, id);
    }
    void mvShowGroup(int group, bool shown) noexcept;
    void mvEnableGroup(int group, bool enabled) noexcept;
    void mvMoveGroup(int group, int right, int down) noexcept;

    /// A control's place in the window's client area.
    RECT moGetCtrlPos(int id) const noexcept;

    /// False when there is no such control.
    bool mbShowCtrl(int id, bool shown) noexcept;
    bool mbEnableCtrl(int id, bool enabled) noexcept;
    bool mbAddToolTip(int id, const wchar_t* text) noexcept;

    void mvMsgBox(const wchar_t* text, UINT style = MB_OK) noexcept;
    static bool mzbShowHelp(HWND window, const wchar_t* topic, const wchar_t* module, int reserved = 0) noexcept;

    virtual bool mbPermitToolTip(int /*id*/) noexcept { return true; }

    /// Supplies a help topic in place of the layout name.
    virtual bool mbGetHelpString(wchar_t* /*topic*/, int /*size*/) noexcept { return false; }

private:
    WindowLayout* moLayout = nullptr;
};
