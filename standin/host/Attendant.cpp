#include "standin/host/Attendant.h"

#include "platform/com/ComError.h"
#include "platform/ui/Control.h"

#include <utility>

namespace standin
{
namespace
{
constexpr int kMessageTextId = 0xFFFF;

// A hook procedure is given no context.
thread_local Attendant* goOnDuty = nullptr;

bool gbIsMessageBox(HWND dialog)
{
    return reinterpret_cast<HMODULE>(GetWindowLongPtrW(dialog, GWLP_HINSTANCE)) == GetModuleHandleW(L"user32.dll");
}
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
        EndDialog(dialog, IDCANCEL);
        if (moListener)
            moListener(Control(GetDlgItem(dialog, kMessageTextId)).moGetText());
        return;
    }

    // A dialog shows itself only when it has no message waiting, and one that accepts the first never gets the second.
    for (const int button : {IDOK, IDCANCEL})
        PostMessageW(dialog, WM_COMMAND, button, 0);
}
} // namespace standin
