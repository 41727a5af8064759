// What the final status of a run says about its files.

#include "vault/ZvrManager.h"

#include "core/task/VaultQueries.h"
#include "platform/win/Files.h"

#include <algorithm>

namespace
{
bool gbWasWritten(const ZvrManager::File& file, bool withAddedSingly)
{
    return !file.mbRecordOnly && (withAddedSingly || !file.mbAddedSingly) && gbFileExists(file.moPath);
}
} // namespace

HRESULT ZvrManager::mlGetVaultResults(std::vector<ZvrResultFileItem>& results, bool withAddedSingly) const
{
    return glGuard([&] {
        for (const File& file : moFiles)
        {
            if (!file.mbUnderVaultRoot || !gbWasWritten(file, withAddedSingly))
                continue;
            const VaultEntry entry = goLookUpFile(moVault, moVaultSpelling(file.moPath));
            if (glCheck(entry.mlResult) != S_FALSE)
                results.push_back({glGetId(entry.moFile), ZvrObject_File, glGetId(entry.moFolder),
                                   glGetCurrentVersion(entry.moFile)});
        }
    });
}

size_t ZvrManager::mlCountExistingFiles(bool withAddedSingly, bool all) const
{
    return std::ranges::count_if(moFiles, [&](const File& file) {
        return (all || file.mbUnderVaultRoot) && gbWasWritten(file, withAddedSingly);
    });
}

bool ZvrManager::mbSingleFileExists() const
{
    return std::ranges::any_of(moFiles,
                               [](const File& file) { return file.mbAddedSingly && gbFileExists(file.moPath); });
}
