#include "standin/host/Attendant.h"

#include "platform/com/ComError.h"
#include "platform/ui/Control.h"
#include "standin/machine/MessageBoxes.h"

#include <utility>

namespace standin
{
namespace
{
// A hook procedure is given no context.
thread_local Attendant* goOnDuty = nullptr;
} // namespace

Attendant::Attendant(MessageListener listener) : moListener(std::move(listener)), moOuter(std::exchange(goOnDuty, this))
{
    if (!moOuter)
        moHook.reset(SetWindowsHookExW(WH_CALLWNDPROCRET, &mzlWatch, nullptr, GetCurrentThreadId()));
}

Attendant::~Attendant()
{
    goOnDuty = moOuter;
}

LRESULT Attendant::mzlWatch(int code, WPARAM wParam, LPARAM lParam) noexcept
{
    const auto* sent = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (code == HC_ACTION && sent->message == WM_INITDIALOG && !Control(sent->hwnd).mbHasStyle(WS_CHILD))
        glGuard([&] { goOnDuty->mvAnswer(sent->hwnd); });
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

void Attendant::mvAnswer(HWND dialog) const
{
    if (gbIsMessageBox(dialog))
    {
        const std::wstring text = Control(GetDlgItem(dialog, kMessageTextId)).moGetText();
        // One that was only ended would still flash up.
        DestroyWindow(dialog);
        if (moListener)
            moListener(text);
        return;
    }

    // A dialog shows itself only when it has no message waiting, and one that accepts the first never gets the second.
    for (const int button : {IDOK, IDCANCEL})
        PostMessageW(dialog, WM_COMMAND, button, 0);
}
} // namespace standin
