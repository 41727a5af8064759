// What a convert task says about each output before it is checked in: its data card, and the reference to its source.

#include "vault/ZvrManager.h"

#include "core/task/VaultQueries.h"
#include "platform/com/Computer.h"
#include "platform/win/Files.h"
#include "vault/Batches.h"

namespace
{
constexpr long kCardUpdateFlags = 1;

// Where a native file keeps the values that belong to no single configuration.
constexpr wchar_t kWholeFileConfiguration[] = L"@";

bool gbIsBlank(const VARIANT& value)
{
    return value.vt == VT_EMPTY || (value.vt == VT_BSTR && SysStringLen(value.bstrVal) == 0);
}

ComPtr<IZvrCardVariable> goFindVariable(const SafeArrayWrapper<VARIANT>& variables, long id)
{
    for (VARIANT& element : variables)
    {
        _variant_t object;
        glCheck(VariantChangeType(&object, &element, 0, VT_UNKNOWN));
        auto variable = goQuery<IZvrCardVariable>(object.punkVal);
        if (glGetId(variable) == id)
            return variable;
    }
    return {};
}

HRESULT glReadVariable(const ComPtr<IZvrCardVariable>& variable, std::wstring_view configuration, _variant_t& value)
{
    value.Clear();
    return variable->mlGetValue(Bstr(configuration), &value);
}
} // namespace

std::vector<const ZvrManager::File*> ZvrManager::moGetOutputsWithSource() const
{
    std::vector<const File*> outputs;
    for (const File& file : moFiles)
    {
        if (file.mbCheckedOut && !file.mbAddedSingly && file.moSource)
            outputs.push_back(&file);
    }
    return outputs;
}

HRESULT ZvrManager::mlUpdateFileCards(IZvrTaskInstance* instance) const
{
    std::vector<FileCardMapping> mappings;
    glCheck(mvParseFileCardData(instance, mappings));
    if (mappings.empty())
        return S_OK;

    const auto batch = goCreateUtility<IZvrBatchUpdate>(moVault, ZvrUtil_BatchUpdate);
    for (const File* output : moGetOutputsWithSource())
        mvQueueCardValues(*batch, *output, mappings);

    SAFEARRAY* errors = nullptr;
    const HRESULT result = batch->mlCommit(&errors, nullptr);
    SafeArrayDestroy(errors);
    return result;
}

HRESULT ZvrManager::mvParseFileCardData(IZvrTaskInstance* instance, std::vector<FileCardMapping>& mappings) const
{
    const std::wstring text = goGetTaskText(instance, kFileCardDataVariable);
    if (text.empty())
        return S_OK;

    CardVariableIds ids;
    glCheck(mlGetVariableIds(ids));
    for (const FileCardLine& line : goParseFileCardLines(text, ids))
    {
        const bool copiesVariable = line.mlSource == kSourceCardVariable;
        mappings.push_back({.mlDestinationId = ids.at(line.moDestination),
                            .mlSourceId = copiesVariable ? ids.at(line.moText) : 0,
                            .mlSource = line.mlSource,
                            .moText = copiesVariable ? L"" : line.moText});
    }
    return S_OK;
}

HRESULT ZvrManager::mlGetVariableIds(CardVariableIds& ids) const
{
    return glReadCardVariableIds(moVault, ids);
}

void ZvrManager::mvQueueCardValues(IZvrBatchUpdate& batch, const File& output,
                                   const std::vector<FileCardMapping>& mappings) const
{
    File& source = *output.moSource;
    const ComPtr<IZvrFile> sourceFile = goGetVaultFile(moVault, source.moPath);
    const VersionCard card(sourceFile, source.mlVersion, source.mlFolderId);
    source.mlVersionGot = card.mlVersion;
    source.moRevision = card.moRevision;
    source.moWorkflowState = card.moWorkflowState;
    source.moLatestRevision = goGetLatestRevision(sourceFile);

    for (const FileCardMapping& mapping : mappings)
    {
        _variant_t value;
        const HRESULT result = mapping.mlSource == kSourceCardVariable
                                   ? mlGetSourceVariableValue(card.moVariables, mapping.mlSourceId, output, value)
                                   : moGetSourceValue(source, output, mapping, value);
        if (glCheck(result) != S_FALSE)
            glCheck(batch.mlSetValue(output.mlFileId, mapping.mlDestinationId, &value, nullptr, kCardUpdateFlags));
    }
}

HRESULT ZvrManager::moGetSourceValue(const File& source, const File& output, const FileCardMapping& mapping,
                                     _variant_t& value)
{
    const auto give = [&](const _variant_t& found) {
        value = found;
        return S_OK;
    };
    switch (mapping.mlSource)
    {
    case kSourceFileName: // the full path in spite of its name: existing cards hold it that way
        return give(goTextVariant(source.moPath));
    case kSourceFilePath:
        return give(goTextVariant(goParentFolder(source.moPath)));
    case kSourceConfiguration:
        return give(goTextVariant(output.moConfigNames));
    case kSourceRevision:
        return give(goTextVariant(source.moRevision));
    case kSourceVersion:
        return give(source.mlGetWorkingVersion());
    case kSourceWorkflowState:
        return give(goTextVariant(source.moWorkflowState));
    case kConversionTime:
        return give(_variant_t(gdLocalNow(), VT_DATE));
    case kFreeText:
        return give(goTextVariant(mapping.moText));
    case kSourceLatestRevision:
        return give(goTextVariant(source.moLatestRevision));
    default:
        return S_FALSE;
    }
}

HRESULT ZvrManager::mlGetSourceVariableValue(const SafeArrayWrapper<VARIANT>& variables, long variableId,
                                             const File& output, _variant_t& value)
{
    const ComPtr<IZvrCardVariable> variable = goFindVariable(variables, variableId);
    if (!variable)
        return S_FALSE;
    if (!output.moSource->mbNative)
        return glReadVariable(variable, L"", value);

    const HRESULT result = glReadVariable(variable, output.moConfigNames, value);
    const bool hasNoValue = result == S_FALSE || (result == S_OK && gbIsBlank(value));
    return hasNoValue ? glReadVariable(variable, kWholeFileConfiguration, value) : result;
}

HRESULT ZvrManager::mlAddSourceReferences(IZvrTaskInstance* instance) const
{
    if (!gbWantsSourceReferences(instance))
        return S_OK;

    const auto batch = goCreateUtility<IZvrAddReferences>(moVault, ZvrUtil_AddReferences);
    for (const File* output : moGetOutputsWithSource())
    {
        // An output that was saved over its source is a new version of it, and no file can refer to itself.
        const File& source = *output->moSource;
        if (output->mlFileId == source.mlFileId)
            continue;
        SafeArrayWrapper<ZvrIdPair> references;
        gvCreateRecordArray(references, {{source.mlFileId, source.mlFolderId}});
        glCheck(batch->mlAddReferences(output->mlFileId, references.moDetach()));
    }

    VARIANT_BOOL hasWork = VARIANT_FALSE;
    glCheck(batch->mlPrepare(0, &hasWork));
    return hasWork != VARIANT_FALSE ? batch->mlCommit(hasWork) : S_OK;
}
