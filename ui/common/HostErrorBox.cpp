#include "ui/common/HostErrorBox.h"

#include "core/task/HostErrorText.h"
#include "platform/ui/MessageBox.h"

#include <algorithm>

thread_local HostErrorScope* HostErrorScope::zpActive = nullptr;

HostErrorScope::HostErrorScope()
{
    if (!zpActive)
        zpActive = this;
}

HostErrorScope::~HostErrorScope()
{
    if (zpActive == this)
        zpActive = nullptr;
}

bool HostErrorScope::mzbFirstShowing(const std::wstring& text)
{
    if (!zpActive)
        return true;
    if (std::ranges::find(zpActive->moShown, text) != zpActive->moShown.end())
        return false;
    zpActive->moShown.push_back(text);
    return true;
}

void gvShowHostError(HWND owner, HRESULT failure)
{
    if (const std::wstring text = goGetHostErrorText(failure); HostErrorScope::mzbFirstShowing(text))
        glMessageBox(owner, text);
}
