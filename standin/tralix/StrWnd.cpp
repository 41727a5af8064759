#include "platform/sdk/StrWnd.h"

#include "platform/com/ComError.h"
#include "platform/ui/MessageBox.h"
#include "platform/win/Text.h"
#include "standin/tralix/WindowLayout.h"

#include <memory>
#include <utility>

namespace
{
// The boundary of every operation: false when there is no layout or the operation raised something.
template <class Operation>
bool gbWith(WindowLayout* layout, Operation operation) noexcept
{
    return layout && SUCCEEDED(glGuard([&] { operation(*layout); }));
}

template <class Operation>
void gvForGroup(WindowLayout* layout, int group, Operation operation) noexcept
{
    gbWith(layout, [&](WindowLayout& window) {
        for (HWND control : window.moGroup(group))
            operation(Control(control));
    });
}

Control goItem(const WindowLayout* layout, int id) noexcept
{
    return layout ? layout->moItem(id) : Control();
}
} // namespace

bool StrWnd::mbInitStrWnd(HWND window, const wchar_t* layoutName, bool keepMinimumSize, const wchar_t*, const wchar_t*,
                          const wchar_t*) noexcept
{
    mvDeInitialize();
    return SUCCEEDED(glGuard([&] {
        moLayout =
            std::make_unique<WindowLayout>(*this, window, layoutName ? layoutName : L"", keepMinimumSize).release();
    }));
}

void StrWnd::mvDeInitialize() noexcept
{
    const std::unique_ptr<WindowLayout> layout(std::exchange(moLayout, nullptr));
}

void StrWnd::mvFixCtrl(int id, int anchor) noexcept
{
    gbWith(moLayout, [&](WindowLayout& window) {
        // The two kinds of template store an id of -1 in 16 and in 32 bits.
        for (HWND control : window.moGetControls())
        {
            if (LOWORD(GetDlgCtrlID(control)) == LOWORD(id))
                mvFixCtrl(control, anchor);
        }
    });
}

void StrWnd::mvFixCtrl(HWND control, int anchor, HWND reference) noexcept
{
    gbWith(moLayout, [&](WindowLayout& window) { window.mvFix(control, anchor, reference); });
}

void StrWnd::mvFixGroup(int group, int anchor) noexcept
{
    gvForGroup(moLayout, group, [&](const Control& control) { mvFixCtrl(control.mhHandle(), anchor); });
}

void StrWnd::mvUpdateFixedCtrls() noexcept
{
    gbWith(moLayout, [](WindowLayout& window) { window.mvUpdateAnchored(); });
}

void StrWnd::mvFlushWindowSize(bool storeNow) noexcept
{
    gbWith(moLayout, [&](WindowLayout& window) {
        window.mvNoteSize();
        if (storeNow)
            window.mvStoreSize();
    });
}

void StrWnd::mvAddControl(int group, int id) noexcept
{
    mvAddControl(group, goItem(moLayout, id).mhHandle());
}

void StrWnd::mvAddControl(int group, HWND control) noexcept
{
    gbWith(moLayout, [&](WindowLayout& window) { window.moGroup(group).insert(control); });
}

void StrWnd::mvShowGroup(int group, bool shown) noexcept
{
    gvForGroup(moLayout, group, [&](const Control& control) { control.mvShow(shown); });
}

void StrWnd::mvEnableGroup(int group, bool enabled) noexcept
{
    gvForGroup(moLayout, group, [&](const Control& control) { control.mvEnable(enabled); });
}

void StrWnd::mvMoveGroup(int group, int right, int down) noexcept
{
    gvForGroup(moLayout, group, [&](const Control& control) {
        const RECT place = control.moGetRect();
        control.mvMove(place.left + right, place.top + down);
    });
    gbWith(moLayout, [](WindowLayout& window) { window.mvInvalidate(); });
}

RECT StrWnd::moGetCtrlPos(int id) const noexcept
{
    return goItem(moLayout, id).moGetRect();
}

bool StrWnd::mbShowCtrl(int id, bool shown) noexcept
{
    const Control control = goItem(moLayout, id);
    control.mvShow(shown);
    return control.mbExists();
}

bool StrWnd::mbEnableCtrl(int id, bool enabled) noexcept
{
    const Control control = goItem(moLayout, id);
    control.mvEnable(enabled);
    return control.mbExists();
}

bool StrWnd::mbAddToolTip(int id, const wchar_t* text) noexcept
{
    return mbPermitToolTip(id) && gbWith(moLayout, [&](WindowLayout& window) { window.mvAddToolTip(id, text); });
}

void StrWnd::mvMsgBox(const wchar_t* text, UINT style) noexcept
{
    gbWith(moLayout, [&](WindowLayout& window) { glMessageBox(window.mhHandle(), text, style); });
}

// No help files come with this library, so it names the topic that it would open.
bool StrWnd::mzbShowHelp(HWND window, const wchar_t* topic, const wchar_t* module, int /*reserved*/) noexcept
{
    return SUCCEEDED(glGuard([&] {
        glMessageBox(window ? window : GetActiveWindow(), goFormat(L"Help topic %s of %s", topic, module),
                     MB_OK | MB_ICONINFORMATION, L"Help");
    }));
}
