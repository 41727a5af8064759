#pragma once

#include "standin/vba/Lexer.h"

namespace vba
{
/// The tokens of the lines that `#If` leaves in, followed by the end of the module. The other lines may hold anything.
Tokens goTokenizeActiveLines(const std::vector<SourceLine>& lines);
} // namespace vba
