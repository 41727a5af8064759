#include "cad/VXManager.h"

#include "core/task/Translation.h"
#include "platform/sdk/Vault.h"

namespace
{
constexpr TranslatedText kAllConfigurations{169, L"All configurations"};
constexpr TranslatedText kAllSheets{170, L"All sheets"};

// Bits of "FileSheets" and "FileConfs"
constexpr long kOneFileEach = 4;

// Bits of "OutputSheets" and "OutputConfs"
constexpr long kOutputAll = 2;
constexpr long kOutputNamed = 8;

// "SheetMetalExportAs" is 0 for one file and 1 for a file each. The macro exports a file each for any value but 0, a
// fraction too, and so must the outputs be looked for.
} // namespace

void VXManager::mvReadSheetConfSettings(ZvrManager& vault, e_taskKind kind, IZvrTaskInstance* instance,
                                        long releaseYear)
{
    moVault = &vault;
    mlVXVersion = releaseYear;
    mlTaskKind = kind;
    moLastError.clear();

    // Never an earlier task's choice, of whatever kind: the session serves many tasks, and a macro that finds no
    // variable takes none of its bits, so it would write other files, or other contents, than the ones recorded.
    moSheets = {};
    moConfigurations = {};
    mbOneFilePerFlatPattern = false;
    if (kind != kConvertTask)
        return;

    moSheets.mvRead(instance, L"FileSheets", L"OutputSheets", L"NamedSheet");
    moConfigurations.mvRead(instance, L"FileConfs", L"OutputConfs", L"NamedConf");
    _variant_t flatPatterns;
    mbOneFilePerFlatPattern =
        gbGetTaskValue(instance, L"SheetMetalExportAs", &flatPatterns) && gdToDouble(flatPatterns) != 0;
}

std::wstring VXManager::moAllConfigurationsText(const std::wstring& name) const
{
    return moConfigurations.moNamesText(name, kAllConfigurations);
}

std::wstring VXManager::moAllSheetsText(const std::wstring& name) const
{
    return moSheets.moNamesText(name, kAllSheets);
}

void VXManager::NameSettings::mvRead(IZvrTaskInstance* instance, const wchar_t* fileMode, const wchar_t* outputMode,
                                     const wchar_t* named)
{
    mlFileMode = glGetTaskLong(instance, fileMode, mlFileMode);
    mlOutputMode = glGetTaskLong(instance, outputMode, mlOutputMode);
    moNamed = goGetTaskText(instance, named, moNamed);
}

std::wstring VXManager::NameSettings::moNamesText(const std::wstring& ownName, const TranslatedText& all) const
{
    if (mlFileMode & kOneFileEach)
        return ownName;
    if (mlOutputMode & kOutputAll)
        return goTranslate(all);
    return (mlOutputMode & kOutputNamed) ? moNamed : ownName;
}
