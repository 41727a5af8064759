#pragma once

#include "standin/vba/Macro.h"
#include "standin/vba/Program.h"

namespace vba
{
/// Compiles the whole module into `program`, or raises a CompileError.
void gvCompileModule(std::wstring_view source, const MacroHost& host, Program& program);
} // namespace vba
