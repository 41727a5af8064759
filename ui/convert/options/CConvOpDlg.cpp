#include "ui/convert/options/CConvOpDlg.h"

#include "core/task/Translation.h"
#include "platform/com/ComError.h"
#include "platform/ui/ComboBox.h"
#include "ui/common/HostErrorBox.h"

#include <algorithm>

namespace
{
std::wstring goGetItemText(const ListItem& item)
{
    return item.moTextNumber ? goTranslate({*item.moTextNumber, item.moText}) : item.moText;
}

// A value that no button stands for checks none of them, and so is kept.
void gvExchangeRadioButtons(const DataExchange& exchange, const RadioButtons& buttons, int& value)
{
    for (const RadioButton& button : buttons)
    {
        if (!exchange.mbIsSaving())
            exchange.moItem(button.mlId).mvCheck(button.mlValue == value);
        else if (exchange.moItem(button.mlId).mbIsChecked())
            value = button.mlValue;
    }
}
} // namespace

CConvOpDlg::CConvOpDlg(const OptionTable& table, IUnknown* task)
    : CStrWndDlg(table.mlTemplateId, table.moLayoutName), moTable(table), moTask(task)
{
    for (const Option& option : moTable.moOptions)
        moValues[option.moName] = option.moDefault;
}

bool CConvOpDlg::mbCreate(HWND parent)
{
    const HRESULT result = glGuard([&] { mvCreate(parent); });
    if (FAILED(result))
        gvShowHostError(parent, result);
    return SUCCEEDED(result);
}

void CConvOpDlg::mvBindOptions(OptionMap& options, bool reset)
{
    for (const Option& option : moTable.moOptions)
    {
        if (reset && option.moReset)
            moValues[option.moName] = *option.moReset;
        options[option.moName] = moMakeOptionEntry(option);
    }
}

void CConvOpDlg::mvLoadOptions(bool reset)
{
    OptionMap options;
    mvBindOptions(options, reset);
    mlUnconvertible = S_OK;
    const HRESULT result = glGuard([&] {
        if (!reset)
            gvReadOptions(moTask, options, mlUnconvertible);
        mvOnOptionsLoaded();
    });
    // Reset All puts in what the user asks for, but not the values of every option.
    if (!reset)
        mlFailedRead = result;
    if (!mbExists())
    {
        glCheck(result);
        return;
    }

    for (const HRESULT failure : {mlUnconvertible, result})
    {
        if (FAILED(failure))
            gvShowHostError(mhHandle(), failure);
    }
    mvFillControls();
    mvUpdateControls();
}

void CConvOpDlg::mvOnOK()
{
    mbRefused = !mbReadInput();
    if (!mbRefused)
        mvSaveOptions(mhHandle());
}

void CConvOpDlg::mvSaveOptions(HWND owner)
{
    if (FAILED(mlFailedRead))
    {
        gvShowHostError(owner, mlFailedRead);
        mbRefused = true;
        return;
    }
    mbRefused = !mbValidate(owner);
    if (mbRefused)
        return;
    OptionMap options;
    mvBindOptions(options, false);
    gvWriteOptions(moTask, options);
}

void CConvOpDlg::mvOnInitDialog()
{
    CStrWndDlg::mvOnInitDialog();
    mvFillLists();
    mvLoadOptions(false);
}

void CConvOpDlg::mvFillLists() const
{
    for (const Option& option : moTable.moOptions)
    {
        if (const auto* list = std::get_if<DropList>(&option.moControl))
        {
            for (const ListItem& item : list->moItems)
                moItem<ComboBox>(list->mlId).mlAdd(goGetItemText(item), item.mlValue);
        }
    }
}

void CConvOpDlg::mvExchangeData(DataExchange& exchange)
{
    for (const Option& option : moTable.moOptions)
    {
        if (const auto* box = std::get_if<CheckBox>(&option.moControl))
            exchange.mvCheck(box->mlId, moValue<int>(option.moName));
        else if (const auto* buttons = std::get_if<RadioButtons>(&option.moControl))
            gvExchangeRadioButtons(exchange, *buttons, moValue<int>(option.moName));
    }
}

void CConvOpDlg::mvUpdateControls()
{
    for (const Option& option : moTable.moOptions)
    {
        if (const auto* list = std::get_if<DropList>(&option.moControl))
            mvSelectComboItem(list->mlId, moValue<int>(option.moName));
    }
    mvEnableControls();
}

void CConvOpDlg::mvSelectComboItem(int id, int value) const
{
    moItem<ComboBox>(id).mbSelectData(value);
}

void CConvOpDlg::mvEnableControls()
{
    for (const EnablingRule& rule : moTable.moRules)
    {
        const bool enabled = std::ranges::all_of(rule.moButtons, [this](int id) { return moItem(id).mbIsChecked(); });
        for (const int id : rule.moControls)
            moItem(id).mvEnable(enabled);
    }
}

void CConvOpDlg::mvOnCommand(int id, int code)
{
    if (code == BN_CLICKED)
        mvEnableControls();
    else if (code == CBN_SELCHANGE)
        mvTakeSelection(id);
}

// Only the user's choice changes a list's option, so a stored value that no item has is written back as it is.
void CConvOpDlg::mvTakeSelection(int id)
{
    for (const Option& option : moTable.moOptions)
    {
        if (const auto* list = std::get_if<DropList>(&option.moControl); list && list->mlId == id)
            moValue<int>(option.moName) = moItem<ComboBox>(id).mlGetSelectedData();
    }
}
