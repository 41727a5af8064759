#include "standin/vault/Arrays.h"
#include "standin/vault/ServedObject.h"
#include "standin/vault/Utilities.h"

namespace standin
{
namespace
{
class AddReferences final : public ServedObject<IZvrAddReferences>
{
public:
    using ServedObject::ServedObject;

    STDMETHODIMP mlAddReferences(long fileId, SAFEARRAY* references) override
    {
        const UniqueArray owned(references);
        return mlServe({"IZvrAddReferences::mlAddReferences", moPathOf(fileId)}, [&] {
            for (const ZvrIdPair& pair : goRecordsIn<ZvrIdPair>(owned.get()))
            {
                gvRequire(pair.mlFileId != fileId, E_ZVR_CIRCULAR_XREF);
                const File& target = moVault.moGetFile(pair.mlFileId, pair.mlFolderId);
                moLinks.emplace_back(fileId, Reference{target.mlId, target.mlFetchedVersion, {}, true});
            }
        });
    }

    STDMETHODIMP mlPrepare(long, VARIANT_BOOL* hasWork) override
    {
        return mlAnswer({"IZvrAddReferences::mlPrepare"}, hasWork, [&] {
            mbPrepared = true;
            return glVariantBool(!moLinks.empty());
        });
    }

    STDMETHODIMP mlCommit(VARIANT_BOOL confirmed) override
    {
        return mlServe({"IZvrAddReferences::mlCommit"}, [&] {
            gvRequire(mbPrepared, E_ZVR_NOT_INITIALIZED);
            for (const auto& [fileId, reference] : std::exchange(moLinks, {}))
                if (confirmed)
                    mvLink(moVault.moGetFile(fileId), reference);
        });
    }

private:
    // A reference that the file has already moves on to the new version.
    void mvLink(File& file, const Reference& reference)
    {
        std::vector<Reference>& references = moVault.moGetDraft(file).moReferences;
        std::erase_if(references,
                      [&](const Reference& old) { return old.mbCustom && old.mlFileId == reference.mlFileId; });
        references.push_back(reference);
    }

    std::vector<std::pair<long, Reference>> moLinks;
    bool mbPrepared = false;
};
} // namespace

ComPtr<IUnknown> goMakeAddReferences(Vault& vault)
{
    return goMake<AddReferences>(vault);
}
} // namespace standin
