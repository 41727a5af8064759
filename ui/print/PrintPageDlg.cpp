/*
 * Carries a setup page's settings between the task and the controls. Loading goes through a Reader
 * into the fields and from there to the controls; saving takes the input first and then writes
 * what moGetVariables lists. The derived page supplies the variables in both directions.
 */
#include "ui/print/PrintPageDlg.h"

HRESULT CPrintPageDlg::mlLoad(IUnknown* task)
{
    Reader reader(task);
    mvReadVariables(reader);
    mvFillControls();
    mvUpdateControls();
    return reader.mlGetResult();
}

HRESULT CPrintPageDlg::mlSave(IUnknown* task)
{
    if (!mbReadInput())
        return S_FALSE;
    for (const Variable& variable : moGetVariables())
    {
        // Variables written before the failing one keep their new values.
        if (const HRESULT result = glWriteTaskValue(task, variable.moName, variable.moValue); FAILED(result))
            return result;
    }
    return S_OK;
}

void CPrintPageDlg::mvOnInitDialog()
{
    CStrWndDlg::mvOnInitDialog();
    mvUpdateControls();
}

void CPrintPageDlg::mvOnCommand(int /*id*/, int code)
{
    if (code == BN_CLICKED)
        mvUpdateControls();
}

template <class Field, class Convert>
void CPrintPageDlg::Reader::mvReadAs(const std::wstring& name, Field& field, Convert convert)
{
    if (FAILED(mlResult) && !mbReadsPastFailures)
        return;
    _variant_t value;
    const HRESULT result = glReadTaskValue(moTask, name, &value);
    // The first failure sticks: when reading past failures, the answers S_OK, E_FAIL, S_OK leave
    // E_FAIL, though the third field is still filled.
    if (SUCCEEDED(mlResult))
        mlResult = result;
    // S_FALSE stands for an absent variable, so the field keeps the value it had.
    if (SUCCEEDED(result) && result != S_FALSE)
        field = static_cast<Field>(convert(value));
}

void CPrintPageDlg::Reader::mvRead(const std::wstring& name, bool& field)
{
    mvReadAs(name, field, gbToBool);
}

void CPrintPageDlg::Reader::mvRead(const std::wstring& name, int& field)
{
    mvReadAs(name, field, glToLong);
}

void CPrintPageDlg::Reader::mvRead(const std::wstring& name, float& field)
{
    mvReadAs(name, field, gdToDouble);
}

void CPrintPageDlg::Reader::mvRead(const std::wstring& name, std::wstring& field)
{
    mvReadAs(name, field, goToText);
}
