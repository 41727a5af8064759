#include "standin/tralix/WindowLayout.h"

#include "platform/com/ComError.h"
#include "platform/sdk/Tralix.h"
#include "platform/win/Text.h"
#include "standin/tralix/Translations.h"

#include <commctrl.h>

#include <algorithm>
#include <utility>

namespace
{
constexpr const wchar_t* kSizesKey = LR"(Software\Vextor\Tralix\WindowSizes)";
constexpr int kTitleNumber = 0;

bool gbIsLabelOrButton(HWND control)
{
    wchar_t className[MAX_PATH] = L"";
    GetClassNameW(control, className, MAX_PATH);
    return gbEqualNoCase(className, WC_STATICW) || gbEqualNoCase(className, WC_BUTTONW);
}
} // namespace

WindowLayout::WindowLayout(StrWnd& owner, HWND window, std::wstring name, bool keepMinimumSize)
    : moOwner(owner), moName(std::move(name)), moModule(goGetDefaultFile())
{
    mvAttach(window);
    mvTranslateTexts();

    // A page takes its size from its parent.
    mbResizable = mbHasStyle(WS_THICKFRAME) && !mbHasStyle(WS_CHILD);
    if (const RECT rect = moGetRect(); mbResizable && keepMinimumSize)
        moMinimumSize = POINT{glWidth(rect), glHeight(rect)};
}

WindowLayout::~WindowLayout()
{
    mvNoteSize();
    mvStoreSize();
}

std::vector<HWND> WindowLayout::moGetControls() const
{
    std::vector<HWND> controls;
    for (HWND control = GetWindow(mhWindow, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT))
        controls.push_back(control);
    return controls;
}

void WindowLayout::mvTranslateTexts() const
{
    const auto translate = [this](const Control& control, int number) {
        if (const wchar_t* text = TSS_internal(number, moName.c_str(), nullptr, nullptr))
            control.mvSetText(text);
    };
    translate(*this, kTitleNumber);
    for (HWND control : moGetControls())
    {
        if (gbIsLabelOrButton(control))
            translate(Control(control), GetDlgCtrlID(control));
    }
}

void WindowLayout::mvFix(HWND control, int code, HWND reference)
{
    moAnchors.mvFix(control, code, reference ? reference : mhWindow);
}

void WindowLayout::mvUpdateAnchored()
{
    if (!mbExists() || IsIconic(mhWindow))
        return;
    moAnchors.mvUpdate();
    mvInvalidate();
}

// Group boxes and labels do not wipe the place that they have left.
void WindowLayout::mvInvalidate() const
{
    if (mbExists())
        RedrawWindow(mhWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void WindowLayout::mvAddToolTip(int id, const wchar_t* text)
{
    TOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = mhWindow;
    tool.uId = reinterpret_cast<UINT_PTR>(moItem(id).mhHandle());
    tool.lpszText = const_cast<wchar_t*>(text);

    if (!moToolTips.mbExists())
        moToolTips.mvCreateWindow(TOOLTIPS_CLASSW, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, {}, mhWindow);
    if (!tool.uId || !moToolTips.mlSend(TTM_ADDTOOLW, 0, &tool))
        gvThrowComError(E_INVALIDARG);
}

// A window that was never seen still has the size of its template, which is not the user's choice.
void WindowLayout::mvNoteSize()
{
    if (!mbResizable || !mbHasBeenShown || !mbExists() || IsIconic(mhWindow) || IsZoomed(mhWindow))
        return;
    const RECT rect = moGetRect();
    moNotedSize = SIZE{glWidth(rect), glHeight(rect)};
}

void WindowLayout::mvStoreSize() const
{
    if (moNotedSize && !moName.empty())
        RegSetKeyValueW(HKEY_CURRENT_USER, kSizesKey, moName.c_str(), REG_BINARY, &*moNotedSize, sizeof(SIZE));
}

// This waits for the first showing, since the dialog anchors its controls while they lie as in the template.
void WindowLayout::mvRestoreSize(WINDOWPOS& position) const
{
    SIZE stored{};
    DWORD bytes = sizeof(stored);
    if (RegGetValueW(HKEY_CURRENT_USER, kSizesKey, moName.c_str(), RRF_RT_REG_BINARY, nullptr, &stored, &bytes) !=
        ERROR_SUCCESS)
        return;

    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(mhWindow, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& screen = monitor.rcWork;
    const RECT now = moGetRect();
    position.cx = std::min<int>(stored.cx, glWidth(screen));
    position.cy = std::min<int>(stored.cy, glHeight(screen));
    position.x = std::clamp(now.left + (glWidth(now) - position.cx) / 2, screen.left, screen.right - position.cx);
    position.y = std::clamp(now.top + (glHeight(now) - position.cy) / 2, screen.top, screen.bottom - position.cy);
    position.flags &= ~(SWP_NOSIZE | SWP_NOMOVE);
}

void WindowLayout::mvShowHelp() const
{
    wchar_t topic[MAX_PATH] = L"";
    StrWnd::mzbShowHelp(mhWindow, moOwner.mbGetHelpString(topic, MAX_PATH) ? topic : moName.c_str(), moModule.c_str());
}

// The dialog's own handler may destroy this object, so nothing follows mlDefault.
LRESULT WindowLayout::mlOnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND && LOWORD(wParam) == kHelpButtonId && HIWORD(wParam) == BN_CLICKED)
    {
        mvShowHelp();
        return 0;
    }
    if (message == WM_WINDOWPOSCHANGING && mbResizable)
    {
        auto& position = *reinterpret_cast<WINDOWPOS*>(lParam);
        if ((position.flags & SWP_SHOWWINDOW) && !std::exchange(mbHasBeenShown, true))
            mvRestoreSize(position);
    }
    if (message == WM_GETMINMAXINFO && moMinimumSize)
        reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = *moMinimumSize;
    if (message == WM_DESTROY)
    {
        mvNoteSize();
        mvStoreSize();
    }
    return mlDefault(message, wParam, lParam);
}
