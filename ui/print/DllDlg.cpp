/*
 * Gives the print dialogs their start-up and their access to the task instance, where a failed
 * write is shown at once and, through mvStore, also fails the data exchange on its control.
 */
#include "ui/print/DllDlg.h"

#include "core/task/TaskValues.h"
#include "core/task/Translation.h"
#include "ui/common/HostErrorBox.h"

void CDllDlg::mvOnInitDialog()
{
    const DefaultFileScope defaultFile;
    mbInitStrWnd(mhHandle(), moGetLayoutName(), /*keepMinimumSize=*/false);
    mvInitControls();
}

bool CDllDlg::mbWrite(const wchar_t* name, const VARIANT& value) const
{
    const HRESULT result = glWriteTaskValue(moInstance, name, value);
    if (FAILED(result))
        gvShowHostError(mhHandle(), result);
    return SUCCEEDED(result);
}

void CDllDlg::mvStore(DataExchange& exchange, int control, const wchar_t* name, long number) const
{
    if (!mbWrite(name, _variant_t(number)))
        exchange.mvFail(control);
}

void CDllDlg::mvStore(DataExchange& exchange, int control, const wchar_t* name, const std::wstring& text) const
{
    if (!mbWrite(name, goTextVariant(text)))
        exchange.mvFail(control);
}

long CDllDlg::mlGetNumber(int id) const
{
    // No success flag is asked for, so a typed 0 and a text that is no number look the same to the
    // caller.
    return static_cast<long>(GetDlgItemInt(mhHandle(), id, nullptr, /*bSigned=*/TRUE));
}
