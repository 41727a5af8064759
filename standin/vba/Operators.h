#pragma once

#include "standin/vba/Program.h"

namespace vba
{
/// From the loosest binding to the tightest.
enum Precedence : int
{
    kNoOperator,
    kImp,
    kEqv,
    kXor,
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
    kPower,
};

Precedence glBinaryPrecedence(std::wstring_view symbol);

/// The operation, as the operands' declared types make it: they decide how texts compare and when a sum overflows.
/// Under Option Compare Text, texts compare and match without regard to case.
Expression goBinaryOperation(std::wstring_view symbol, Expression left, Expression right, bool comparesText = false);
Expression goNegation(Expression operand);
/// -1, 0 or 1, as StrComp answers: by character codes, or without regard to case.
int glCompareTexts(const std::wstring& left, const std::wstring& right, bool comparesText);
Expression goComplement(Expression operand);

/// The operand's value alone, which a callee cannot change.
Expression goParenthesized(Expression operand);
} // namespace vba
