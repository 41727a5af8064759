// Bringing the outputs of a run, and its error log, into the vault.

#include "vault/ZvrManager.h"

#include "core/task/VaultQueries.h"
#include "platform/win/Files.h"
#include "vault/Batches.h"
#include "vault/CheckInCallback.h"

#include <algorithm>

namespace
{
ZvrIdPair goAddUnlessInVault(const ComPtr<IZvrVault5>& vault, const std::wstring& path)
{
    const VaultEntry entry = goLookUpFile(vault, path);
    if (entry.mlResult == S_OK)
        return {glGetId(entry.moFile), glGetId(entry.moFolder)};

    const auto batch = goCreateUtility<IZvrBatchAdd>(vault, ZvrUtil_BatchAdd);
    glCheck(batch->mlAddFromPath(Bstr(path), Bstr(goParentFolder(path)), 0, nullptr, 0));
    SafeArrayWrapper<ZvrAddResult> results;
    gvCommitAdds(*batch, 1, results);
    if (results.mlGetCount() == 0)
        gvThrowComError(E_ZVR_FILE_NOT_FOUND);
    return {results[0].mlFileId, results[0].mlFolderId};
}
} // namespace

HRESULT ZvrManager::mlAddOutputFilesAndCheckIn(IZvrTaskInstance* instance)
{
    const auto describeOutputs = [&] {
        glCheck(mlUpdateFileCards(instance));
        return mlAddSourceReferences(instance);
    };
    const HRESULT result = glGuard([&] {
        if (moFiles.empty() || !mbAddNewOutputs() || std::ranges::none_of(moFiles, &File::mbCheckedOut))
            return;
        if (mlTaskType != kConvertTask ||
            mbLoggingFailure(L"Error creating references from source to destination file.", describeOutputs))
            mvCheckInOutputs(instance);
    });
    return FAILED(mlFirstFailure) ? mlFirstFailure : result;
}

void ZvrManager::mvCheckInOutputs(IZvrTaskInstance* instance)
{
    ComPtr<IZvrBatchUnlock> batch;
    if (!mbLoggingFailure(L"Checking in all checked out docs.",
                          [&] { batch = goCreateUtility<IZvrBatchUnlock>(moVault, ZvrUtil_BatchUnlock); }))
        return;

    std::vector<ZvrIdPair> files;
    for (const File& file : moFiles)
    {
        if (file.mbCheckedOut)
            files.push_back({file.mlFileId, file.mlFolderId});
    }
    const auto checkIn = [&] {
        const long options = ZvrUnlock_CheckIn | (gbWantsSourceReferences(instance) ? ZvrUnlock_KeepReferences : 0);
        gvCheckIn(*batch, moVault, files, options, goMakeRef<CheckInCallback>().get());
    };
    if (mbLoggingFailure(L"Unlocking files.", checkIn))
        mvLogOutputsLeftCheckedOut();
}

// A check-in can succeed and yet pass over a file, such as one that someone else has checked out.
void ZvrManager::mvLogOutputsLeftCheckedOut()
{
    for (const File& file : moFiles)
    {
        if (!file.mbCheckedOut)
            continue;
        mbLoggingFailure(L"Checking in file '" + file.moPath + L"'.", [&] {
            return gbIsCheckedOut(goGetVaultFile(moVault, moVaultSpelling(file.moPath))) ? E_ZVR_FILE_IS_LOCKED : S_OK;
        });
    }
}

HRESULT ZvrManager::mlAddFileAndCheckIn(const std::wstring& path)
{
    if (!gbFileExists(path))
        return S_FALSE;
    return glGuard([&] {
        // The log's folder may have been made on the disk alone, and the vault adds only into a folder that it has.
        mvEnsureVaultFolder(path);
        const ZvrIdPair ids = goAddUnlessInVault(moVault, path);
        File& file = moFiles.emplace_back();
        file.moPath = path;
        file.mlFileId = ids.mlFileId;
        file.mlFolderId = ids.mlFolderId;
        file.mbAddedSingly = true;
        file.mbUnderVaultRoot = true;

        const auto batch = goCreateUtility<IZvrBatchUnlock>(moVault, ZvrUtil_BatchUnlock);
        gvCheckIn(*batch, moVault, {ids}, ZvrUnlock_CheckIn, nullptr);
    });
}
