// A task run, from the host's command to the end of its last macro.

#include "core/addin/TaskRun.h"

#include "core/addin/CVXTaskAddIn.h"
#include "core/addin/FormatCheck.h"
#include "core/addin/StlExportSettingsGuard.h"
#include "core/task/HostErrorText.h"
#include "platform/win/ScopeGuard.h"

namespace
{
constexpr DWORD kSuspendedPollPeriod = 5000;

/// Raises kRunCancelled in place of the status that asks for it.
long glGetStatusUnlessCancelled(IZvrTaskInstance* instance)
{
    long status = 0;
    glCheck(instance->mlGetStatus(&status));
    if (status == ZvrStatus_CancelRequested)
        gvThrowComError(kRunCancelled);
    return status;
}

/// Notes why a setting of the task could not be read or converted, and raises it again.
template <class Read>
void gvReadTaskSetting(TaskRun& run, Read read)
{
    try
    {
        read();
    }
    catch (...)
    {
        run.moReadFailure = goGetHostErrorText(glCaughtResult());
        throw;
    }
}

void gvReportProgress(const TaskRun& run, long index, const std::wstring& path)
{
    glCheck(index == 0 ? run.moInstance->mlSetProgressRange(run.mlStepCount, 0, Bstr(path))
                       : run.moInstance->mlSetProgressPosition(index, Bstr(path)));
}
} // namespace

HRESULT CVXTaskAddIn::mlOnTaskRun(IZvrVault5* vault, ZvrCmd& command, SAFEARRAY*& files)
{
    TaskRun run{vault, goQuery<IZvrTaskInstance>(command.moExtra), command, files};
    const HRESULT result = glGuard([&] {
        gvReadTaskSetting(run, [&] { glCheck(mlReadTaskKind(run.moInstance, true)); });
        const ScopeGuard restoreAddIns([this] { moSession.mvSwitchAddIns(true); });
        moSession.mvSwitchAddIns(false);
        return mlRunTask(run);
    });

    const HRESULT finished = mlFinishTaskRun(run, result);
    return FAILED(result) ? result : finished;
}

HRESULT CVXTaskAddIn::mlRunTask(TaskRun& run)
{
    const std::wstring script = moReadTask(run);

    // Whatever goes wrong from here on, the application is stopped and the outputs so far reach the vault.
    const HRESULT result = glGuard([&] { return mlProcessSelection(run, script); });
    if (result == kRunCancelled)
        run.moCommand.mbCancel = VARIANT_TRUE;
    return run.mbGivenUp ? mlEndWithoutOutputs(run, result) : mlWrapUp(run, result);
}

/// Sets the vault layer and the session up for the task, and gives its macro text.
std::wstring CVXTaskAddIn::moReadTask(TaskRun& run)
{
    bool replaceOutput = false;
    gvReadTaskSetting(run, [&] { replaceOutput = gbGetTaskBool(run.moInstance, L"ReplaceOutput", false); });
    glCheck(moVaultLayer.mlInit(run.moVault, mlTaskKind, replaceOutput, &moMacroBuilder));
    run.mbVaultLayerReady = true;

    // A task without a macro is told as one without files.
    _variant_t script;
    bool hasScript = false;
    gvReadTaskSetting(run, [&] { hasScript = gbGetTaskValue(run.moInstance, L"__script", &script); });
    if (!hasScript)
        gvThrowComError(E_UNEXPECTED);
    gvReadTaskSetting(run, [&] {
        const long releaseYear = glGetTaskLong(run.moInstance, L"__vx_version", 0);
        moSession.mvReadSheetConfSettings(moVaultLayer, mlTaskKind, run.moInstance, releaseYear);
    });
    return goToText(script);
}

HRESULT CVXTaskAddIn::mlProcessSelection(TaskRun& run, const std::wstring& script)
{
    moMacroBuilder.mvPrepareRun(run.moVault, run.moInstance, script);
    mvPollSuspendCancel(run);
    moVaultLayer.mvGetFiles(run.moVault, run.moInstance, run.moSelection, run.moFiles, true);
    if (run.moFiles.empty())
        return run.mlGiveUp(kRunCancelled);

    moVaultLayer.mvCheckOutFile(moMacroBuilder.moGetErrorLogPath());
    const StlExportSettingsGuard stlSettings(run.moInstance);

    HRESULT started = moSession.mlStart();
    if (FAILED(started))
        started = moSession.mlRestart(started);
    return FAILED(started) ? run.mlGiveUp(started) : mlProcessFiles(run);
}

HRESULT CVXTaskAddIn::mlProcessFiles(TaskRun& run)
{
    // Adding the outputs is a step of its own, and printing has none.
    const long fileCount = static_cast<long>(run.moFiles.size());
    run.mlStepCount = mlTaskKind == kPrintTask ? fileCount : fileCount + 1;
    const std::wstring release = moSession.moGetReleaseText();

    for (long index = 0; index < fileCount; ++index)
    {
        ZvrManager::File& file = *run.moFiles[index];
        mvPollSuspendCancel(run);
        // A refused format ends the run, but the outputs of the files before it are on disk already and still go to
        // the vault.
        if (mlTaskKind == kConvertTask)
            if (const HRESULT checked = FormatCheck(run, moVaultLayer, moMacroBuilder).mlCheck(file); FAILED(checked))
                return index == 0 ? run.mlGiveUp(checked) : checked;

        gvReportProgress(run, index, file.moPath);
        mvProcessFile(file, release);
    }
    return S_OK;
}

void CVXTaskAddIn::mvProcessFile(ZvrManager::File& file, const std::wstring& release)
{
    moMacroBuilder.mvSetFile(file.moPath, file.moConfiguration, file.mlFileId, file.mlFolderId,
                             file.mlGetWorkingVersion());
    moVaultLayer.mvSetCurrentSource(&file);
    moSession.mvRunMacro(moMacroBuilder.moBuildMacro(release));
    moSession.mvCheckHealth();
}

void CVXTaskAddIn::mvPollSuspendCancel(const TaskRun& run)
{
    if (glGetStatusUnlessCancelled(run.moInstance) != ZvrStatus_SuspendRequested)
        return;

    glCheck(run.mlSetStatus(ZvrStatus_Suspended));
    do
        moWaiter.mvSleep(kSuspendedPollPeriod);
    while (glGetStatusUnlessCancelled(run.moInstance) != ZvrStatus_ResumeRequested);
    glCheck(run.mlSetStatus(ZvrStatus_Running));
}
