#include "core/task/MacroBuilder.h"

#include "core/task/DateFormat.h"
#include "core/task/TaskValues.h"
#include "core/task/VaultPaths.h"
#include "core/task/VaultQueries.h"
#include "core/task/VbaText.h"
#include "platform/win/Files.h"
#include "platform/win/Text.h"

namespace
{
constexpr std::wstring_view kRevisionPlaceholder = L"<Revision>";
constexpr std::wstring_view kLatestRevisionPlaceholder = L"<LatestRevision>";
constexpr std::wstring_view kWorkflowStatePlaceholder = L"<WorkflowState>";
constexpr std::wstring_view kScriptPlaceholder = L"<VarReplacerScript>";

std::vector<std::wstring> goCutAtScriptPlaceholders(std::wstring_view text)
{
    std::vector<std::wstring> pieces;
    for (size_t at = text.find(kScriptPlaceholder); at != std::wstring_view::npos; at = text.find(kScriptPlaceholder))
    {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + kScriptPlaceholder.size());
    }
    pieces.emplace_back(text);
    return pieces;
}
} // namespace

void MacroBuilder::mvPrepareRun(IZvrVault5* vault, IZvrTaskInstance* instance, std::wstring macroText)
{
    *this = MacroBuilder();
    moVault = vault;
    moInstance = instance;

    // These two name the error log, which whatever fails later may need.
    moVaultRoot = goGetVaultRoot(vault);
    Bstr guid;
    glCheck(moInstance->mlGetInstanceGuid(guid.moOut()));
    moInstanceGuid = guid.moText();

    // The script's places are fixed before any encoded value comes in: inside a literal its quotes would make code.
    mvReplaceTaskVariables(macroText, L'{', L'}', instance, false);
    moMacroPieces = goCutAtScriptPlaceholders(macroText);
    for (std::wstring& piece : moMacroPieces)
        mvReplaceTaskVariables(piece, L'[', L']', instance, true);

    mvNoteRevisionPlaceholders();
    Bstr vaultName;
    glCheck(moVault->mlGetName(vaultName.moOut()));
    moToday = goGetTodayText(vaultName.moText());
}

// Revisions cost requests to the vault for every file, so they are fetched only for output names that need them.
void MacroBuilder::mvNoteRevisionPlaceholders()
{
    for (const wchar_t* variable : {L"OutputPath", L"OutputPath2"})
    {
        const std::wstring pattern = goGetTaskText(moInstance, variable);
        const auto names = [&](std::wstring_view placeholder) {
            return pattern.find(placeholder) != std::wstring::npos;
        };
        mbNeedsRevision |= names(kRevisionPlaceholder) || names(kWorkflowStatePlaceholder);
        mbNeedsLatestRevision |= names(kLatestRevisionPlaceholder);
    }
}

void MacroBuilder::mvSetFile(const std::wstring& path, const std::wstring& configurationOrSheet, long fileId,
                             long folderId, long version)
{
    moFile = {path, configurationOrSheet, fileId, folderId, version};
    mvFetchRevisions();
}

void MacroBuilder::mvFetchRevisions()
{
    ComPtr<IZvrFile> file;
    if (mbNeedsRevision)
    {
        file = goGetVaultFile(moVault, moFile.moPath);
        const VersionCard card(file, moFile.mlVersion, moFile.mlFolderId);
        moFile.moRevision = card.moRevision;
        moFile.moWorkflowState = card.moWorkflowState;
    }
    if (mbNeedsLatestRevision && (file || SUCCEEDED(moVault->mlGetFileFromPath(Bstr(moFile.moPath), nullptr, &file))))
        moFile.moLatestRevision = goGetLatestRevision(file);
}

std::wstring MacroBuilder::moBuildMacro(std::wstring cadVersion)
{
    glReplaceAll(cadVersion, L"vx", L"");
    const long year = _wtol(cadVersion.c_str());
    mbSupports2017 = year >= 2017;
    mbSupports2018 = year >= 2018;

    std::vector<std::wstring> pieces = moMacroPieces;
    for (std::wstring& piece : pieces)
        mvReplacePlaceholders(piece);
    return moWrapMacro(goJoin(pieces, pieces.size() > 1 ? moBuildVarReplacerScript() : L""));
}

// Output patterns bring placeholders in through task variables, so these expand inside values too.
void MacroBuilder::mvReplacePlaceholders(std::wstring& text) const
{
    const std::pair<std::wstring_view, std::wstring> values[] = {
        {L"<Filepath>", goEncodeForVbLiteral(moFile.moPath)},
        {L"<Path>", goEncodeForVbLiteral(goParentFolder(moFile.moPath))},
        {kVaultPathPlaceholder, goEncodeForVbLiteral(moVaultRoot)},
        {L"<TaskInstanceGuid>", moInstanceGuid},
        {L"<SelCfgOrSheet>", goEncodeForVbLiteral(moFile.moConfigurationOrSheet)},
        {kRevisionPlaceholder, goEncodeForVbLiteral(moFile.moRevision)},
        {kLatestRevisionPlaceholder, goEncodeForVbLiteral(moFile.moLatestRevision)},
        {L"<Version>", std::to_wstring(moFile.mlVersion)},
        {kWorkflowStatePlaceholder, goEncodeForVbLiteral(moFile.moWorkflowState)},
        {L"<Today>", moToday},
        {L"<Supported_2017VX>", moVariantToText(_variant_t(mbSupports2017))},
        {L"<Supported_2018VX>", moVariantToText(_variant_t(mbSupports2018))},
    };
    for (const auto& [placeholder, value] : values)
        glReplaceAll(text, placeholder, value);
}

std::wstring MacroBuilder::moWrapMacro(const std::wstring& text)
{
    return L"' Please look at at ui_MacroFileAuthorized if you modify this macro.\n"
           L"' Start Task Customization\n" +
           text + L"\n' End Task Customization";
}
