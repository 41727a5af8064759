#pragma once

#include "core/task/TaskValues.h"

#include <string>

/// The built-in macro of a kind of task: the empty one for any kind but converting and printing.
int glGetScriptResourceId(e_taskKind kind);

/// A built-in macro's text, followed by a line feed. A failure is shown in a message box, and gives the empty text.
std::wstring goLoadScriptResource(int id);
