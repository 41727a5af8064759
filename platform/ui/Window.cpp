#include "platform/ui/Window.h"

#include "platform/com/ComError.h"
#include "platform/win/Module.h"
#include "platform/win/ModuleState.h"
#include "platform/win/ScopeGuard.h"

#include <commctrl.h>

namespace
{
// Reflection travels as a message, so it needs no list of windows and also reaches a control of another module.
struct Reflection
{
    UINT mlMessage;
    WPARAM mlWParam;
    LPARAM mlLParam;
    bool mbAnswered = false;
};

UINT glReflectMessage()
{
    static const UINT message = RegisterWindowMessageW(L"VXTaskAddIn.Reflect");
    return message;
}

UINT glReleaseMessage()
{
    static const UINT message = RegisterWindowMessageW(L"VXTaskAddIn.Release");
    return message;
}
} // namespace

Window::~Window()
{
    mvRelease(mbOwnsWindow);
}

void Window::mvAttach(HWND window)
{
    if (mhWindow)
        gvThrowComError(E_UNEXPECTED);
    const auto self = reinterpret_cast<DWORD_PTR>(this);
    if (!IsWindow(window) || !SetWindowSubclass(window, &mzlProcedure, self, self))
        gvThrowComError(HRESULT_FROM_WIN32(ERROR_INVALID_WINDOW_HANDLE));
    mhWindow = window;
}

void Window::mvAdopt(HWND window)
{
    mvAttach(window);
    mbOwnsWindow = true;
}

void Window::mvCreateWindow(const wchar_t* className, DWORD style, const RECT& rect, HWND parent, int id)
{
    const ModuleState moduleState;
    HWND window = CreateWindowExW(0, className, L"", style, rect.left, rect.top, glWidth(rect), glHeight(rect), parent,
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), ghThisModule(), nullptr);
    if (!window)
        gvThrowComError(glLastError());
    ScopeGuard destroy([window] { DestroyWindow(window); });
    mvAdopt(window);
    destroy.mvDismiss();
}

void Window::mvDestroy() noexcept
{
    mvRelease(true);
}

// Only a window's own thread can destroy it or let go of it, and the host may release the add-in on another.
void Window::mvRelease(bool destroy) noexcept
{
    if (mhWindow)
        mlSend(glReleaseMessage(), destroy, this);
    mvDetach();
}

void Window::mvDetach() noexcept
{
    if (mhWindow)
        RemoveWindowSubclass(mhWindow, &mzlProcedure, reinterpret_cast<UINT_PTR>(this));
    mhWindow = nullptr;
    mbOwnsWindow = false;
}

LRESULT Window::mzlProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR /*subclassId*/,
                             DWORD_PTR object) noexcept
{
    auto* self = reinterpret_cast<Window*>(object);
    if (message == WM_NCDESTROY)
    {
        self->mvDetach();
        return DefSubclassProc(window, message, wParam, lParam);
    }

    const ModuleState moduleState;
    LRESULT result = 0;
    glGuard([&] { result = self->mlRoute(message, wParam, lParam); });
    return result;
}

LRESULT Window::mlRoute(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == glReleaseMessage() && lParam == reinterpret_cast<LPARAM>(this))
    {
        if (wParam)
            DestroyWindow(mhWindow);
        mvDetach();
        return 0;
    }
    if (message != glReflectMessage())
        return mlOnMessage(message, wParam, lParam);

    auto& reflection = *reinterpret_cast<Reflection*>(lParam);
    if (reflection.mlMessage == WM_COMMAND)
    {
        mvOnReflectedCommand(HIWORD(reflection.mlWParam));
    }
    else if (const auto answer = moOnReflectedNotify(*reinterpret_cast<NMHDR*>(reflection.mlLParam)))
    {
        reflection.mbAnswered = true;
        return *answer;
    }
    return mlDefault(message, wParam, lParam);
}

LRESULT Window::mlOnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND || message == WM_NOTIFY)
    {
        if (const auto answer = mzoReflect(message, wParam, lParam))
            return *answer;
    }
    return mlDefault(message, wParam, lParam);
}

LRESULT Window::mlDefault(UINT message, WPARAM wParam, LPARAM lParam)
{
    return mhWindow ? DefSubclassProc(mhWindow, message, wParam, lParam) : 0;
}

std::optional<LRESULT> Window::mzoReflect(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!lParam)
        return std::nullopt;
    const Control sender(message == WM_COMMAND ? reinterpret_cast<HWND>(lParam)
                                               : reinterpret_cast<NMHDR*>(lParam)->hwndFrom);
    Reflection reflection{message, wParam, lParam};
    const LRESULT answer = sender.mlSend(glReflectMessage(), 0, &reflection);
    return reflection.mbAnswered ? std::optional(answer) : std::nullopt;
}
