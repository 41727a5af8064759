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

void CDllDlg::mvStore(DataExchange& exchange, int control, const wchar_t* name, long number) const
{
    mvStoreValue(exchange, control, name, _variant_t(number));
}

void CDllDlg::mvStore(DataExchange& exchange, int control, const wchar_t* name, const std::wstring& text) const
{
    mvStoreValue(exchange, control, name, goTextVariant(text));
}

void CDllDlg::mvStoreValue(DataExchange& exchange, int control, const wchar_t* name, const VARIANT& value) const
{
    if (const HRESULT result = glWriteTaskValue(moInstance, name, value); FAILED(result))
    {
        gvShowHostError(mhHandle(), result);
        exchange.mvFail(control);
    }
}

long CDllDlg::mlGetNumber(int id) const
{
    return static_cast<long>(GetDlgItemInt(mhHandle(), id, nullptr, /*bSigned=*/TRUE));
}
