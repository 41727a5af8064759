#pragma once

#include "vault/ZvrManager.h"

#include <string>

/// What one run of a task has to keep, from the host's command to the final status.
struct TaskRun
{
    ComPtr<IZvrVault5> moVault;
    ComPtr<IZvrTaskInstance> moInstance;
    ZvrCmd& moCommand;
    SAFEARRAY* moSelection;

    ZvrManager::FileList moFiles = {};

    /// Until this is set, the vault layer's records are those of the previous run.
    bool mbVaultLayerReady = false;

    /// The run has ended before its first file, for a reason that needs no wrap-up.
    bool mbGivenUp = false;

    /// The end of the progress range.
    long mlStepCount = 1;

    /// How adding and checking in the outputs went.
    HRESULT mlOutputResult = S_OK;

    /// Why the run failed, as far as a format check or the CAD session has said.
    std::wstring moFailure = {};

    /// Why the task's own settings could not be read, which no file list explains.
    std::wstring moReadFailure = {};

    HRESULT mlGiveUp(HRESULT result)
    {
        mbGivenUp = true;
        return result;
    }

    /// Sets a status that has no results.
    HRESULT mlSetStatus(e_taskInstanceStatus status, HRESULT result = S_OK, BSTR message = nullptr) const
    {
        VARIANT noResults{};
        return moInstance->mlSetStatus(status, result, message, &noResults, 0);
    }
};

/// Inside a run this result, which is raised as well as returned, means that it was cancelled or has no file.
inline constexpr HRESULT kRunCancelled = S_FALSE;
