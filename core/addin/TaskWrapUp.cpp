// A task run, from the end of its last macro to the final status.

#include "core/addin/CVXTaskAddIn.h"
#include "core/addin/TaskRun.h"
#include "core/task/HostErrorText.h"
#include "core/task/Translation.h"

namespace
{
constexpr TranslatedText kNoFileSelected{143, L"No file selected."};
constexpr TranslatedText kNoFileConverted{144, L"No file converted."};
constexpr TranslatedText kAddingFiles{164, L"Adding files to vault..."};
constexpr TranslatedText kFinishedWithErrors{165,
                                             L"Task finished with errors. Please see the log-file for more details."};

/// Takes a step whatever went before it, and keeps the first failure.
template <class Step>
void gvTakeStep(HRESULT& result, Step step)
{
    const HRESULT stepResult = glGuard(step);
    if (FAILED(stepResult) && SUCCEEDED(result))
        result = stepResult;
}

ZvrResultFileItem goMakeResultItem(const ZvrManager::File& file)
{
    return {file.mlFileId, ZvrObject_File, file.mlFolderId, file.mlVersion == -1 ? file.mlVersionGot : file.mlVersion};
}

std::wstring goDescribeResult(const TaskRun& run, HRESULT result)
{
    if (result == S_OK)
        return {};
    if (!run.moReadFailure.empty())
        return run.moReadFailure;
    if (run.moFiles.empty())
        return goTranslate(kNoFileSelected);
    // A failure that neither a check nor the CAD session has put into words still gets the host's text for its code.
    return run.moFailure.empty() && FAILED(result) ? goGetHostErrorText(result) : run.moFailure;
}
} // namespace

HRESULT CVXTaskAddIn::mlWrapUp(TaskRun& run, HRESULT result)
{
    IZvrTaskInstance* const instance = run.moInstance;
    gvTakeStep(result, [&] { return mlStopSession(run); });

    if (mlTaskKind != kPrintTask && run.mlStepCount > 1)
        glGuard([&] { instance->mlSetProgressPosition(run.mlStepCount - 1, Bstr(goTranslate(kAddingFiles))); });
    run.mlOutputResult = moVaultLayer.mlAddOutputFilesAndCheckIn(instance);

    if (mlTaskKind == kConvertTask)
        gvTakeStep(result, [&] { return moVaultLayer.mlWriteFileLists(instance, mlTaskKind, nullptr); });
    gvTakeStep(result, [&] { return mlCheckInErrorLog(); });

    // A run that ended before it had its files leaves the list of the launch.
    if ((mlTaskKind == kConvertTask || mlTaskKind == kPrintTask) && !run.moFiles.empty())
        gvTakeStep(result, [&] { return moVaultLayer.mlWriteFileLists(instance, mlTaskKind, &run.moFiles); });
    gvTakeStep(result, [&] { return instance->mlSetProgressPosition(run.mlStepCount, Bstr(L"")); });
    return result;
}

/// No macro has run, so there are no outputs and the lists stay as the launch wrote them. What the error log holds by
/// now, as a refused format's line, still reaches the vault.
HRESULT CVXTaskAddIn::mlEndWithoutOutputs(TaskRun& run, HRESULT result)
{
    glGuard([&] { mlStopSession(run); });
    glGuard([&] { mlCheckInErrorLog(); });
    return result;
}

HRESULT CVXTaskAddIn::mlStopSession(TaskRun& run)
{
    const auto noteLastError = [&] {
        if (const std::wstring& lastError = moSession.moStripZeroSuffix(); !lastError.empty())
            run.moFailure = lastError;
    };

    // The stop may forget why a start failed, and may fail itself.
    glGuard(noteLastError);
    const HRESULT result = moSession.mlStop();
    noteLastError();
    return result;
}

HRESULT CVXTaskAddIn::mlCheckInErrorLog()
{
    return moVaultLayer.mlAddFileAndCheckIn(moMacroBuilder.moGetErrorLogPath());
}

HRESULT CVXTaskAddIn::mlFinishTaskRun(const TaskRun& run, HRESULT result)
{
    long requested = 0;
    gvTakeStep(result, [&] { return run.moInstance->mlGetStatus(&requested); });
    if (requested == ZvrStatus_CancelRequested)
        return kRunCancelled;

    // A failure from here on costs the host the results or the message, but not the status.
    std::optional<std::wstring> shortfall;
    if (result == S_OK)
        gvTakeStep(result, [&] { shortfall = moFindShortfall(run); });
    SafeArrayWrapper<ZvrResultFileItem> items;
    gvTakeStep(result, [&] { mvListResults(run, result != S_OK || shortfall, items); });
    Bstr message;
    glGuard([&] {
        if (const std::wstring text = shortfall ? *shortfall : goDescribeResult(run, result); !text.empty())
            *message.moOut() = goAllocBstr(text);
    });

    // The host expects this type without VT_RECORD, and takes the array over.
    VARIANT results{};
    results.parray = items.moDetach();
    results.vt = results.parray ? VT_ARRAY : VT_EMPTY;
    const long status = result == S_OK && !shortfall ? ZvrStatus_Done : ZvrStatus_Failed;
    const HRESULT reported = run.moInstance->mlSetStatus(status, result, message, &results, 0);
    return FAILED(reported) ? reported : result;
}

/// Why a run that took all its steps has failed all the same, if it has.
std::optional<std::wstring> CVXTaskAddIn::moFindShortfall(const TaskRun& run) const
{
    if (moVaultLayer.mbSingleFileExists())
        return goTranslate(kFinishedWithErrors);
    if (FAILED(run.mlOutputResult))
        return goGetHostErrorText(run.mlOutputResult);
    if (moMacroBuilder.mbHasLostLogEntry())
        return goTranslate(kFinishedWithErrors);
    if (mlTaskKind == kConvertTask && moVaultLayer.mlCountExistingFiles(false, true) == 0)
        return goTranslate(kNoFileConverted);
    return std::nullopt;
}

/// The outputs that are in the vault, then the selected files.
void CVXTaskAddIn::mvListResults(const TaskRun& run, bool withErrorLog,
                                 SafeArrayWrapper<ZvrResultFileItem>& items) const
{
    std::vector<ZvrResultFileItem> records;
    if (run.mbVaultLayerReady)
        glCheck(moVaultLayer.mlGetVaultResults(records, withErrorLog));
    for (const auto& file : run.moFiles)
        records.push_back(goMakeResultItem(*file));

    items.mvCreateRecords(records.size());
    for (size_t index = 0; index < records.size(); ++index)
        items[index] = records[index];
}
