#pragma once

#include "core/task/FileCardData.h"
#include "platform/com/ComPtr.h"
#include "platform/sdk/Vault.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ListView.h"
#include "ui/common/ImageListXP.h"
#include "ui/common/StrWndDlg.h"

/// The setup page that lists which card variables of its outputs a convert task fills, and from where. When the vault's
/// variables or the stored list cannot be read, the list cannot be edited and the stored one stays as it is.
class CFileCardPageDlg : public CStrWndDlg
{
public:
    explicit CFileCardPageDlg(IZvrVault5* vault);
    ~CFileCardPageDlg() override;

    /// For a page whose window exists. Returns the result of the read; a value that is no text is raised.
    HRESULT mlLoad(IUnknown* task);

    /// Returns the result of the write. Fails, with nothing written, once the window is gone.
    HRESULT mlSave(IUnknown* task);

    /// Empty for a card variable, which goes by its own name, and for a number that is no source's.
    static std::wstring moGetSourceTypeName(e_fileCardSource type);

protected:
    void mvExchangeData(DataExchange& exchange) override;
    void mvInitControls() override;
    void mvOnCommand(int id, int code) override;
    LRESULT mlOnNotify(NMHDR& notification) override;

private:
    void mvLoadImages();
    int mlGetImage(e_fileCardSource type) const;
    void mvAddColumns() const;
    HRESULT mlGetVaultVariables();
    void mvFillChoices() const;
    void mvFilterInternalVariables(const ComboBoxEx& choices) const;
    void mvAddSourceItem(const ComboBoxEx& choices, e_fileCardSource type, const std::wstring& name) const;
    void mvAllowEditing(bool allowed);

    int mlAddRow(const FileCardLine& line) const;
    void mvSetRow(int row, const FileCardLine& line) const;
    FileCardLine moGetRow(int row) const;
    void mvEnsureCardValue(IZvrTaskConfig* task, const std::wstring& variable) const;

    void mvOnAdd() const;
    void mvOnRemove();
    void mvShowSelectedRow();
    void mvEditSelectedRow(int changedControl) const;

    ListView moList;
    ComboBoxEx moDestinations;
    ComboBoxEx moSources;
    Control moFreeText;
    ComPtr<IZvrVault5> moVault;
    ImageListXP moImages;
    std::map<e_fileCardSource, int> moImagesByType;
    CardVariableIds moVariableIds;
    bool mbHasAllVariables = false;
    bool mbEditable = false;
};
