#include "vault/Batches.h"

#include "core/task/TaskValues.h"

void gvCreateRecordArray(SafeArrayWrapper<ZvrIdPair>& array, const std::vector<ZvrIdPair>& files)
{
    array.mvCreateRecords(files.size());
    for (size_t index = 0; index < files.size(); ++index)
        array[index] = files[index];
}

bool gbWantsSourceReferences(IZvrTaskInstance* instance)
{
    return gbGetTaskBool(instance, L"RefToSource", false);
}

void gvCommitAdds(IZvrBatchAdd& batch, long count, SafeArrayWrapper<ZvrAddResult>& results)
{
    SAFEARRAY* array = nullptr;
    glCheck(batch.mlCommit(0, &array, 0, nullptr, &count));
    results.mvAttach(array);
}

void gvCheckIn(IZvrBatchUnlock& batch, IZvrVault5* vault, const std::vector<ZvrIdPair>& files, long options,
               IZvrUnlockOpCallback* callback)
{
    SafeArrayWrapper<ZvrIdPair> array;
    gvCreateRecordArray(array, files);
    glCheck(batch.mlSetComment(Bstr(L"Vextor Task Add-in")));
    glCheck(batch.mlAddFiles(vault, array.moDetach()));
    long hasWork = 0;
    glCheck(batch.mlPrepare(0, options, nullptr, &hasWork));
    glCheck(batch.mlRun(0, callback));
}
