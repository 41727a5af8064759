/*
 * Connects the dialog's events with StrWnd's layout and the host's error box.
 */
#include "ui/common/StrWndDlg.h"

#include "core/task/Translation.h"
#include "ui/common/HostErrorBox.h"

void CStrWndDlg::mvFixCtrls(std::initializer_list<int> ids, int anchor)
{
    for (const int id : ids)
        mvFixCtrl(id, anchor);
}

void CStrWndDlg::mvOnInitDialog()
{
    Dialog::mvOnInitDialog();
    const DefaultFileScope defaultFile;
    // Precedes mvInitControls, whose overrides already anchor controls through StrWnd.
    mbInitStrWnd(mhHandle(), moLayoutName, true);
    mvInitControls();
}

void CStrWndDlg::mvOnSize()
{
    mvUpdateFixedCtrls();
}

void CStrWndDlg::mvOnCommandFailed(HRESULT failure)
{
    gvShowHostError(mhHandle(), failure);
}
