#pragma once

// Output path patterns: the placeholders and card variables that they may hold, and their example lines.

#include "platform/sdk/Quillet.h"

#include <optional>
#include <vector>

class CConversionSettingsPageDlg;
struct IZvrVault5;

inline constexpr wchar_t kOutputPathVariable[] = L"OutputPath";
inline constexpr wchar_t kOutputPath2Variable[] = L"OutputPath2";
inline constexpr wchar_t kPromptOutputVariable[] = L"PromptOutput";

using VariableNames = std::vector<std::wstring>;

/// The names of the vault's card variables, in the vault's order. Failures are raised.
void gvGetVaultVariables(IZvrVault5* vault, VariableNames& names);

void gvAddPathVariables(Blob& pattern);
void gvAddVaultVariables(Blob& pattern, const VariableNames& names);

/// The pattern with sample values, and the extension of the page's format. The vault's failures are raised.
std::wstring goGetOutputPathExample(const Blob& pattern, IZvrVault5* vault, const CConversionSettingsPageDlg& settings);

/// What follows every change of a pattern: its example is shown, and the vault's root becomes a placeholder.
void gvFollowOutputPath(Blob& pattern, const Control& exampleLine, IZvrVault5* vault,
                        const CConversionSettingsPageDlg& settings);

/// The names as "UsedVariables" holds them.
std::wstring goJoinVariableList(const VariableNames& names);

/// The card variables that a page's patterns can use. A page works without them when the vault does not list them.
class PathCardVariables
{
public:
    void mvRead(IZvrVault5* vault);

    /// Registers the fixed placeholders, and then the variables.
    void mvOffer(Blob& pattern) const;

    /// Tells the task's runs which variables the patterns use. Without the vault's list the stored answer stays.
    void mvSaveUsed(IUnknown* task, const std::wstring& primary, const std::wstring& secondary) const;

private:
    std::optional<VariableNames> moNames;
};
