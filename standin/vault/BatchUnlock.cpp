#include "standin/vault/Arrays.h"
#include "standin/vault/ServedObject.h"
#include "standin/vault/Utilities.h"

namespace standin
{
namespace
{
/// The question after a file was refused: go on with the others?
constexpr long kAskToGoOn = 1;

class BatchUnlock final : public ServedObject<IZvrBatchUnlock>
{
public:
    using ServedObject::ServedObject;

    STDMETHODIMP mlSetComment(BSTR comment) override
    {
        return mlServe({"IZvrBatchUnlock::mlSetComment"}, [&] { moComment = goText(comment); });
    }

    STDMETHODIMP mlAddFiles(IZvrVault5* vault, SAFEARRAY* files) override
    {
        const UniqueArray owned(files);
        return mlServe({"IZvrBatchUnlock::mlAddFiles"}, [&] {
            gvRequire(vault != nullptr, E_INVALIDARG);
            for (const ZvrIdPair& pair : goRecordsIn<ZvrIdPair>(owned.get()))
                moFileIds.push_back(moVault.moGetFile(pair.mlFileId, pair.mlFolderId).mlId);
        });
    }

    STDMETHODIMP mlPrepare(long, long options, IUnknown*, long* hasWork) override
    {
        return mlAnswer({"IZvrBatchUnlock::mlPrepare"}, hasWork, [&] {
            gvRequire((options & ZvrUnlock_CheckIn) != 0, E_INVALIDARG);
            mlOptions = options;
            return !moFileIds.empty();
        });
    }

    // The result is the first refusal, also when the other files were checked in.
    STDMETHODIMP mlRun(long, IZvrUnlockOpCallback* callback) override
    {
        return mlServe({"IZvrBatchUnlock::mlRun"}, [&] {
            gvRequire(mlOptions != 0, E_ZVR_NOT_INITIALIZED);
            if (callback)
                glCheck(callback->mlOnBegin(static_cast<long>(moFileIds.size())));
            HRESULT firstRefusal = S_OK;
            for (long step = 0; step < std::ssize(moFileIds); ++step)
            {
                const HRESULT result = mlTakeStep(step, callback);
                firstRefusal = FAILED(firstRefusal) ? firstRefusal : result;
            }
            if (callback)
                glCheck(callback->mlOnEnd());
            return firstRefusal;
        });
    }

private:
    HRESULT mlTakeStep(long step, IZvrUnlockOpCallback* callback)
    {
        File& file = moVault.moGetFile(moFileIds[step]);
        const HRESULT result =
            glGuard([&] { moVault.mvCheckIn(file, moComment, (mlOptions & ZvrUnlock_KeepReferences) != 0); });
        if (!callback)
            return result;

        const Bstr path(file.moPath);
        glCheck(callback->mlOnFile(path));
        if (FAILED(result))
        {
            long goOn = 0;
            glCheck(callback->mlAsk(kAskToGoOn, file.mlId, file.mlFolderId, path, nullptr, &goOn));
            gvRequire(goOn != 0, result);
        }
        glCheck(callback->mlOnStep(step));
        return result;
    }

    std::wstring moComment;
    std::vector<long> moFileIds;
    long mlOptions = 0;
};
} // namespace

ComPtr<IUnknown> goMakeBatchUnlock(Vault& vault)
{
    return goMake<BatchUnlock>(vault);
}
} // namespace standin
