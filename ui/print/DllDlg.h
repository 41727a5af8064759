#pragma once

#include "platform/com/ComPtr.h"
#include "platform/sdk/Vault.h"
#include "ui/common/StrWndDlg.h"
#include "ui/print/InstanceValues.h"

/// The base of the print dialog and of its margins tab. Their data exchange works straight on the task instance and
/// needs StrWnd, so mvInitControls comes first here and fills the controls itself.
class CDllDlg : public CStrWndDlg
{
public:
    /// What the dialog could not read of the task, and shows defaults for.
    const UnreadSettings& moGetUnread() const { return moUnread; }

protected:
    CDllDlg(int templateId, const wchar_t* layoutName, IZvrTaskInstance* instance)
        : CStrWndDlg(templateId, layoutName), moInstance(instance)
    {
    }

    void mvOnInitDialog() override;

    /// Reads a variable as a launch takes it, and notes a read that the host refuses.
    long mlReadInt(const wchar_t* name, long whenUnknown) const
    {
        return glReadInstanceInt(moInstance, name, whenUnknown, &moUnread);
    }
    std::wstring moReadText(const wchar_t* name) const { return goReadInstanceText(moInstance, name, &moUnread); }

    /// Writes a variable. A failure is shown, and gives false.
    bool mbWrite(const wchar_t* name, const VARIANT& value) const;

    /// Writes a variable. A failure is shown, and fails the exchange on the control.
    void mvStore(DataExchange& exchange, int control, const wchar_t* name, long number) const;
    void mvStore(DataExchange& exchange, int control, const wchar_t* name, const std::wstring& text) const;

    /// 0 when the edit holds no integer.
    long mlGetNumber(int id) const;

    ComPtr<IZvrTaskInstance> moInstance;

private:
    mutable UnreadSettings moUnread;
};
