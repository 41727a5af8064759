// What the vault learns from a CAD document when it is checked in.

#include "platform/com/Variant.h"
#include "platform/win/Files.h"
#include "standin/document/CadFile.h"
#include "standin/vault/Vault.h"

namespace standin
{
// Fills in configurations, card values and references from the version's content, which must be
// set before. For a file that is not a CAD document, or does not parse as one, the version keeps
// what its draft had.
void Vault::mvReadDocument(const File& file, Version& version)
{
    const bool isNative = file.mbIsModel() || file.mbIsDrawing();
    const std::optional<CadFile> document = isNative ? goParseCadFile(version.moContent) : std::nullopt;
    if (!document)
        return;

    const auto addConfiguration = [&](const std::wstring& name, const CadFile::CardValues& card) {
        version.moConfigurations.push_back(name);
        for (const auto& [variable, value] : card)
        {
            mlDefineVariable(variable);
            // Overwrites single values only: what the card holds besides stays.
            version.moCard[name][variable] = goTextVariant(value);
        }
    };
    version.moConfigurations.clear();
    addConfiguration(kDocumentConfiguration, document->moCard);
    for (const CadFile::Section& section : document->moSections)
        addConfiguration(section.moName, section.moCard);

    std::erase_if(version.moReferences, [](const Reference& reference) { return !reference.mbCustom; });
    // Paths start from the document's own folder, and targets that the vault does not hold are
    // skipped. The version noted is the fetched one: 2, say, though the target has 5.
    for (const std::wstring& path : document->moReferences)
        if (const File* target = moFindFile(goJoinPath(goParentFolder(file.moPath), path)))
            version.moReferences.push_back({target->mlId, target->mlFetchedVersion});
}
} // namespace standin
