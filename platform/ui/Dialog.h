#pragma once

#include "platform/ui/DataExchange.h"
#include "platform/ui/Window.h"

#include <exception>

/// A modal dialog or a child page, made from a template of this module.
class Dialog : public Window
{
public:
    explicit Dialog(int templateId) : mlTemplateId(templateId) {}

    /// Creates the dialog as a page of `parent`. Raises what the initialisation raised, or why there is no window.
    void mvCreate(HWND parent);

    /// Runs the dialog over the top-level window of `owner` and returns what it ended with. Raises as mvCreate does.
    int mlRunModal(HWND owner);

    /// The data exchange from the fields to the controls.
    void mvFillControls();

    /// The data exchange from the controls to the fields. False when the input was refused or the window is gone.
    [[nodiscard]] bool mbReadInput();

    /// A control of the template; raises when there is none, as after the window's destruction.
    template <class Kind = Control>
    Kind moItem(int id) const
    {
        return Kind(ghGetControl(mhWindow, id));
    }

    /// Gives a page the background of the tab control that it lies on.
    void mvUseTabBackground() const;

    /// Ends the dialog when its input is accepted. A page never gets this from Enter, nor mvOnCancel from Escape.
    virtual void mvOnOK();
    virtual void mvOnCancel();

protected:
    /// Fills the controls. The dialog has its messages from here on.
    virtual void mvOnInitDialog();

    /// Names the fields and their controls, for both directions. No command arrives while it runs.
    virtual void mvExchangeData(DataExchange& /*exchange*/) {}

    virtual void mvOnCommand(int /*id*/, int /*code*/) {}
    virtual LRESULT mlOnNotify(NMHDR& /*notification*/) { return 0; }
    virtual void mvOnSize() {}

    /// The window is being destroyed; its controls still exist.
    virtual void mvOnDestroy() {}

    /// Tells the user what a command's handler, OK or Cancel raised.
    virtual void mvOnCommandFailed(HRESULT failure);

    LRESULT mlOnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    /// Ends a modal dialog, unseen when called during the initialisation. A page is only hidden.
    void mvEnd(int result);

private:
    static INT_PTR CALLBACK mzlStart(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    void mvInitialize(HWND window) noexcept;
    void mvRaiseInitFailure();
    void mvRunExchange(DataExchange::Direction direction);
    void mvDispatchCommand(int id, int code);

    int mlTemplateId;
    bool mbModal = false;
    bool mbExchanging = false;
    std::exception_ptr moInitFailure;
};
