#pragma once

#include "platform/ui/Control.h"

#include <optional>

/// An object that receives a window's messages. Either may go first: the object outlives a window that the host
/// destroys, and its destruction lets go of the window, or destroys one that it created. What a handler raises ends
/// at the window procedure.
class Window : public Control
{
public:
    Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    virtual ~Window();

    /// Takes over the messages of an existing window of this thread.
    void mvAttach(HWND window);

    /// Creates a window of a system class. Its messages arrive once the creation is over.
    void mvCreateWindow(const wchar_t* className, DWORD style, const RECT& rect, HWND parent, int id = 0);

    /// Destroys the window, if there is one. A class whose handlers or controls use its fields calls this in its
    /// destructor, while the fields still exist.
    void mvDestroy() noexcept;

protected:
    /// Reflects what a control reports back to that control's object, and leaves the rest to mlDefault.
    virtual LRESULT mlOnMessage(UINT message, WPARAM wParam, LPARAM lParam);

    /// What the window would have done without this object. For use inside mlOnMessage only.
    LRESULT mlDefault(UINT message, WPARAM wParam, LPARAM lParam);

    /// A command that this control sent to its parent; the parent gets it afterwards.
    virtual void mvOnReflectedCommand(int /*code*/) {}

    /// A notification that this control sent to its parent; the parent gets it only when there is no result.
    virtual std::optional<LRESULT> moOnReflectedNotify(NMHDR& /*notification*/) { return std::nullopt; }

    /// Offers a WM_COMMAND or WM_NOTIFY to the object of the control that sent it.
    static std::optional<LRESULT> mzoReflect(UINT message, WPARAM wParam, LPARAM lParam);

    /// Attaches a window that is to be destroyed with this object.
    void mvAdopt(HWND window);

private:
    static LRESULT CALLBACK mzlProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR subclassId,
                                         DWORD_PTR object) noexcept;
    LRESULT mlRoute(UINT message, WPARAM wParam, LPARAM lParam);
    void mvRelease(bool destroy) noexcept;
    void mvDetach() noexcept;

    bool mbOwnsWindow = false;
};
