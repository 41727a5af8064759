/*
 * Runs the print dialog modally over the command's parent window, and turns its ending or its
 * failure into one bool.
 */
#include "ui/print/PrintDialog.h"

#include "platform/com/ComError.h"
#include "platform/ui/MessageBox.h"
#include "ui/common/HostErrorBox.h"
#include "ui/print/PrintUIDlg.h"

bool gbRunPrintDialog(IZvrVault5* vault, ZvrCmd* command, SAFEARRAY** files, bool show)
{
    if (!command)
    {
        glMessageBox(nullptr, L"ZvrCmd struct is NULL", MB_OK | MB_SYSTEMMODAL, L"Vextor Print Add-In");
        return false;
    }

    const ComPtr<IZvrVault5> heldVault(vault);
    HWND parent = ghFromHostWindow(command->mlParentWindow);
    // Starts as a cancel, so that a failure before mlRunModal has returned gives false once the
    // error has been shown.
    int ending = IDCANCEL;
    if (const HRESULT result = glGuard([&] { ending = PrintUIDlg(*command, *files, show).mlRunModal(parent); });
        FAILED(result))
        gvShowHostError(parent, result);
    return ending == IDOK;
}
