#pragma once

// What several pages do alike. Failures are raised.

#include "core/task/TaskValues.h"
#include "platform/sdk/Vault.h"

#include <optional>

struct ChosenFolder
{
    ComPtr<IZvrFolder> moFolder;
    std::wstring moLocalPath;
};

/// Opens the vault's folder browser. Nothing when the user cancels it.
std::optional<ChosenFolder> goBrowseForFolder(IZvrVault5* vault, HWND owner);

/// A folder of the task's name below the vault's folder of logs, or that folder itself when the host does not tell the
/// name.
std::wstring goGetDefaultLogFolder(IZvrTaskConfig* task);

/// Opens "Advanced Scripting Options". Its OK writes to the task at once, whatever becomes of the setup. When the
/// task's values cannot be read, the host's text is shown in its place.
void gvEditScript(IUnknown* task, e_taskKind kind, HWND owner);
