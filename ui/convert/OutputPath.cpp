/*
 * Gives output path patterns their vocabulary, fixed placeholders in angle brackets and card
 * variables between percent signs, and turns a pattern into an example line. PathCardVariables
 * keeps the vault's variable names between calls: mvRead fills the list, then mvOffer registers
 * patterns from it and mvSaveUsed picks out the names that two paths mention. Vault failures
 * travel as exceptions up to mvRead and gvFollowOutputPath, which catch them and go on without a
 * list or with an empty example.
 */
#include "ui/convert/OutputPath.h"

#include "core/task/DateFormat.h"
#include "core/task/TaskValues.h"
#include "core/task/VaultPaths.h"
#include "core/task/VaultQueries.h"
#include "platform/win/Text.h"
#include "ui/common/VaultPathField.h"
#include "ui/convert/ConversionSettingsPageDlg.h"
#include "ui/convert/VarMenuHelper.h"

#include <algorithm>

namespace
{
struct Placeholder
{
    const wchar_t* moPattern;
    TranslatedText moDescription;
    const wchar_t* moSample; ///< null where the example has the true value
};

constexpr wchar_t kSourceFolderPlaceholder[] = L"<Path>";
constexpr wchar_t kTodayPlaceholder[] = L"<Today>";

// A row with a null sample needs its own replacement in goGetOutputPathExample, as the sample loop
// there skips it.
constexpr Placeholder kPlaceholders[] = {
    {L"<Filename>", {23, L"Source File Name"}, L"Part"},
    {L"<Extension>", {24, L"Source File Extension"}, L"vxtprt"},
    {L"<Configuration>", {25, L"Configuration Name"}, L"Default"},
    {kSourceFolderPlaceholder, {26, L"Source Folder Path"}, nullptr},
    {L"<VaultPath>", kVaultPathDescription, nullptr},
    {L"<Revision>", {130, L"Source File Revision"}, L"A1"},
    {L"<LatestRevision>", {195, L"Source File Latest Revision"}, L"A1"},
    {L"<Version>", {131, L"Source File Version"}, L"1"},
    {L"<WorkflowState>", {132, L"Source File Workflow State"}, L"Approved"},
    {kTodayPlaceholder, {133, L"Todays Date"}, nullptr},
};

constexpr TranslatedText kVariablesMenu{3, L"Variables", L"TS", L"VariableMgr"};

std::wstring goVariablePattern(const std::wstring& name)
{
    return L'%' + name + L'%';
}
} // namespace

void gvGetVaultVariables(IZvrVault5* vault, VariableNames& names)
{
    names.clear();
    const auto manager = goQuery<IZvrVariableManager>(vault);
    ComPtr<IZvrPos> position;
    glCheck(manager->mlGetFirstVariablePosition(&position));
    while (position && gbHasNext(position))
    {
        ComPtr<IZvrVariable> variable;
        glCheck(manager->mlGetNextVariable(position, &variable));
        // A null variable ends the listing early; the names gathered so far are kept.
        if (!variable)
            return;
        Bstr name;
        glCheck(variable->mlGetName(name.moOut()));
        names.push_back(name.moText());
    }
}

void gvAddPathVariables(Blob& pattern)
{
    for (const Placeholder& placeholder : kPlaceholders)
    {
        const std::wstring description = goTranslate(placeholder.moDescription);
        pattern.mvAddPattern(placeholder.moPattern, false, description.c_str(), nullptr, description.c_str());
    }
}

void gvAddVaultVariables(Blob& pattern, const VariableNames& names)
{
    // Built from the whole list before the loop, which then asks it for the place of one name at a
    // time below the root menu.
    const VarMenuHelper subMenus(names);
    const std::wstring root = goTranslate(kVariablesMenu);
    for (const std::wstring& name : names)
    {
        const std::wstring menuPath = root + L'\\' + subMenus.moGetMenuPath(name);
        pattern.mvAddPattern(goVariablePattern(name).c_str(), true, name.c_str(), name.c_str(), menuPath.c_str());
    }
}

std::wstring goGetOutputPathExample(const Blob& pattern, IZvrVault5* vault, const CConversionSettingsPageDlg& settings)
{
    const std::wstring root = goGetVaultRoot(vault);
    Bstr vaultName;
    glCheck(vault->mlGetName(vaultName.moOut()));

    // The true values go in first and the samples after them. "<Filename>_<Revision>" becomes
    // "Part_A1" before the extension is added.
    std::wstring path = goExpandVaultPath(pattern.moGetText(), root);
    // A source folder never ends in a separator, whatever the root does.
    glReplaceAll(path, kSourceFolderPlaceholder, goRootFolder(root));
    glReplaceAll(path, kTodayPlaceholder, goGetTodayText(vaultName.moText()));
    for (const Placeholder& placeholder : kPlaceholders)
    {
        if (placeholder.moSample)
            glReplaceAll(path, placeholder.moPattern, placeholder.moSample);
    }
    // An empty path gets no extension, so the example is not a bare extension.
    return goMakeExampleLine(path.empty() ? path : path + settings.moGetFormatExtension());
}

void gvFollowOutputPath(Blob& pattern, const Control& exampleLine, IZvrVault5* vault,
                        const CConversionSettingsPageDlg& settings)
{
    // An example that cannot be made must not end the load that has set the pattern.
    std::wstring example = goMakeExampleLine({});
    // The assignment is reached only if the example could be made; otherwise the empty example
    // line from above is shown.
    glGuard([&] { example = goGetOutputPathExample(pattern, vault, settings); });
    exampleLine.mvSetText(example);
    gvCollapseVaultPath(pattern, vault);
}

std::wstring goJoinVariableList(const VariableNames& names)
{
    return goJoin(names, L",");
}

void PathCardVariables::mvRead(IZvrVault5* vault)
{
    // emplace starts a new list on each read. A failure halfway would leave part of it, so the
    // reset makes a failed read count as no list at all.
    if (FAILED(glGuard([&] { gvGetVaultVariables(vault, moNames.emplace()); })))
        moNames.reset();
}

void PathCardVariables::mvOffer(Blob& pattern) const
{
    gvAddPathVariables(pattern);
    if (moNames)
        gvAddVaultVariables(pattern, *moNames);
}

void PathCardVariables::mvSaveUsed(IUnknown* task, const std::wstring& primary, const std::wstring& secondary) const
{
    if (!moNames)
        return;
    VariableNames used;
    for (const std::wstring& name : *moNames)
    {
        // The search includes both percent signs, so a variable "Rev" is not found in
        // "%Revision%". Upper and lower case must match.
        const auto isIn = [&](const std::wstring& path) { return path.find(goVariablePattern(name)) != path.npos; };
        if ((isIn(primary) || isIn(secondary)) && std::ranges::find(used, name) == used.end())
            used.push_back(name);
    }
    // The names come in the vault's order, whichever path uses them: "%Number%" in the first and
    // "%Project%" in the second give "Project,Number" if the vault lists Project first. With no
    // variable in use an empty list is written, which replaces an earlier answer.
    gvSetTaskValue(task, L"UsedVariables", goTextVariant(goJoinVariableList(used)));
}
