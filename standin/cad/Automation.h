#pragma once

// What every automation member does alike: checking and filling out arguments, lists, and errors with a description.

#include "platform/com/DualObject.h"
#include "platform/com/Variant.h"
#include "platform/sdk/Cad.h"

#include <string>
#include <vector>

/// Raises E_INVALIDARG with a description, unless the condition holds.
void gvRequireArgument(bool condition, const std::wstring& description);

/// Like glCaughtResult, and leaves the exception's description for the macro that made the call.
HRESULT glReportCaught() noexcept;

/// The boundary of a member without a result.
template <class Body>
HRESULT glServe(Body&& body) noexcept
{
    try
    {
        body();
        return S_OK;
    }
    catch (...)
    {
        return glReportCaught();
    }
}

/// The boundary of a member whose result, which the body returns, leaves through an out argument.
template <class Out, class Body>
HRESULT glAnswer(Out* answer, Body&& body) noexcept
{
    if (!answer)
        return E_POINTER;
    *answer = {};
    return glServe([&] {
        auto value = body();
        if constexpr (std::is_same_v<Out, BSTR>)
            *answer = goAllocBstr(value);
        else if constexpr (std::is_same_v<Out, VARIANT_BOOL>)
            *answer = glVariantBool(value);
        else if constexpr (std::is_same_v<Out, VARIANT>)
            *answer = value.Detach();
        else if constexpr (std::is_pointer_v<Out>)
            glCheck(value ? value.mlCopyTo(answer) : S_OK);
        else
            *answer = value;
    });
}

template <class Out, class Value>
HRESULT glGet(Out* answer, const Value& value) noexcept
{
    return glAnswer(answer, [&] { return value; });
}

template <class Field, class Value>
HRESULT glPut(Field& field, Value value) noexcept
{
    if constexpr (std::is_same_v<Value, BSTR>)
        return glServe([&] { field = goText(value); });
    else
        return glServe([&] { field = value; });
}

/// An object that this application handed out and now gets back, as its class.
template <class Class>
Class& goOwnObject(IDispatch* object)
{
    const auto found = goTryQuery<typename Class::MainInterface>(object);
    gvRequireArgument(found, L"The object is not of the type that this call takes.");
    return *static_cast<Class*>(found.GetInterfacePtr());
}

_variant_t goMakeList(const std::vector<_variant_t>& entries);
_variant_t goMakeList(const std::vector<std::wstring>& texts);

/// A list with a new object of the class for each entry, made from `leading` arguments and the entry.
template <class Class, class Entries, class... Leading>
_variant_t goMakeObjectList(Entries& entries, const Leading&... leading)
{
    std::vector<_variant_t> objects;
    for (auto& entry : entries)
        objects.emplace_back(static_cast<IDispatch*>(goCreateObject<Class>(leading..., entry).get()));
    return goMakeList(objects);
}

/// The entries of an array of any type, a single value as one entry, and none for Empty and Null.
std::vector<_variant_t> goReadList(const VARIANT& list);
std::vector<std::wstring> goReadTextList(const VARIANT& list);
