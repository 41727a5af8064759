#pragma once

#include "standin/vba/Value.h"

#include <memory>

namespace vba
{
/// Where a value is kept: a variable or an array's element. Copies name the same place, which is all that ByRef is.
class Place
{
public:
    static Place mzNewVariable(const Type& type);
    /// The array stays locked for as long as the place is in use, so that it cannot be resized or freed under it.
    static Place mzElement(const VARIANT& array, long index, const IID& elementInterface = IID_IDispatch);
    static Place mzElement(const VARIANT& array, const Indexes& indexes, const IID& elementInterface = IID_IDispatch);

    const Type& moType() const { return moDeclared; }
    Value moRead() const { return Value(moPeek()); }
    void mvWrite(const Value& value) const;
    /// What Erase does: a fixed array's elements get their first values, anything else its first value or Empty.
    void mvErase() const;

    /// What the place holds, without a copy; valid until the next write.
    VARIANT moPeek() const;
    /// The VT_BYREF form, for a callee that writes to the place.
    VARIANT moReference() const;

private:
    Place(const Type& type, void* address, std::shared_ptr<void> hold);

    Type moDeclared;
    void* moAddress;
    std::shared_ptr<void> moHold;
};

/// An evaluated expression that still knows its place when it has one.
class Operand
{
public:
    explicit Operand(const Value& value) : moTemporary(value) {}
    explicit Operand(const Place& place) : moKept(place) {}

    const std::optional<Place>& moPlace() const { return moKept; }
    VARIANT moPeek() const { return moKept ? moKept->moPeek() : static_cast<const VARIANT&>(moTemporary); }
    Value moValue() const { return Value(moPeek()); }

private:
    Value moTemporary;
    std::optional<Place> moKept;
};

using Operands = std::vector<Operand>;
} // namespace vba
