#pragma once

#include "standin/vba/Program.h"

namespace vba
{
Value goFreeFile(const Call& call);
/// (path, append, file number)
Value goOpenFile(const Call& call);
/// What one piece of what Print writes does with its operand.
enum class PrintPiece : short
{
    kItem,     ///< writes the value
    kNextZone, ///< goes on at the next zone of 14 columns
    kTab,      ///< goes on at the column, on the next line when this one has passed it
    kSpaces,   ///< writes that many blanks
    kLineEnd,
};

/// (file number, piece, operand, piece, operand, ...)
Value goPrintToFile(const Call& call);
/// (file number, ...); without any, all files.
Value goCloseFiles(const Call& call);
} // namespace vba
