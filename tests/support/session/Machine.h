#pragma once

// What a private registry needs for a session with the stand-in CAD application.

#include "tests/support/Folders.h"

inline constexpr wchar_t kCadSetupKey[] = LR"(SOFTWARE\Vextor\Vextor 2026\Setup)";
inline constexpr long kCadReleaseYear = 2026;
inline constexpr wchar_t kPlatformKey[] = LR"(Software\Orvellan\VEXTORTESSOR\Servers\Nexaplat)";

/// Enters the vault's and the application's install folders.
void gvEnterInstallFolders();

/// Sets connected mode up. Each of the user's addresses is "my" and its name.
void gvEnterLauncher(const std::wstring& folder = goBuiltPath(LR"(programs\launcher)"));
