/*
 * Collects requests for files and fetches them in one run, asking a callback before each step
 * whether to go on. Files added by the caller and references found on the way both pass through
 * mvRequest, which keeps one entry per file id. mlRun walks the list by index while mvFetch
 * lengthens it, so references of references are reached too. mlSetReferenceOption affects a run
 * only if it is called before the references are read.
 */
#include "platform/win/Files.h"
#include "standin/vault/ServedObject.h"
#include "standin/vault/Utilities.h"

#include <set>

namespace standin
{
namespace
{
class BatchGet final : public ServedObject<IZvrBatchGet>
{
public:
    using ServedObject::ServedObject;

    STDMETHODIMP mlAddFile(IZvrVault5* vault, long fileId, long folderId, VARIANT* version) override
    {
        return mlServe({"IZvrBatchGet::mlAddFile", moPathOf(fileId)}, [&] {
            gvRequire(vault && glNumberArgument(version) >= 0, E_INVALIDARG);
            mvRequest(moVault.moGetFile(fileId, folderId).mlId, version->lVal);
        });
    }

    STDMETHODIMP mlSetReferenceOption(long, long asBuilt) override
    {
        return mlServe({"IZvrBatchGet::mlSetReferenceOption"}, [&] { mbAsBuilt = asBuilt != 0; });
    }

    // A file that cannot be had is reported to the callback and does not fail the run.
    STDMETHODIMP mlRun(long, IZvrGetOpCallback* callback) override
    {
        return mlServe({"IZvrBatchGet::mlRun"}, [&] {
            gvRequire(callback != nullptr, E_POINTER);
            glCheck(callback->mlOnBegin(static_cast<long>(moRequests.size())));
            // Fetching a file appends its references to the requests.
            for (long step = 0; step < std::ssize(moRequests); ++step)
                mvTakeStep(step, callback);
            glCheck(callback->mlOnEnd());
        });
    }

private:
    struct Request
    {
        long mlFileId;
        long mlVersion;
    };

    // There is one local copy, so the first request for a file decides its version.
    void mvRequest(long fileId, long version)
    {
        // The set also ends cycles: if A refers to B and B to A, the second request for A adds
        // nothing and the loop in mlRun comes to its end.
        if (moRequestedIds.insert(fileId).second)
            moRequests.push_back({fileId, version});
    }

    void mvTakeStep(long step, IZvrGetOpCallback* callback)
    {
        // A copy, not a reference: mvFetch may append to moRequests, and a vector that grows can
        // move its elements.
        const Request request = moRequests[step];
        const Bstr path(moPathOf(request.mlFileId));
        VARIANT_BOOL answer = VARIANT_FALSE;
        // The total can rise between steps. With one request whose file refers to two new ones,
        // mlOnBegin is told 1 and the second step says 3.
        glCheck(callback->mlAskToContinue(step, static_cast<long>(moRequests.size()), path, &answer));
        gvRequire(answer != VARIANT_FALSE, E_ABORT);

        const HRESULT* report = goFind(moVault.moGetReports, path.moText());
        // A report stored for the path takes the place of the fetch, so the file's references are
        // not requested either. It goes to the callback even when its code is a success.
        const HRESULT result =
            report ? *report
                   : glGuard([&] { mvFetch(moVault.moGetFile(request.mlFileId), request.mlVersion, callback); });
        if (report || FAILED(result))
            glCheck(callback->mlReportError(request.mlFileId, path, result, nullptr, &answer));
        glCheck(callback->mlOnStep(step));
    }

    void mvFetch(File& file, long version, IZvrGetOpCallback* callback)
    {
        moVault.mvRequireNoLink(file.moPath);
        if (mzbMayReplaceLocalCopy(file, callback))
            moVault.mvFetch(file, version);
        // References are followed also when the callback kept the local copy.
        for (const Reference& reference : file.moVersion(version).moReferences)
            mvRequest(reference.mlFileId, mbAsBuilt ? reference.mlVersion : 0);
    }

    static bool mzbMayReplaceLocalCopy(File& file, IZvrGetOpCallback* callback)
    {
        // The callback is asked only when a file lies at the path and its local version is 0.
        if (!gbFileExists(goLongPathForm(file.moPath)) || file.mlLocalVersion() != 0)
            return true;
        VARIANT_BOOL replace = VARIANT_FALSE;
        glCheck(callback->mlAskToReplaceLocalFile(0, Bstr(file.moPath), &replace));
        return replace != VARIANT_FALSE;
    }

    std::vector<Request> moRequests;
    std::set<long> moRequestedIds;
    bool mbAsBuilt = false;
};
} // namespace

ComPtr<IUnknown> goMakeBatchGet(Vault& vault)
{
    return goMake<BatchGet>(vault);
}
} // namespace standin
