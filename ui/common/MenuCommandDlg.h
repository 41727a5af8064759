#pragma once

#include "core/task/TaskValues.h"
#include "ui/common/StrWndDlg.h"

/// The setup page that decides whether, and under which texts, the explorer offers a menu command for the task.
class CMenuCommandDlg : public CStrWndDlg
{
public:
    explicit CMenuCommandDlg(e_taskKind kind);

    /// For a page whose window exists. Raises E_POINTER for an object that is no task configuration.
    HRESULT mlLoad(IUnknown* task);

    /// S_FALSE, with nothing written, when the input is refused. The texts are the caller's to hand to the host.
    HRESULT mlSave(IUnknown* task);

    // As the last load or save left them.
    bool mbIsDisplayed() const { return mbDisplay; }
    const std::wstring& moGetStatusText() const { return moStatusText; }
    const std::wstring& moGetMenuText() const { return moMenuText; }

protected:
    void mvExchangeData(DataExchange& exchange) override;
    void mvOnCommand(int id, int code) override;

private:
    HRESULT mlLoadDisplayFlag(IUnknown* task);
    HRESULT mlLoadTexts(IUnknown* task);
    void mvEnableTexts();

    e_taskKind mlKind;
    bool mbDisplay = false;
    std::wstring moMenuText;
    std::wstring moStatusText;
};
