#pragma once

// Pattern controls for paths that are stored with "<VaultPath>" in place of the vault's root.

#include "core/task/Translation.h"
#include "platform/sdk/Quillet.h"
#include "platform/ui/RichEdit.h"

struct IZvrVault5;

inline constexpr TranslatedText kVaultPathDescription{27, L"Vault Root Folder Path"};

/// Registers "<VaultPath>" as a pattern of the control.
void gvAddVaultPathPattern(Blob& field);

/// Opens the menu with the one entry for "<VaultPath>" at a button. Choosing it replaces the edit's selection.
void gvShowVaultPathMenu(const Control& button, const RichEdit& edit);

/// The path with "Example: " in front.
std::wstring goMakeExampleLine(const std::wstring& path);

/// The example line with the root filled in. The placeholder stays where the vault does not tell its root.
std::wstring goMakeVaultPathExample(const Blob& field, IZvrVault5* vault);

/// Puts "<VaultPath>" in place of the root at the start of the text, which calls the control's owner back once more.
/// Changes nothing where the vault does not tell its root.
void gvCollapseVaultPath(Blob& field, IZvrVault5* vault);
