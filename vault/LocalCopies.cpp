// Fetching the selected files with their references, and learning which versions came.

#include "vault/ZvrManager.h"

#include "core/task/VaultQueries.h"
#include "platform/com/Computer.h"
#include "vault/GetCallback.h"

#include <algorithm>

namespace
{
// Convert tasks and print tasks each store this choice in a way of their own.
bool gbWantsReferencesAsBuilt(IZvrTaskInstance* instance)
{
    constexpr long kAsBuiltBit = 0x1;
    constexpr long kPrintAsBuilt = 0;

    _variant_t value;
    if (gbGetTaskValue(instance, L"SourceRefs", &value))
        return (glToLong(value) & kAsBuiltBit) != 0;
    return gbGetTaskValue(instance, L"__printer_refversiontype", &value) && glToLong(value) == kPrintAsBuilt;
}

std::unordered_map<long, long> goListVersionsById(IZvrVault5* vault, const std::vector<ZvrManager::File>& files)
{
    const auto listing = goCreateUtility<IZvrBatchListing>(vault, ZvrUtil_BatchListing);
    for (const ZvrManager::File& file : files)
    {
        _variant_t path = goTextVariant(file.moPath);
        glCheck(listing->mlAddFile(&path, 0.0, 0, 0));
    }

    SAFEARRAY* array = nullptr;
    glCheck(listing->mlCreateList(Bstr(L""), 0, &array));
    SafeArrayDestroy(std::exchange(array, nullptr));
    glCheck(listing->mlGetItems(&array));
    SafeArrayWrapper<ZvrListItem> items;
    items.mvAttach(array);

    std::unordered_map<long, long> versions;
    for (const ZvrListItem& item : items)
        versions.try_emplace(item.mlFileId, item.mlVersion);
    return versions;
}
} // namespace

void ZvrManager::mvFetchLocalCopies(IZvrTaskInstance* instance, const FileList& files) const
{
    const auto batch = goCreateUtility<IZvrBatchGet>(moVault, ZvrUtil_BatchGet);
    for (const auto& file : files)
    {
        _variant_t version(std::max(file->mlVersion, 0L));
        glCheck(batch->mlAddFile(moVault, file->mlFileId, file->mlFolderId, &version));
    }
    glCheck(batch->mlSetReferenceOption(0, gbWantsReferencesAsBuilt(instance) ? 1 : 0));

    const auto callback = goCreateObject<CZvrManagerGetOpCallbackImpl>(moVault, goGetComputerName());
    glCheck(batch->mlRun(0, callback.get()));
    callback->mvRaiseFirstError();
}

void ZvrManager::mvNoteVersionsGot(const FileList& files) const
{
    std::vector<File> copies = mzoCopyRecords(files);
    glCheck(mlReadVersionsGot(copies));
    for (size_t index = 0; index < files.size(); ++index)
        files[index]->mlVersionGot = copies[index].mlVersionGot;
}

HRESULT ZvrManager::mlReadVersionsGot(std::vector<File>& files) const
{
    return glGuard([&] {
        const std::unordered_map<long, long> versions = goListVersionsById(moVault, files);
        for (File& file : files)
        {
            if (const auto listed = versions.find(file.mlFileId); listed != versions.end())
                file.mlVersionGot = listed->second;
        }
    });
}
