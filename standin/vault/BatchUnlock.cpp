#include "platform/win/Text.h"
#include "standin/vault/Arrays.h"
#include "standin/vault/ServedObject.h"
#include "standin/vault/Utilities.h"

#include <algorithm>

namespace standin
{
namespace
{
// The questions to the callback, which answers 0 for no.
constexpr long kAskToGoOn = 1;              ///< after a file was refused: go on with the others?
constexpr long kAskToCheckInReferences = 3; ///< check in also the files that it refers to and that you hold?
constexpr long kAskToTakeOverCheckOut = 5;  ///< another user holds the file: take it from them and check it in?

constexpr long kKnownOptions = ZvrUnlock_CheckIn | ZvrUnlock_KeepReferences;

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
        return mlAnswer({"IZvrBatchUnlock::mlPrepare", {}, goFormat(L"options %ld", options)}, hasWork, [&] {
            gvRequire((options & ZvrUnlock_CheckIn) != 0 && (options & ~kKnownOptions) == 0, E_INVALIDARG);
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
        if (!callback)
            return glGuard([&] { mvCheckIn(file); });

        const Bstr path(file.moPath);
        glCheck(callback->mlOnFile(path));
        HRESULT result = S_OK;
        if (mbMayTake(file, path, *callback))
        {
            mvOfferHeldReferences(file, path, *callback);
            result = glGuard([&] { mvCheckIn(file); });
        }
        if (FAILED(result))
        {
            long goOn = 0;
            glCheck(callback->mlAsk(kAskToGoOn, file.mlId, file.mlFolderId, path, nullptr, &goOn));
            gvRequire(goOn != 0, result);
        }
        glCheck(callback->mlOnStep(step));
        return result;
    }

    void mvCheckIn(File& file) { moVault.mvCheckIn(file, moComment, (mlOptions & ZvrUnlock_KeepReferences) != 0); }

    // A file that another user holds is passed over unless the callback has it taken from them.
    bool mbMayTake(File& file, const Bstr& path, IZvrUnlockOpCallback& callback)
    {
        if (!file.moCheckOut || file.moCheckOut->moUser == moVault.moUser)
            return true;
        long takeOver = 0;
        const Bstr holder(file.moCheckOut->moUser);
        glCheck(callback.mlAsk(kAskToTakeOverCheckOut, file.mlId, file.mlFolderId, path, holder, &takeOver));
        if (takeOver == 0)
            return false;
        file.moCheckOut->moUser = moVault.moUser;
        file.moCheckOut->moComputer = moVault.moComputer;
        return true;
    }

    // Files that the new version refers to and that this user holds checked out go with it when the callback agrees.
    void mvOfferHeldReferences(const File& file, const Bstr& path, IZvrUnlockOpCallback& callback)
    {
        if (!moVault.mbIsCheckedOutHere(file))
            return;
        std::vector<long> held;
        std::vector<std::wstring> heldPaths;
        for (const Reference& reference : file.moCheckOut->moDraft.moReferences)
        {
            const File* target = moVault.moFindFile(reference.mlFileId);
            if (target && moVault.mbIsCheckedOutHere(*target) && std::ranges::count(moFileIds, target->mlId) == 0 &&
                std::ranges::count(held, target->mlId) == 0)
            {
                held.push_back(target->mlId);
                heldPaths.push_back(target->moPath);
            }
        }
        if (held.empty())
            return;
        long checkInToo = 0;
        const Bstr details(goJoin(heldPaths, L"\n"));
        glCheck(callback.mlAsk(kAskToCheckInReferences, file.mlId, file.mlFolderId, path, details, &checkInToo));
        if (checkInToo != 0)
            std::ranges::copy(held, std::back_inserter(moFileIds));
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
