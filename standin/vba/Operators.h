#pragma once

#include "standin/vba/Program.h"

namespace vba
{
/// From the loosest binding to the tightest.
enum Precedence : int
{
    kNoOperator,
    kOr,
    kAnd,
    kNot,
    kComparison,
    kConcatenation,
    kSum,
    kRemainder,
    kIntegerQuotient,
    kProduct,
    kNegation,
};

Precedence glBinaryPrecedence(std::wstring_view symbol);

/// The operation, as the operands' declared types make it: they decide how texts compare and when a sum overflows.
Expression goBinaryOperation(std::wstring_view symbol, Expression left, Expression right);
Expression goNegation(Expression operand);
Expression goComplement(Expression operand);

/// The operand's value alone, which a callee cannot change.
Expression goParenthesized(Expression operand);
} // namespace vba
