#include "standin/vault/FileData.h"

#include "standin/vault/Arrays.h"
#include "standin/vault/ServedObject.h"

#include <algorithm>

namespace standin
{
namespace
{
/// One variable on the card of one version.
class CardVariable final : public ServedObject<IZvrCardVariable>
{
public:
    CardVariable(Vault& vault, long id, const Version& version)
        : ServedObject(vault), mlId(id), moName(vault.moGetVariableName(id))
    {
        for (const auto& [configuration, values] : version.moCard)
            if (const _variant_t* value = goFind(values, moName))
                moValues[configuration] = *value;
    }

    STDMETHODIMP mlGetId(long* id) override
    {
        return mlAnswer({"IZvrCardVariable::mlGetId", moName}, id, [&] { return mlId; });
    }

    STDMETHODIMP mlGetValue(BSTR configuration, VARIANT* value) override
    {
        if (!mzbClear(value))
            return E_POINTER;
        return mlServe({"IZvrCardVariable::mlGetValue", moName},
                       [&] { return glHandOut(goFind(moValues, goText(configuration)), value); });
    }

private:
    long mlId;
    std::wstring moName;
    NameMap<_variant_t> moValues;
};

class FileData final : public ServedObject<IZvrFileCard, IZvrFileVariables>
{
public:
    FileData(Vault& vault, long fileId) : ServedObject(vault), mlFileId(fileId) {}

    STDMETHODIMP mlGetVersionData(VARIANT* version, long folderId, SAFEARRAY** variables, SAFEARRAY** configurations,
                                  ZvrCardVersion* data) override
    {
        if (!mzbClear(variables, configurations, data))
            return E_POINTER;
        return mlServe({"IZvrFileCard::mlGetVersionData", moPathOf(mlFileId)}, [&] {
            File& file = moVault.moGetFile(mlFileId, folderId);
            data->mlVersion = file.mlResolveVersion(glNumberArgument(version));
            const Version& read = file.moVersion(data->mlVersion);
            data->moRevision = goAllocBstr(read.moRevision);
            data->moWorkflowState = goAllocBstr(read.moWorkflowState);
            *variables = moMakeVariables(read).release();
            *configurations = mzoMakeConfigurations(read).release();
        });
    }

    STDMETHODIMP mlGetValue(BSTR variable, BSTR configuration, long folderId, VARIANT* value,
                            VARIANT_BOOL* found) override
    {
        if (!mzbClear(value, found))
            return E_POINTER;
        return mlServe({"IZvrFileVariables::mlGetValue", goText(variable)}, [&] {
            gvRequire(moVault.mlFindVariable(goText(variable)) != 0, E_ZVR_VARIABLE_NOT_FOUND);
            File& file = moVault.moGetFile(mlFileId, folderId);
            *value =
                file.moVersion(file.mlFetchedVersion).moCardValue(goText(variable), goText(configuration)).Detach();
            *found = glVariantBool(value->vt != VT_EMPTY);
        });
    }

private:
    UniqueArray moMakeVariables(const Version& version)
    {
        UniqueArray array = goMakeArray(VT_VARIANT, moVault.moVariables().size());
        auto element = goElements<VARIANT>(array.get()).begin();
        for (const auto& [id, name] : moVault.moVariables())
        {
            element->punkVal = goMake<CardVariable>(moVault, id, version).Detach();
            element->vt = VT_UNKNOWN;
            ++element;
        }
        return array;
    }

    static UniqueArray mzoMakeConfigurations(const Version& version)
    {
        UniqueArray array = goMakeArray(VT_BSTR, version.moConfigurations.size());
        std::ranges::transform(version.moConfigurations, goElements<BSTR>(array.get()).begin(), goAllocBstr);
        return array;
    }

    long mlFileId;
};
} // namespace

ComPtr<IUnknown> goMakeFileData(Vault& vault, const File& file)
{
    gvRequire(vault.mbMay(Access::Read, file), E_ZVR_PERMISSION_DENIED);
    return goMake<FileData>(vault, file.mlId);
}
} // namespace standin
