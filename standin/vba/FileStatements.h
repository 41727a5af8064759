#pragma once

#include "standin/vba/Program.h"

namespace vba
{
Value goFreeFile(const Call& call);
/// (path, append, file number)
Value goOpenFile(const Call& call);
/// (file number, item, ...)
Value goPrintToFile(const Call& call);
/// (file number, ...); without any, all files.
Value goCloseFiles(const Call& call);
} // namespace vba
