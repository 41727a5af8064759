#pragma once

#include "platform/sdk/StrWnd.h"
#include "platform/ui/Dialog.h"

/// The base of the add-in's pages and dialogs. It translates the template, keeps anchored controls in place, lets the
/// Help button open the topic of the layout name, and shows the host's text for whatever a command raises.
class CStrWndDlg : public Dialog, public StrWnd
{
protected:
    /// The layout name is a literal.
    CStrWndDlg(int templateId, const wchar_t* layoutName) : Dialog(templateId), moLayoutName(layoutName) {}

    /// A dialog's own initialisation. The data exchange has filled the controls, StrWnd is ready, and this module is
    /// the default file for texts.
    virtual void mvInitControls() {}

    const wchar_t* moGetLayoutName() const { return moLayoutName; }
    void mvFixCtrls(std::initializer_list<int> ids, int anchor);

    void mvOnInitDialog() override;
    void mvOnSize() override;
    void mvOnCommandFailed(HRESULT failure) override;

private:
    const wchar_t* moLayoutName;
};
