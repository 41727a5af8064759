#include "ui/common/PageActions.h"

#include "core/task/Translation.h"
#include "platform/com/ComError.h"
#include "ui/common/HostErrorBox.h"
#include "ui/common/ScriptPageDlg.h"

namespace
{
constexpr TranslatedText kSelectFolder{6, L"Please select a folder:"};
constexpr TranslatedText kLogsFolder{135, L"Logs"};
} // namespace

std::optional<ChosenFolder> goBrowseForFolder(IZvrVault5* vault, HWND owner)
{
    ComPtr<IZvrFolder> folder;
    const Bstr title(goTranslate(kSelectFolder));
    if (glCheck(vault->mlBrowseForFolder(glToHostWindow(owner), title, &folder)) != S_OK || !folder)
        return std::nullopt;
    Bstr path;
    glCheck(folder->mlGetLocalPath(path.moOut()));
    return ChosenFolder{folder, path.moText()};
}

std::wstring goGetDefaultLogFolder(IZvrTaskConfig* task)
{
    Bstr taskName;
    task->mlGetTaskName(taskName.moOut());
    return L'\\' + goTranslate(kLogsFolder) + L'\\' + taskName.moText();
}

void gvEditScript(IUnknown* task, e_taskKind kind, HWND owner)
{
    CScriptPageDlg dialog(false, kind);
    // Without what the task holds the dialog would show a template in place of the stored macro, and an edit of that
    // would replace a macro the user never saw. Refusing loses nothing: it opens again once the host tells the values.
    if (const HRESULT loaded = glGuard([&] { return dialog.mlLoad(task); }); FAILED(loaded))
    {
        gvShowHostError(owner, loaded);
        return;
    }
    if (dialog.mlRunModal(owner) == IDOK)
        glCheck(dialog.mlSave(task));
}
