#include "standin/vba/Value.h"

#include "platform/com/ComError.h"
#include "standin/vba/Collection.h"
#include "standin/vba/Dispatch.h"
#include "standin/vba/Errors.h"

namespace vba
{
namespace
{
Value goZeroOf(VARTYPE kind)
{
    Value value;
    value.llVal = 0;
    value.vt = kind;
    return value;
}

Value goCoerceObject(const Value& value, const IID& required)
{
    Value object = goNothing();
    const ComPtr<IDispatch> given = goAsObject(value);
    // A late-bound variable keeps the very interface that it was given, and with it that interface's members.
    if (given && required == IID_IDispatch)
        return Value(given.GetInterfacePtr());
    if (given && FAILED(given->QueryInterface(required, &object.byref)))
        gvRaise(kTypeMismatch);
    return object;
}

Value goCoerceScalar(const Value& value, VARTYPE kind)
{
    Value plain = goPlain(value);
    if (plain.vt == VT_NULL)
        gvRaise(kInvalidUseOfNull);
    if (gbIsArray(plain) || plain.vt == VT_ERROR)
        gvRaise(kTypeMismatch);
    Value converted;
    glCheck(VariantChangeType(&converted, &plain, VARIANT_ALPHABOOL, kind));
    return converted;
}
} // namespace

Value goNull()
{
    return goZeroOf(VT_NULL);
}

Value goNothing()
{
    return goZeroOf(VT_DISPATCH);
}

Value goMissing()
{
    return Value(DISP_E_PARAMNOTFOUND, VT_ERROR);
}

bool gbIsMissing(const VARIANT& value)
{
    return value.vt == VT_ERROR && value.scode == DISP_E_PARAMNOTFOUND;
}

bool gbIsObject(const VARIANT& value)
{
    return value.vt == VT_DISPATCH || value.vt == VT_UNKNOWN;
}

bool gbIsArray(const VARIANT& value)
{
    return (value.vt & VT_ARRAY) != 0;
}

Value goPlain(const Value& value)
{
    return gbIsObject(value) ? goGetMember(value, kDefaultMember, {}) : value;
}

Value goCoerce(const Value& value, const Type& type)
{
    if (type.mbIsObject())
        return goCoerceObject(value, type.moInterface);
    if (type.mbIsVariant() || type.mlKind == value.vt)
        return value;
    if (type.mbIsArray())
        gvRaise(kTypeMismatch);
    return goCoerceScalar(value, type.mlKind);
}

std::wstring goAsText(const Value& value)
{
    return goText(goCoerce(value, {VT_BSTR}).bstrVal);
}

long glAsLong(const Value& value)
{
    return goCoerce(value, {VT_I4}).lVal;
}

double gdAsDouble(const Value& value)
{
    return goCoerce(value, {VT_R8}).dblVal;
}

bool gbIsTrue(const Value& value)
{
    return value.vt != VT_NULL && goCoerce(value, {VT_BOOL}).boolVal != VARIANT_FALSE;
}

ComPtr<IDispatch> goAsObject(const Value& value)
{
    if (!gbIsObject(value))
        gvRaise(kObjectRequired);
    return value.vt == VT_DISPATCH ? ComPtr<IDispatch>(value.pdispVal) : goTryQuery<IDispatch>(value.punkVal);
}

Value goInitialValue(const Type& type)
{
    if (type.moFixedBounds)
        return goNewArray(type.moElement().mlKind, *type.moFixedBounds);
    if (type.mbCreatesObject)
        return goNewObject(type.moInterface);
    return type.mbIsVariant() ? Value() : goZeroOf(type.mlKind);
}

SAFEARRAYBOUND goBounds(long lower, long upper)
{
    if (upper < lower)
        gvRaise(kSubscriptOutOfRange);
    return {ULONG(upper) - ULONG(lower) + 1, lower};
}

Value goNewArray(VARTYPE elementKind, SAFEARRAYBOUND bounds)
{
    return goNewArray(elementKind, Bounds{bounds});
}

Value goNewArray(VARTYPE elementKind, const Bounds& bounds)
{
    if (bounds.empty() || bounds.size() > 60)
        gvRaise(kSubscriptOutOfRange);
    Value array = goZeroOf(VT_ARRAY | elementKind);
    Bounds given = bounds;
    array.parray = SafeArrayCreate(elementKind, UINT(given.size()), given.data());
    if (!array.parray)
        gvRaise(kOutOfMemory);
    return array;
}

Value goArrayOf(const Values& items, VARTYPE elementKind, long lowerBound)
{
    Value array = goNewArray(elementKind, {ULONG(items.size()), lowerBound});
    long index = lowerBound;
    for (const Value& item : items)
        Place::mzElement(array, index++).mvWrite(item);
    return array;
}

SAFEARRAYBOUND goBoundsOf(const VARIANT& array)
{
    if (!gbIsArray(array))
        gvRaise(kTypeMismatch);
    if (!array.parray || array.parray->cDims != 1)
        gvRaise(kSubscriptOutOfRange);
    return array.parray->rgsabound[0];
}

Bounds goAllBoundsOf(const VARIANT& array)
{
    if (!gbIsArray(array))
        gvRaise(kTypeMismatch);
    if (!array.parray)
        gvRaise(kSubscriptOutOfRange);
    Bounds bounds(array.parray->cDims);
    for (UINT dimension = 1; dimension <= bounds.size(); ++dimension)
    {
        LONG lower = 0, upper = 0;
        glCheck(SafeArrayGetLBound(array.parray, dimension, &lower));
        glCheck(SafeArrayGetUBound(array.parray, dimension, &upper));
        bounds[dimension - 1] = {ULONG(LONGLONG(upper) - lower + 1), lower};
    }
    return bounds;
}

std::vector<Indexes> goAllIndexes(const Bounds& bounds)
{
    std::vector<Indexes> all;
    Indexes at;
    for (const SAFEARRAYBOUND& bound : bounds)
    {
        if (bound.cElements == 0)
            return all;
        at.push_back(bound.lLbound);
    }
    while (true)
    {
        all.push_back(at);
        size_t dimension = 0;
        for (; dimension < at.size(); ++dimension)
        {
            if (++at[dimension] < bounds[dimension].lLbound + LONGLONG(bounds[dimension].cElements))
                break;
            at[dimension] = bounds[dimension].lLbound;
        }
        if (dimension == at.size())
            return all;
    }
}

Values goItemsOf(const VARIANT& array)
{
    Values items;
    for (const Indexes& indexes : goAllIndexes(goAllBoundsOf(array)))
        items.push_back(Place::mzElement(array, indexes).moRead());
    return items;
}
} // namespace vba
