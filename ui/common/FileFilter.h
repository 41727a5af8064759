#pragma once

#include <string>

/// The file types that a task can be launched on, in the form that the vault's file browser takes.
std::wstring goBuildFileFilter();
