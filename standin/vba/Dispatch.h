#pragma once

#include "standin/vba/Place.h"

namespace vba
{
/// The name under which `object(index)` reaches the object's default member.
inline const std::wstring kDefaultMember;

/// Calls a method or reads a property.
Value goGetMember(const Value& object, const std::wstring& name, const Operands& arguments);

/// Writes a property, by reference when the value is an object.
void gvPutMember(const Value& object, const std::wstring& name, Operands arguments, const Value& value);

/// What `For Each` finds in a collection.
Values goEnumerate(const Value& collection);
} // namespace vba
