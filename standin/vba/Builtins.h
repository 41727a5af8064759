#pragma once

#include "standin/vba/Program.h"

#include <span>

namespace vba
{
struct Builtin
{
    const wchar_t* moName;
    size_t mlRequiredArguments;
    size_t mlMostArguments;
    VARTYPE mlResult; ///< VT_VOID when it can only be a statement
    Function moFunction;
};

/// The conversions that StrConv knows.
constexpr long kToUnicode = 64;
constexpr long kFromUnicode = 128;

std::span<const Builtin> goTextFunctions();
std::span<const Builtin> goGeneralFunctions();
} // namespace vba
