#pragma once

#include "standin/vba/Value.h"

namespace vba
{
/// The interface by which a variable declared `As Collection` holds one.
extern const IID kCollectionInterface;

/// What `New` makes of the class of that interface; Collection is the only class that the language has.
Value goNewObject(const IID& kind);

/// The name that TypeName gives an object of the language's own.
std::optional<std::wstring> goOwnClassName(IUnknown* object);
} // namespace vba
