#include "standin/cad/MainWindow.h"

#include "platform/com/ComError.h"
#include "platform/win/Handles.h"
#include "standin/cad/Journal.h"

namespace
{
using UniqueWindow = Unique<HWND, &DestroyWindow>;

LRESULT CALLBACK glWindowProcedure(HWND window, UINT message, WPARAM word, LPARAM parameter)
{
    if (message != WM_WINDOWPOSCHANGING)
        return DefWindowProcW(window, message, word, parameter);
    reinterpret_cast<WINDOWPOS*>(parameter)->flags |= SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE;
    return 0;
}

UniqueWindow goCreateWindow(const std::wstring& title, HWND owner)
{
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = glWindowProcedure;
    windowClass.lpszClassName = L"Vexdesk";
    static const ATOM registered = RegisterClassW(&windowClass);

    UniqueWindow window(CreateWindowExW(WS_EX_NOACTIVATE, MAKEINTATOM(registered), title.c_str(), WS_POPUP, 0, 0, 0, 0,
                                        owner, nullptr, nullptr, nullptr));
    glCheck(window ? S_OK : glLastError());
    return window;
}

/// Empty for a message that is no answer.
std::wstring goAnswerIn(const MSG& message)
{
    if (message.message == WM_CLOSE)
        return L"Close";
    if (message.message == WM_KEYDOWN && message.wParam == VK_RETURN)
        return L"Enter";
    if (message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE)
        return L"Escape";
    return {};
}
} // namespace

HWND ghMainWindow()
{
    static const UniqueWindow window = goCreateWindow(L"Vextor", nullptr);
    return window.get();
}

void gvShowPrompt(const std::wstring& title)
{
    const UniqueWindow prompt = goCreateWindow(title, ghMainWindow());
    ShowWindow(prompt.get(), SW_SHOWNA);

    MSG message;
    while (GetMessageW(&message, prompt.get(), 0, 0) > 0)
    {
        if (const std::wstring answer = goAnswerIn(message); !answer.empty())
            return gvAppendToJournal(L"window", {{L"title", title}, {L"answer", answer}});
        DispatchMessageW(&message);
    }
}
