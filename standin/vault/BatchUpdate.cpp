/*
 * Queues changes to card variables and writes them into the files' drafts at the commit.
 * mlSetValue does the checking and stores one change per configuration, by file id and by name;
 * mlCommit looks up each draft again and assigns the values in the order in which they were set.
 * Until then the cards stay as they were.
 */
#include "platform/win/Text.h"
#include "standin/vault/Arrays.h"
#include "standin/vault/ServedObject.h"
#include "standin/vault/Utilities.h"

#include <algorithm>

namespace standin
{
namespace
{
/// The value goes to every configuration of the file, and no configuration may be named with it.
constexpr long kAllConfigurations = 1;

// The type must match exactly, so arrays and values passed by reference (VT_BYREF combined with a
// type) are refused.
constexpr VARTYPE kCardTypes[] = {VT_EMPTY, VT_NULL, VT_I2,  VT_I4,  VT_R4,  VT_R8, VT_CY,  VT_DATE, VT_BSTR,
                                  VT_BOOL,  VT_I1,   VT_UI1, VT_UI2, VT_UI4, VT_I8, VT_UI8, VT_INT,  VT_UINT};

std::wstring goDescribeOptions(BSTR configuration, long flags)
{
    // A null configuration is described differently from an empty one, although SysStringLen gives
    // 0 for both.
    const std::wstring named = configuration ? L"\"" + goText(configuration) + L"\"" : L"(null)";
    return goFormat(L"configuration %s, flags %ld", named.c_str(), flags);
}

class BatchUpdate final : public ServedObject<IZvrBatchUpdate>
{
public:
    using ServedObject::ServedObject;

    STDMETHODIMP mlSetValue(long fileId, long variableId, VARIANT* value, BSTR configuration, long flags) override
    {
        return mlServe({"IZvrBatchUpdate::mlSetValue", moPathOf(fileId), goDescribeOptions(configuration, flags)}, [&] {
            gvRequire(value != nullptr, E_POINTER);
            gvRequire(std::ranges::count(kCardTypes, value->vt) > 0, E_ZVR_INVALID_TYPE);
            gvRequire(flags == 0 || (flags == kAllConfigurations && SysStringLen(configuration) == 0), E_INVALIDARG);
            const Version& draft = moVault.moGetDraft(moVault.moGetFile(fileId));
            const std::wstring& variable = moVault.moGetVariableName(variableId);
            const std::vector named{goText(configuration)};
            gvRequire(flags == kAllConfigurations || std::ranges::count(draft.moConfigurations, named.front()) > 0,
                      E_ZVR_INVALID_NAME);
            // The configurations are those of the draft at this moment: a file with three of them
            // queues three changes, and one added before the commit gets none.
            for (const std::wstring& name : flags == kAllConfigurations ? draft.moConfigurations : named)
                moChanges.push_back({fileId, name, variable, *value});
        });
    }

    // What cannot be written was refused when it was set, so the array of errors is always empty.
    STDMETHODIMP mlCommit(SAFEARRAY** errors, IUnknown*) override
    {
        return mlAnswer({"IZvrBatchUpdate::mlCommit"}, errors, [&] {
            // The queue is emptied before the first write, so a second commit does not repeat
            // these changes, even if this one stops halfway.
            for (const Change& change : std::exchange(moChanges, {}))
            {
                Version& draft = moVault.moGetDraft(moVault.moGetFile(change.mlFileId));
                // For the same file, configuration and variable the last value set wins.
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
        // Holds its own copy of the value, so the caller may clear its VARIANT once mlSetValue has
        // returned.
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
