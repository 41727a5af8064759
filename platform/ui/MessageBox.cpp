#include "platform/ui/MessageBox.h"

#include "platform/win/ModuleState.h"

int glMessageBox(HWND owner, const std::wstring& text, UINT style, const std::wstring& caption)
{
    const ModuleState moduleState;
    return MessageBoxW(GetAncestor(owner, GA_ROOT), text.c_str(), caption.c_str(), style);
}
