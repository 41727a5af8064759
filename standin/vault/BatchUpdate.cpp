#include "standin/vault/Arrays.h"
#include "standin/vault/ServedObject.h"
#include "standin/vault/Utilities.h"

namespace standin
{
namespace
{
constexpr long kAllConfigurations = 1;

class BatchUpdate final : public ServedObject<IZvrBatchUpdate>
{
public:
    using ServedObject::ServedObject;

    STDMETHODIMP mlSetValue(long fileId, long variableId, VARIANT* value, BSTR configuration, long flags) override
    {
        return mlServe({"IZvrBatchUpdate::mlSetValue", moPathOf(fileId)}, [&] {
            gvRequire(value != nullptr, E_POINTER);
            const Version& draft = moVault.moGetDraft(moVault.moGetFile(fileId));
            const std::vector named{goText(configuration)};
            for (const std::wstring& name : flags == kAllConfigurations ? draft.moConfigurations : named)
                moChanges.push_back({fileId, name, moVault.moGetVariableName(variableId), *value});
        });
    }

    // What cannot be written was refused when it was set, so the array of errors is always empty.
    STDMETHODIMP mlCommit(SAFEARRAY** errors, IUnknown*) override
    {
        return mlAnswer({"IZvrBatchUpdate::mlCommit"}, errors, [&] {
            for (const Change& change : std::exchange(moChanges, {}))
            {
                Version& draft = moVault.moGetDraft(moVault.moGetFile(change.mlFileId));
                draft.moCard[change.moConfiguration][change.moVariable] = change.moValue;
            }
            return goMakeArray(VT_I4, 0).release();
        });
    }

private:
    struct Change
    {
        long mlFileId;
        std::wstring moConfiguration;
        std::wstring moVariable;
        _variant_t moValue;
    };

    std::vector<Change> moChanges;
};
} // namespace

ComPtr<IUnknown> goMakeBatchUpdate(Vault& vault)
{
    return goMake<BatchUpdate>(vault);
}
} // namespace standin
