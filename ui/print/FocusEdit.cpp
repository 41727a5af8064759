#include "ui/print/FocusEdit.h"

#include "platform/sdk/Quillet.h"
#include "platform/win/ScopeGuard.h"

#include <commctrl.h>

#include <algorithm>
#include <utility>

namespace
{
constexpr int kMinimumHeight = 20;
constexpr WPARAM kTakeFocusCommand = 900;
constexpr UINT_PTR kTypingTimer = 100;
constexpr UINT kTypingPauseMilliseconds = 500;

// The host's windows tell each other their class by this message.
UINT glClassNameMessage()
{
    static const UINT message = RegisterWindowMessageW(L"WM_GET_HWNDCLASSNAME");
    return message;
}
} // namespace

bool FocusEdit::mbBeginEdit(FocusEditValue& value, RECT place, const Control& parent, int id, bool commitWhileTyping,
                            bool minimumHeight, bool commitOnClose)
{
    moValue = &value;
    mbCommitWhileTyping = commitWhileTyping;
    mbCommitOnClose = commitOnClose;
    if (minimumHeight)
        place.bottom = std::max(place.bottom, place.top + CDPIHelper::get().scaleX(kMinimumHeight));
    if (FAILED(glGuard([&] { mvCreateWindow(WC_EDITW, mlGetStyle(), place, parent.mhHandle(), id); })))
        return false;

    mbClosed = false;
    mvShowValue();
    mvSetFont(reinterpret_cast<HFONT>(parent.mlSend(WM_GETFONT)));
    mvShow(true);
    mlSend(EM_SETSEL, 0, -1);
    mlSend(EM_SCROLLCARET);
    // The click that opens the editor is not over yet, and may still give the focus to the parent.
    PostMessageW(mhWindow, WM_COMMAND, kTakeFocusCommand, 0);
    return true;
}

void FocusEdit::mvEndEdit()
{
    if (std::exchange(mbClosed, true) || !mbExists())
        return;
    const ScopeGuard destroy([this] { mvDestroy(); });
    if (mbCommitOnClose)
        moValue->mvSetValue(*this, moGetText());
}

void FocusEdit::mvCancelEdit()
{
    mbCommitOnClose = false;
    mvEndEdit();
}

DWORD FocusEdit::mlGetStyle()
{
    return WS_CHILD | ES_AUTOHSCROLL | (moValue->mbHasBorder() ? WS_BORDER : 0) |
           (moValue->mbIsMultiLine() ? ES_MULTILINE | ES_AUTOVSCROLL : 0) |
           (moValue->mbIsReadOnly(*this) ? ES_READONLY : 0);
}

void FocusEdit::mvShowValue()
{
    mbSettingText = true;
    const ScopeGuard done([this] { mbSettingText = false; });
    mvSetText(moValue->moGetValue(*this));
}

LRESULT FocusEdit::mlOnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_GETDLGCODE)
        return mlDefault(message, wParam, lParam) | DLGC_WANTALLKEYS;
    if ((message == WM_KEYDOWN || message == WM_CHAR) && mbOnKey(message, static_cast<UINT>(wParam), lParam))
        return 0;
    if (message == glClassNameMessage() && wParam)
        lstrcpynW(reinterpret_cast<wchar_t*>(wParam), L"FocusEdit", static_cast<int>(lParam));

    const LRESULT result = mlDefault(message, wParam, lParam);
    if (message == WM_COMMAND && wParam == kTakeFocusCommand)
        mvFocus();
    else if (message == WM_TIMER && wParam == kTypingTimer)
        mvOnTypingPaused();
    else if (message == WM_PASTE)
        moValue->mvOnPaste();
    else if (message == WM_KILLFOCUS)
        mvEndEdit();
    return result;
}

bool FocusEdit::mbOnKey(UINT message, UINT key, LPARAM keyData)
{
    // Enter has one code as a key and as a character.
    if (key == VK_RETURN)
    {
        mvEndEdit();
        return true;
    }
    return message == WM_CHAR ? moValue->mbOnChar(key, LOWORD(keyData), HIWORD(keyData))
                              : moValue->mbOnKeyDown(key, LOWORD(keyData), HIWORD(keyData));
}

void FocusEdit::mvOnReflectedCommand(int code)
{
    if (code == EN_CHANGE && !mbSettingText)
        SetTimer(mhWindow, kTypingTimer, kTypingPauseMilliseconds, nullptr);
}

void FocusEdit::mvOnTypingPaused()
{
    KillTimer(mhWindow, kTypingTimer);
    if (mbCommitWhileTyping)
        moValue->mvSetValue(*this, moGetText());
}
