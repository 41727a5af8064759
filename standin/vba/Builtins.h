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
constexpr long kToUpperCase = 1;
constexpr long kToLowerCase = 2;
constexpr long kToProperCase = 3;
constexpr long kToUnicode = 64;
constexpr long kFromUnicode = 128;

std::span<const Builtin> goTextFunctions();
std::span<const Builtin> goGeneralFunctions();
std::span<const Builtin> goMathFunctions();
std::span<const Builtin> goConversionFunctions();
std::span<const Builtin> goDateFunctions();
std::span<const Builtin> goInformationFunctions();
std::span<const Builtin> goArrayFunctions();
std::span<const Builtin> goFormatFunctions();
} // namespace vba
