#pragma once

#include "core/task/TaskValues.h"
#include "platform/ui/ComboBox.h"
#include "platform/win/Handles.h"
#include "ui/common/ScriptEditor.h"
#include "ui/common/StrWndDlg.h"

/// Edits a task's macro, the CAD version that runs it and the task's kind: as the setup page of a script task, or as
/// the modal dialog behind the other kinds' "Advanced Scripting Options...".
class CScriptPageDlg : public CStrWndDlg
{
public:
    /// The kind applies to a task that has none stored.
    CScriptPageDlg(bool setupPage, e_taskKind kind);
    ~CScriptPageDlg() override;

    /// Comes before the window is created. A failing read is returned; a value that is no number is raised.
    HRESULT mlLoad(IUnknown* task);

    /// Returns the first write that fails, or S_FALSE for a setup page whose window is gone. The dialog is saved only
    /// when it has ended with OK.
    HRESULT mlSave(IUnknown* task);

    void mvOnOK() override;
    void mvOnCancel() override;

protected:
    void mvExchangeData(DataExchange& exchange) override;
    void mvInitControls() override;
    void mvOnCommand(int id, int code) override;

private:
    struct Settings
    {
        std::wstring moScript;
        long mlVersion = 0; ///< The year of a CAD version; 0 for the default one.
        e_taskKind mlKind;
    };

    void mvAnchorControls();
    void mvShowScript();
    void mvFillKinds();
    void mvFillVersions();
    void mvSetWindowIcon();

    void mvOnInsertMacro();
    void mvOnReset();
    void mvOnKindChanged();
    void mvFollowSelectedKind();
    void mvReadControls();
    e_taskKind mlGetSelectedKind() const;

    Settings moSettings;

    /// What the window opened with after a failed load. Where that was not changed it is no choice of the user's, and
    /// must not replace what the task holds.
    std::optional<Settings> moPlaceholders;
    bool mbLoadFailed = false;

    bool mbSetupPage;
    ComboBox moVersions;
    ComboBox moKinds;
    ScriptEditor moEditor;
    UniqueIcon moIcon;
};
