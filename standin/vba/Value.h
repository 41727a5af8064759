#pragma once

#include "platform/com/Variant.h"

#include <optional>
#include <vector>

namespace vba
{
using Value = _variant_t;
using Values = std::vector<Value>;
/// The bounds of an array's dimensions, the leftmost first.
using Bounds = std::vector<SAFEARRAYBOUND>;
/// A position in an array, an index for each dimension, the leftmost first.
using Indexes = std::vector<long>;

/// What follows `As` in a declaration, and what the compiler knows of an expression.
struct Type
{
    VARTYPE mlKind = VT_VARIANT; ///< with VT_ARRAY for an array
    IID moInterface = IID_IDispatch;
    std::optional<Bounds> moFixedBounds = {};
    /// `As New`: the variable holds a new object from the start.
    bool mbCreatesObject = false;

    bool mbIsVariant() const { return mlKind == VT_VARIANT; }
    bool mbIsObject() const { return mlKind == VT_DISPATCH; }
    bool mbIsArray() const { return (mlKind & VT_ARRAY) != 0; }
    bool mbMayBeObject() const { return mbIsObject() || mbIsVariant(); }
    Type moElement() const { return mbIsArray() ? Type{VARTYPE(mlKind & VT_TYPEMASK), moInterface} : Type{}; }
};

Value goNull();
Value goNothing();
/// What stands for an argument that was left out.
Value goMissing();

bool gbIsMissing(const VARIANT& value);
bool gbIsObject(const VARIANT& value);
bool gbIsArray(const VARIANT& value);

/// The value itself, or that of an object's default member.
Value goPlain(const Value& value);

/// The value as a variable of that type holds it.
Value goCoerce(const Value& value, const Type& type);
std::wstring goAsText(const Value& value);
long glAsLong(const Value& value);
double gdAsDouble(const Value& value);
/// As a condition reads it: Null is false.
bool gbIsTrue(const Value& value);
/// Empty for Nothing.
ComPtr<IDispatch> goAsObject(const Value& value);

/// What a variable holds before its first assignment.
Value goInitialValue(const Type& type);

SAFEARRAYBOUND goBounds(long lower, long upper);
Value goNewArray(VARTYPE elementKind, SAFEARRAYBOUND bounds);
Value goNewArray(VARTYPE elementKind, const Bounds& bounds);
/// An array that counts from 0, or from the lower bound that is given.
Value goArrayOf(const Values& items, VARTYPE elementKind = VT_VARIANT, long lowerBound = 0);
/// Raises for what is no array, and for a dynamic array that has no size yet.
SAFEARRAYBOUND goBoundsOf(const VARIANT& array);
/// Of an array of any number of dimensions, with the same faults.
Bounds goAllBoundsOf(const VARIANT& array);
/// Every position in the array, in the order of memory: the leftmost index changes fastest.
std::vector<Indexes> goAllIndexes(const Bounds& bounds);
/// The elements in the order of memory.
Values goItemsOf(const VARIANT& array);
} // namespace vba
