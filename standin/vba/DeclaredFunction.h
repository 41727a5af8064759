#pragma once

#include "standin/vba/Place.h"
#include "standin/vba/Program.h"

namespace vba
{
/// Only whole numbers and addresses cross into a DLL.
bool gbCanCallDeclared(const Procedure& procedure);

Value goCallDeclared(const Procedure& procedure, const Operands& arguments);
} // namespace vba
