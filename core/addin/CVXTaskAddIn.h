#pragma once

#include "cad/VXManager.h"
#include "core/task/MacroBuilder.h"
#include "core/task/TaskValues.h"
#include "platform/com/DualObject.h"
#include "platform/sdk/Vault.h"
#include "platform/win/Waiter.h"
#include "res/VXTaskAddIn.h"
#include "vault/ZvrManager.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class CConversionSettingsPageDlg;
class Dialog;
class CFileCardPageDlg;
class CFileDetailsPageDlg;
class CFilesDlg;
class CMarginsDlg;
class CMenuCommandDlg;
class COutputFileDetailsPageDlg;
class CPaperSizeDlg;
class CPrinterDlg;
class CScriptPageDlg;
struct TaskRun;

/// The one object that the vault host creates from this DLL. The host keeps it from command to command, and sends it
/// one command at a time.
class CVXTaskAddIn final : public DualObject<IVXTaskAddIn, IZvrAddIn5>
{
public:
    explicit CVXTaskAddIn(Waiter& waiter = goSystemWaiter());
    ~CVXTaskAddIn() override;

    STDMETHODIMP mlDescribeAddIn(ZvrAddInInfo* info, IZvrHookCallback* hooks) override;
    STDMETHODIMP mlHandleCommand(ZvrCmd* command, SAFEARRAY** files) override;

private:
    struct FailedLoad
    {
        HRESULT mlResult;
        std::wstring moTitle;
    };

    HRESULT mlDispatch(IZvrVault5* vault, ZvrCmd& command, SAFEARRAY*& files);

    /// Keeps the kind of a task instance, or else of a task configuration; raises E_POINTER when `task` is not that.
    HRESULT mlReadTaskKind(IUnknown* task, bool fromInstance);

    void mvDestroyPages();

    // TaskRun.cpp
    HRESULT mlOnTaskRun(IZvrVault5* vault, ZvrCmd& command, SAFEARRAY*& files);
    HRESULT mlRunTask(TaskRun& run);
    std::wstring moReadTask(TaskRun& run);
    HRESULT mlProcessSelection(TaskRun& run, const std::wstring& script);
    HRESULT mlProcessFiles(TaskRun& run);
    void mvProcessFile(ZvrManager::File& file, const std::wstring& release);
    void mvPollSuspendCancel(const TaskRun& run);

    // TaskWrapUp.cpp
    HRESULT mlWrapUp(TaskRun& run, HRESULT result);
    HRESULT mlEndWithoutOutputs(TaskRun& run, HRESULT result);
    HRESULT mlStopSession(TaskRun& run);
    HRESULT mlCheckInErrorLog();
    HRESULT mlFinishTaskRun(const TaskRun& run, HRESULT result);
    std::optional<std::wstring> moFindShortfall(const TaskRun& run) const;
    void mvListResults(const TaskRun& run, bool withErrorLog, SafeArrayWrapper<ZvrResultFileItem>& items) const;

    // SetupCommands.cpp
    HRESULT mlOnTaskSetup(IZvrVault5* vault, ZvrCmd& command);
    HRESULT mlOnSetupButton(IZvrVault5* vault, ZvrCmd& command);
    template <class Page, class... Arguments>
    std::unique_ptr<Page> moCreatePage(HWND parent, IZvrTaskConfig* configuration, Arguments&&... arguments);
    void mvNoteLoad(HRESULT result, const std::wstring& title);
    SAFEARRAY* moCreateConvertPages(HWND parent, IZvrVault5* vault, IZvrTaskConfig* configuration);
    SAFEARRAY* moCreatePrintPages(HWND parent, IZvrVault5* vault, IZvrTaskConfig* configuration);
    SAFEARRAY* moCreateScriptPage(HWND parent, IZvrTaskConfig* configuration);
    HRESULT mlSaveKindPages(IZvrTaskConfig* configuration, std::wstring& refusingTitle);
    HRESULT mlSavePrintPages(IZvrTaskConfig* configuration, std::wstring& refusingTitle);
    HRESULT mlSetMenuCommands(IZvrTaskConfig* configuration, e_taskKind kind) const;
    HWND mhGetSetupWindow() const;

    // InstanceCommands.cpp
    HRESULT mlOnTaskDetails(IZvrVault5* vault, ZvrCmd& command);
    HRESULT mlOnTaskLaunch(IZvrVault5* vault, ZvrCmd& command, SAFEARRAY*& files);
    HRESULT mlOnLaunchButton(IZvrVault5* vault, ZvrCmd& command);
    HRESULT mlOpenLaunchPage(IZvrVault5* vault, IZvrTaskInstance* instance, ZvrCmd& command, SAFEARRAY* selection);
    ZvrManager::FileList moRecordSelection(IZvrVault5* vault, IZvrTaskInstance* instance, SAFEARRAY* selection);

    Waiter& moWaiter;
    e_taskKind mlTaskKind = kUnknownTask; ///< That of the latest setup, details, launch or run.
    ZvrManager moVaultLayer{moWaiter};
    VXManager moSession{moWaiter};
    MacroBuilder moMacroBuilder;

    // A page enters its slot once it is loaded, so that no button saves one that never showed the task's settings.
    e_taskKind mlSetupKind = kUnknownTask;  ///< What the setup pages were made for, whatever command came since.
    std::optional<FailedLoad> moFailedLoad; ///< Of the first setup page that could not read the task's settings.
    std::unique_ptr<CScriptPageDlg> moScriptPage;
    std::unique_ptr<CConversionSettingsPageDlg> moSettingsPage;
    std::unique_ptr<CConversionSettingsPageDlg> moLaunchPage; ///< Apart from the setup's, which may be open too.
    std::unique_ptr<CFileCardPageDlg> moFileCardPage;
    std::unique_ptr<COutputFileDetailsPageDlg> moOutputPage;
    std::unique_ptr<CFileDetailsPageDlg> moDetailsPage;
    std::vector<std::unique_ptr<Dialog>> moEarlierPages; ///< Details and launch pages that the host may still show.
    std::unique_ptr<CPrinterDlg> moPrinterPage;
    std::unique_ptr<CPaperSizeDlg> moPaperSizePage;
    std::unique_ptr<CMarginsDlg> moMarginsPage;
    std::unique_ptr<CFilesDlg> moFilesPage;
    std::unique_ptr<CMenuCommandDlg> moMenuCommandPage;
};
