#include "platform/ui/MessageBox.h"

#include "platform/win/ModuleState.h"

namespace
{
thread_local unsigned long zlMessageBoxes = 0;
} // namespace

int glMessageBox(HWND owner, const std::wstring& text, UINT style, const std::wstring& caption)
{
    const ModuleState moduleState;
    ++zlMessageBoxes;
    return MessageBoxW(GetAncestor(owner, GA_ROOT), text.c_str(), caption.c_str(), style);
}

unsigned long glCountMessageBoxes()
{
    return zlMessageBoxes;
}
