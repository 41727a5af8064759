// Adding the outputs that the vault does not have yet, in one batch.

#include "vault/ZvrManager.h"

#include "core/task/VaultQueries.h"
#include "platform/win/Files.h"
#include "vault/Batches.h"

namespace
{
constexpr long kOutputAddFlags = 1;
constexpr wchar_t kAddFailed[] = L"Error adding a file to the vault.";

std::wstring goAddingContext(const std::wstring& path)
{
    return L"Adding file '" + path + L"' from path.";
}

// For a name that it already had, the vault may leave the ids out.
void gvCompleteIds(const ComPtr<IZvrVault5>& vault, const std::wstring& path, ZvrIdPair& ids)
{
    const VaultEntry entry = goLookUpFile(vault, path);
    if (glCheck(entry.mlResult) != S_OK)
        return;
    if (entry.moFile && ids.mlFileId <= 0)
        ids.mlFileId = glGetId(entry.moFile);
    if (entry.moFolder && ids.mlFolderId <= 0)
        ids.mlFolderId = glGetId(entry.moFolder);
}
} // namespace

// False when the batch as a whole failed; a single file that fails does not hold the others up.
bool ZvrManager::mbAddNewOutputs()
{
    ComPtr<IZvrBatchAdd> batch;
    if (!mbLoggingFailure(L"Creating ZvrUtil_BatchAdd interface.",
                          [&] { batch = goCreateUtility<IZvrBatchAdd>(moVault, ZvrUtil_BatchAdd); }))
        return false;

    PendingAdds pending = moQueueNewOutputs(*batch);
    if (pending.empty())
        return true;

    SafeArrayWrapper<ZvrAddResult> results;
    if (!mbLoggingFailure(L"Adding files to the vault. No permission to add files to the destination folder?",
                          [&] { gvCommitAdds(*batch, static_cast<long>(pending.size()), results); }))
        return false;

    return mbLoggingFailure(kAddFailed, [&] {
        for (const ZvrAddResult& result : results)
            mvTakeAddResult(result, pending);
        for (const auto& [key, output] : pending)
            mvLogError(E_ZVR_FILE_NOT_FOUND, goAddingContext(output->moPath));
    });
}

ZvrManager::PendingAdds ZvrManager::moQueueNewOutputs(IZvrBatchAdd& batch)
{
    PendingAdds pending;
    for (File& file : moFiles)
    {
        if (!file.mbUnderVaultRoot || file.mbCheckedOut || !gbFileExists(file.moPath))
            continue;
        const std::wstring path = moVaultSpelling(file.moPath);
        const auto queue = [&] {
            return batch.mlAddFromPath(Bstr(path), Bstr(goParentFolder(path)), 0, nullptr, kOutputAddFlags);
        };
        if (mbLoggingFailure(goAddingContext(file.moPath), queue))
            pending.emplace(moPathKey(path), &file);
    }
    return pending;
}

void ZvrManager::mvTakeAddResult(const ZvrAddResult& result, PendingAdds& pending)
{
    const std::wstring path = goText(result.moPath);
    const auto output = pending.extract(moPathKey(path));
    ZvrIdPair ids{result.mlFileId, result.mlFolderId};
    if (result.mlResult == E_ZVR_NAME_ALREADY_EXISTS)
        gvCompleteIds(moVault, path, ids);

    const bool wasThere = result.mlResult == E_ZVR_NAME_ALREADY_EXISTS && ids.mlFileId > 0;
    if (FAILED(result.mlResult) && !wasThere)
    {
        mvLogError(result.mlResult, kAddFailed);
    }
    else if (output)
    {
        File& file = *output.mapped();
        file.mlFileId = ids.mlFileId;
        file.mlFolderId = ids.mlFolderId;
        file.mbCheckedOut = true;
    }
}
