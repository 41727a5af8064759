/*
 * Reads and writes typed storage in place, be it a variable or an array element. A Place joins a
 * declared type and an address with a shared hold that keeps the address valid: the variable's own
 * Value, or a lock on the array. Writing converts first and then swaps bytes, so that ownership of
 * the old content passes to a temporary. moPeek and moReference hand out VARIANTs that own
 * nothing, so they must not be cleared or used after the storage is gone.
 */
#include "standin/vba/Place.h"

#include "platform/com/ComError.h"
#include "standin/vba/Errors.h"

#include <algorithm>
#include <cstring>

namespace vba
{
namespace
{
size_t glStoredSize(VARTYPE kind)
{
    switch (kind)
    {
    case VT_VARIANT:
        return sizeof(VARIANT);
    case VT_UI1:
        return sizeof(BYTE);
    case VT_I2:
    case VT_BOOL:
        return sizeof(SHORT);
    case VT_I4:
    case VT_INT:
    case VT_R4:
        return sizeof(LONG);
    default:
        // Eight bytes fit Double, Currency, Date and LongLong, and also the pointers behind texts,
        // objects and arrays in a 64-bit process.
        return sizeof(LONGLONG);
    }
}

/// The part of a VARIANT that a place of this type stores: all of it, or only the payload.
void* goStoredPart(VARIANT& value, const Type& type)
{
    // The payload members of a VARIANT share one address, so llVal serves for whichever of them
    // the type uses.
    return type.mbIsVariant() ? static_cast<void*>(&value) : &value.llVal;
}
} // namespace

Place::Place(const Type& type, void* address, std::shared_ptr<void> hold)
    : moDeclared(type), moAddress(address), moHold(std::move(hold))
{
}

Place Place::mzNewVariable(const Type& type)
{
    const auto storage = std::make_shared<Value>(goInitialValue(type));
    // The address points into the Value that the hold owns, so copies of the Place share one
    // variable.
    return Place(type, goStoredPart(*storage, type), storage);
}

Place Place::mzElement(const VARIANT& array, long index, const IID& elementInterface)
{
    return mzElement(array, Indexes{index}, elementInterface);
}

Place Place::mzElement(const VARIANT& array, const Indexes& indexes, const IID& elementInterface)
{
    const Bounds bounds = goAllBoundsOf(array);
    if (indexes.size() != bounds.size())
        gvRaise(kSubscriptOutOfRange);
    for (size_t dimension = 0; dimension < bounds.size(); ++dimension)
    {
        const long index = indexes[dimension];
        // The difference is taken in 64 bits because it may exceed a Long. With lower bound 1 and
        // 3 elements, index 3 gives 2 and passes, while 4 gives 3 and fails.
        if (index < bounds[dimension].lLbound ||
            LONGLONG(index) - bounds[dimension].lLbound >= bounds[dimension].cElements)
            gvRaise(kSubscriptOutOfRange);
    }

    void* address = nullptr;
    Indexes given = indexes;
    glCheck(SafeArrayPtrOfIndex(array.parray, given.data(), &address));
    glCheck(SafeArrayLock(array.parray));
    // The last copy of the Place to go releases the lock; until then the array can be neither
    // resized nor destroyed under the address.
    const std::shared_ptr<SAFEARRAY> lock(array.parray, &SafeArrayUnlock);
    return Place(Type{array.vt, elementInterface}.moElement(), address, lock);
}

void Place::mvWrite(const Value& value) const
{
    const VARIANT old = moPeek();
    // An array cannot be replaced while a Place refers to one of its elements, nor at all when it
    // was declared with fixed bounds.
    if (gbIsArray(old) && old.parray && (old.parray->cLocks > 0 || moDeclared.moFixedBounds))
        gvRaise(kArrayLocked);

    // After the exchange `incoming` owns the old content, and frees it.
    Value incoming = goCoerce(value, moDeclared);
    // A failed conversion has already left by now, with the old content untouched.
    auto* stored = static_cast<std::byte*>(moAddress);
    std::swap_ranges(stored, stored + glStoredSize(moDeclared.mlKind),
                     static_cast<std::byte*>(goStoredPart(incoming, moDeclared)));
}

void Place::mvErase() const
{
    const VARIANT old = moPeek();
    if (!moDeclared.moFixedBounds)
        return mvWrite(moDeclared.mbIsVariant() ? Value() : goInitialValue(moDeclared));
    // This must be tested before the loop, in which mzElement itself locks the array for each
    // element.
    if (old.parray->cLocks > 0)
        gvRaise(kArrayLocked);
    // An array with fixed bounds keeps its memory, and only its elements go back to their initial
    // value.
    const Value fresh = goInitialValue(moDeclared.moElement());
    for (const Indexes& indexes : goAllIndexes(goAllBoundsOf(old)))
        mzElement(old, indexes, moDeclared.moInterface).mvWrite(fresh);
}

VARIANT Place::moPeek() const
{
    VARIANT view{};
    view.vt = moDeclared.mlKind;
    // A bitwise copy, without a new reference or a new text. For a Variant it also overwrites the
    // vt set above with that of the content.
    std::memcpy(goStoredPart(view, moDeclared), moAddress, glStoredSize(moDeclared.mlKind));
    return view;
}

VARIANT Place::moReference() const
{
    VARIANT reference{};
    reference.vt = VT_BYREF | moDeclared.mlKind;
    // Whoever gets this VARIANT writes straight into the storage, past the conversion and the lock
    // test in mvWrite.
    reference.byref = moAddress;
    return reference;
}
} // namespace vba
