/*
 * Turns operator symbols into expression nodes and holds the functions that compute them at run
 * time. The parser's side looks a symbol up in kBinaryOperators, which gives its precedence, its
 * run-time function and a builder. The builder looks at the declared types of the operands and may
 * wrap them, or the result, in conversion nodes. When the node is evaluated, the function gets its
 * operands through a Call and mostly leaves the work to OLE Automation, with separate handling
 * where Null, text order or powers need it.
 */
#include "standin/vba/Operators.h"

#include "platform/com/ComError.h"
#include "platform/win/Text.h"
#include "standin/vba/Like.h"
#include "standin/vba/Runtime.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace vba
{
namespace
{
/// Runs one of OLE Automation's operators.
template <auto Operation, class... Arguments>
Value goAutomate(Arguments... operands)
{
    // The operands are taken by value because OLE Automation wants pointers to VARIANTs that are
    // not const.
    Value result;
    glCheck(Operation(&operands..., &result));
    return result;
}

template <auto Operation>
Value goUnary(const Call& call)
{
    return goAutomate<Operation>(goPlain(call[0]));
}

// Null needs no case here: OLE Automation's arithmetic answers Null when either operand is Null.
template <auto Operation>
Value goBinary(const Call& call)
{
    return goAutomate<Operation>(goPlain(call[0]), goPlain(call[1]));
}

/// Null is a truth that is not known. Where the other side alone decides the result, whatever Null stands for, the
/// result is that; otherwise it is Null: False And Null is False, True And Null is Null. Numbers go bit by bit, so
/// that Null And 0 is 0.
template <auto Operation>
Value goLogical(const Call& call)
{
    const Value left = goPlain(call[0]), right = goPlain(call[1]);
    if (left.vt != VT_NULL && right.vt != VT_NULL)
        return goAutomate<Operation>(left, right);
    // Two Nulls need not stand for the same truth. Below, both would be replaced alike, and Null
    // Xor Null would come out as False each time instead of Null.
    if (left.vt == VT_NULL && right.vt == VT_NULL)
        return goNull();
    // Computes the operation with the one Null replaced by a given truth. True Or Null gives True
    // both ways and so is True; 5 Or Null gives 5 and -1, which differ, and so is Null.
    const auto withNullAs = [&](bool truth) {
        const auto side = [&](const Value& operand) { return operand.vt == VT_NULL ? Value(truth) : operand; };
        return goAutomate<Operation>(side(left), side(right));
    };
    const Value ifFalse = withNullAs(false);
    return ifFalse == withNullAs(true) ? ifFalse : goNull();
}

// A single Null counts as an empty text, so "a" & Null is "a"; only two Nulls make Null.
Value goConcatenate(const Call& call)
{
    if (call[0].vt == VT_NULL && call[1].vt == VT_NULL)
        return goNull();
    const auto text = [&](size_t index) { return call[index].vt == VT_NULL ? std::wstring() : call.moText(index); };
    return goTextVariant(text(0) + text(1));
}

/// Any number to any power, as long as the result is a real number that a Double holds.
Value goPower(const Call& call)
{
    if (call[0].vt == VT_NULL || call[1].vt == VT_NULL)
        return goNull();
    const double base = gdAsDouble(call[0]), exponent = gdAsDouble(call[1]);
    const double power = std::pow(base, exponent);
    // (-8) ^ 0.5 has no real result and arrives as NaN, and 0 ^ -1 arrives as an infinity though
    // nothing overflowed. Both have to be caught before the overflow test, which is left with
    // cases such as 10 ^ 400.
    if (std::isnan(power) || (std::isinf(power) && base == 0))
        gvRaise(kInvalidCall);
    if (std::isinf(power))
        gvRaise(kOverflow);
    return power;
}

/// Negative, zero or positive. Between two Variants every number is less than every text.
template <bool ComparesText>
int glOrder(const Value& left, const Value& right)
{
    if (gbIsArray(left) || gbIsArray(right))
        gvRaise(kTypeMismatch);
    if (left.vt != VT_BSTR && right.vt != VT_BSTR)
    {
        const double first = gdAsDouble(left), second = gdAsDouble(right);
        return int(first > second) - int(first < second);
    }
    // At least one side is a text here. Empty beside a text is compared as a text, while Empty
    // beside a number was dealt with above.
    if (left.vt == right.vt || left.vt == VT_EMPTY || right.vt == VT_EMPTY)
        return glCompareTexts(goAsText(left), goAsText(right), ComparesText);
    // A text and a number are left, and their contents do not matter: 9 against "10" gives -1, and
    // so does 9 against "1".
    return left.vt == VT_BSTR ? 1 : -1;
}

template <class Relation, bool ComparesText = false>
Value goCompare(const Call& call)
{
    if (call[0].vt == VT_NULL || call[1].vt == VT_NULL)
        return goNull();
    // The relation is applied to the order and zero: for 3 < 5 the order is -1, and -1 < 0 is
    // True.
    return Relation()(glOrder<ComparesText>(goPlain(call[0]), goPlain(call[1])), 0);
}

template <bool ComparesText = false>
Value goLike(const Call& call)
{
    if (call[0].vt == VT_NULL || call[1].vt == VT_NULL)
        return goNull();
    // The pattern is lowered along with the text, ranges included, so "B" Like "[A-Z]" is matched
    // as "b" against "[a-z]".
    if (ComparesText)
        return gbIsLike(goToLower(call.moText(0)), goToLower(call.moText(1)));
    return gbIsLike(call.moText(0), call.moText(1));
}

Value goIs(const Call& call)
{
    // One COM object may have different pointers for its different interfaces. Only the IUnknown
    // that it answers to a query is the same each time, so that is what is compared.
    const auto identity = [&](size_t index) { return goTryQuery<IUnknown>(goAsObject(call[index])); };
    return identity(0).GetInterfacePtr() == identity(1).GetInterfacePtr();
}

// Null is passed on unconverted so that the comparison around it can still answer Null.
template <VARTYPE Kind>
Value goConvertUnlessNull(const Call& call)
{
    return call[0].vt == VT_NULL ? call[0] : goCoerce(call[0], {Kind});
}

Expression goOperation(Function function, const Type& type, Expressions operands)
{
    return {Computation{function, true}, type, std::move(operands)};
}

// The node is declared as Kind, yet its value may be Null at run time, so a function that takes it
// must still test for that.
template <VARTYPE Kind>
Expression goConverted(Expression operand)
{
    return goOperation(&goConvertUnlessNull<Kind>, {Kind}, {std::move(operand)});
}

// Dates and Booleans count as numbers here; callers that need Booleans treated differently test
// for them first.
bool gbIsNumeric(const Type& type)
{
    return !type.mbMayBeObject() && !type.mbIsArray() && type.mlKind != VT_BSTR;
}

// How an operator takes the declared types of its operands.
using Builder = Expression (*)(Function, Expression, Expression);

// Kind is only declared as the type of the node; nothing is converted to it here.
template <VARTYPE Kind>
Expression goYielding(Function function, Expression left, Expression right)
{
    return goOperation(function, {Kind}, {std::move(left), std::move(right)});
}

/// Only Variants widen on overflow: 200 * 200 is too much for the Integers that these literals are.
Expression goArithmetic(Function function, Expression left, Expression right)
{
    const auto both = [&](std::initializer_list<VARTYPE> kinds) {
        return std::ranges::count(kinds, left.moType.mlKind) && std::ranges::count(kinds, right.moType.mlKind);
    };
    // The operands are copied and not moved, since their types are still read below.
    Expression result = goYielding<VT_VARIANT>(function, left, right);
    // VarMul itself widens 200 * 200 to 40000; the conversion back to an Integer, which ends at
    // 32767, is what makes it overflow.
    if (both({VT_I2}))
        return goConverted<VT_I2>(std::move(result));
    // Reached with at least one Long, as two Integers have returned above.
    if (both({VT_I2, VT_I4}))
        return goConverted<VT_I4>(std::move(result));
    return result;
}

/// A declared number makes the other side a number, and a declared text makes a Variant a text.
Expression goComparison(Function function, Expression left, Expression right)
{
    const auto converted = [&](Expression (*convert)(Expression)) {
        return goYielding<VT_VARIANT>(function, convert(left), convert(right));
    };
    // This has to precede the numeric test, because a Boolean is numeric too and a text such as
    // "True" does not convert to a Double.
    if (left.moType.mlKind == VT_BOOL || right.moType.mlKind == VT_BOOL)
    {
        if (left.moType.mlKind == VT_BSTR || right.moType.mlKind == VT_BSTR)
            return converted(&goConverted<VT_BOOL>);
    }
    // A Variant that holds "5" is less than a declared Integer 9 this way, whereas glOrder would
    // put any text above the number.
    if (gbIsNumeric(left.moType) || gbIsNumeric(right.moType))
        return converted(&goConverted<VT_R8>);
    // A Variant 10 beside a declared String "9" becomes "10", which is the lesser text.
    if (left.moType.mlKind == VT_BSTR || right.moType.mlKind == VT_BSTR)
        return converted(&goConverted<VT_BSTR>);
    return goYielding<VT_VARIANT>(function, std::move(left), std::move(right));
}

struct BinaryOperator
{
    std::wstring_view moSymbol;
    Precedence mlPrecedence;
    Function moFunction;
    // The default leaves the operands as they are and promises no more than a Variant.
    Builder moBuild = &goYielding<VT_VARIANT>;
    Function moTextFunction = nullptr; ///< the comparison under Option Compare Text
};

template <class Relation>
BinaryOperator goComparisonOperator(std::wstring_view symbol)
{
    return {symbol, kComparison, &goCompare<Relation>, &goComparison, &goCompare<Relation, true>};
}

// The order of the rows has no effect on precedence, which each row states. "/" does without
// goArithmetic because the quotient of two Integers may be a fraction: 1 / 2 is 0.5, which a
// conversion to Integer would lose.
const BinaryOperator kBinaryOperators[] = {
    {L"Imp", kImp, &goLogical<VarImp>},
    {L"Eqv", kEqv, &goLogical<VarEqv>},
    {L"Xor", kXor, &goLogical<VarXor>},
    {L"Or", kOr, &goLogical<VarOr>},
    {L"And", kAnd, &goLogical<VarAnd>},
    goComparisonOperator<std::equal_to<>>(L"="),
    goComparisonOperator<std::not_equal_to<>>(L"<>"),
    goComparisonOperator<std::less<>>(L"<"),
    goComparisonOperator<std::less_equal<>>(L"<="),
    goComparisonOperator<std::greater<>>(L">"),
    goComparisonOperator<std::greater_equal<>>(L">="),
    {L"Like", kComparison, &goLike<>, &goYielding<VT_VARIANT>, &goLike<true>},
    {L"Is", kComparison, &goIs},
    {L"&", kConcatenation, &goConcatenate, &goYielding<VT_BSTR>},
    {L"+", kSum, &goBinary<VarAdd>, &goArithmetic},
    {L"-", kSum, &goBinary<VarSub>, &goArithmetic},
    {L"Mod", kRemainder, &goBinary<VarMod>, &goArithmetic},
    {L"\\", kIntegerQuotient, &goBinary<VarIdiv>, &goArithmetic},
    {L"*", kProduct, &goBinary<VarMul>, &goArithmetic},
    {L"/", kProduct, &goBinary<VarDiv>},
    {L"^", kPower, &goPower},
};

// Case is ignored for the sake of the operators that are words, so "AND" finds And.
const BinaryOperator* goFindOperator(std::wstring_view symbol)
{
    const auto* found = std::ranges::find_if(
        kBinaryOperators, [&](const BinaryOperator& candidate) { return gbEqualNoCase(candidate.moSymbol, symbol); });
    return found != std::end(kBinaryOperators) ? found : nullptr;
}
} // namespace

Precedence glBinaryPrecedence(std::wstring_view symbol)
{
    const BinaryOperator* found = goFindOperator(symbol);
    // kNoOperator is below the precedence of all operators, so a caller can compare the answer
    // without a separate test.
    return found ? found->mlPrecedence : kNoOperator;
}

Expression goBinaryOperation(std::wstring_view symbol, Expression left, Expression right, bool comparesText)
{
    // The symbol must be one that glBinaryPrecedence knows, since the lookup is not tested here.
    const BinaryOperator& found = *goFindOperator(symbol);
    const Function function = comparesText && found.moTextFunction ? found.moTextFunction : found.moFunction;
    return found.moBuild(function, std::move(left), std::move(right));
}

int glCompareTexts(const std::wstring& left, const std::wstring& right, bool comparesText)
{
    const int order = comparesText ? goToLower(left).compare(goToLower(right)) : left.compare(right);
    // compare promises only a sign, so the result is cut to -1, 0 or 1. "a" against "B" is 1 by
    // character codes, 97 against 66, and -1 without regard to case.
    return std::clamp(order, -1, 1);
}

Expression goNegation(Expression operand)
{
    // A Boolean does not keep its type, because its negation is a number: -True is 1.
    const Type type = gbIsNumeric(operand.moType) && operand.moType.mlKind != VT_BOOL ? operand.moType : Type{};
    return goOperation(&goUnary<VarNeg>, type, {std::move(operand)});
}

Expression goComplement(Expression operand)
{
    // VarNot turns every bit of a whole number, so Not 5 is -6, and turns a Boolean into the other
    // one.
    return goOperation(&goUnary<VarNot>, {}, {std::move(operand)});
}

Expression goParenthesized(Expression operand)
{
    // The type is kept so that operators around the parentheses choose the same conversions as
    // without them: (a) * 200 still overflows when a is an Integer.
    const Type type = operand.moType;
    return goOperation([](const Call& call) { return call[0]; }, type, {std::move(operand)});
}
} // namespace vba
