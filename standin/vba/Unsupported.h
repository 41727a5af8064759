#pragma once

#include "standin/vba/TokenReader.h"

namespace vba
{
/// What the language has and this interpreter lacks is refused by name, so that the author is not sent looking for a
/// misspelling or a misplaced statement.
[[noreturn]] void gvRefuseUnsupported(const TokenReader& reader, const std::wstring& what);

/// Refuses a statement of the language that the interpreter lacks, when one stands at the reader. `outside` is set
/// outside procedures, where the module's declarations stand.
void gvRefuseUnsupportedStatement(const TokenReader& reader, bool outside);

/// Whether the name is one of the language's own functions or statements that the interpreter lacks. A macro may still
/// give the name to something of its own.
bool gbIsUnsupportedName(std::wstring_view name);
} // namespace vba
