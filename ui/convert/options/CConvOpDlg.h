#pragma once

#include "platform/sdk/Vault.h"
#include "ui/common/StrWndDlg.h"
#include "ui/convert/options/OptionTable.h"

/// The base of the formats' option dialogs. It loads, shows, resets and saves the options of a table, and can load and
/// save them without ever having a window.
class CConvOpDlg : public CStrWndDlg
{
public:
    ~CConvOpDlg() override { mvDestroy(); }

    void mvSetVault(IZvrVault5* vault) { moVault = vault; }

    /// Creates the window as a hidden child, with the stored values. A failure is shown.
    bool mbCreate(HWND parent);

    /// Takes the stored values, or the reset values. A stored value that cannot be converted keeps its default, which
    /// a save writes in its place, and the reading goes on; a read that fails ends it. Without a window a failed read
    /// is raised. With one, each failure is shown, and the dialog stays in use, though it saves nothing after a
    /// failed read: its defaults would replace what it could not read.
    void mvLoadOptions(bool reset);

    /// The first stored value that the latest load could not convert; S_OK when there was none.
    HRESULT mlGetUnconvertible() const { return mlUnconvertible; }

    /// Writes the options, unless they are refused with a message over `owner`. A failed write is raised.
    void mvSaveOptions(HWND owner);

    /// Saves what the controls show.
    void mvOnOK() override;

    /// Whether the latest save was refused.
    bool mbValidationFailed() const { return mbRefused; }

    /// The window that holds this one has become the active window, or is so no longer.
    virtual void mvOnHostActivated(bool /*active*/) {}

protected:
    /// The table outlives the dialog.
    CConvOpDlg(const OptionTable& table, IUnknown* task);

    /// Enters every option, after giving it its reset value if that is asked for.
    virtual void mvBindOptions(OptionMap& options, bool reset);
    virtual void mvOnOptionsLoaded() {}

    /// Shows what the data exchange does not: the lists' selections, and which controls can be used.
    virtual void mvUpdateControls();
    virtual void mvEnableControls();

    /// Tells the user what is wrong with the values, if anything is.
    virtual bool mbValidate(HWND /*owner*/) { return true; }

    void mvOnInitDialog() override;
    void mvExchangeData(DataExchange& exchange) override;
    void mvOnCommand(int id, int code) override;

    /// Changes nothing when no item has the value.
    void mvSelectComboItem(int id, int value) const;

    template <class Type>
    Type& moValue(const wchar_t* name)
    {
        return std::get<Type>(moValues.at(name));
    }

    ComPtr<IZvrVault5> moVault;

private:
    OptionEntry moMakeOptionEntry(const Option& option) { return {option.mlType, &moValues.at(option.moName)}; }
    void mvFillLists() const;
    void mvTakeSelection(int id);

    const OptionTable& moTable;
    ComPtr<IUnknown> moTask;
    std::map<std::wstring, OptionValue> moValues;
    bool mbRefused = false;
    HRESULT mlUnconvertible = S_OK;
    HRESULT mlFailedRead = S_OK;
};
