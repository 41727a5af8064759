#include "ui/common/HostErrorBox.h"

#include "core/task/HostErrorText.h"
#include "platform/ui/MessageBox.h"

void gvShowHostError(HWND owner, HRESULT failure)
{
    glMessageBox(owner, goGetHostErrorText(failure));
}
