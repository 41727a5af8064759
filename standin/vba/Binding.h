#pragma once

#include "standin/vba/Program.h"

#include <oaidl.h>

namespace vba
{
/// Checks every use of a member of an object whose type the host's library describes, as the language does before any
/// of a module may run, in branches that are never taken too: the member must exist, be of the kind that the use needs
/// and take the arguments given. Raises a CompileError for the first use that does not fit. Objects declared `Object`
/// or `Variant` are left to the run.
void gvCheckEarlyBinding(const Program& program, ITypeLib* library);
} // namespace vba
