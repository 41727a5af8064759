#pragma once

// The pages that the add-in hands to its host, and the titles under which the host knows those of the setup.

#include "core/task/Translation.h"
#include "ui/common/FileDetailsPageDlg.h"
#include "ui/common/MenuCommandDlg.h"
#include "ui/common/ScriptPageDlg.h"

inline std::wstring goGetTitle(const CMenuCommandDlg&)
{
    return goTranslate({129, L"Menu Command"});
}

inline std::wstring goGetTitle(const CScriptPageDlg&)
{
    return goTranslate({2, L"Script"});
}

/// Whether a button's command confirms the host's dialog.
inline bool gbIsOkButton(const ZvrCmd& command)
{
    return goText(command.moText) == L"OK";
}
