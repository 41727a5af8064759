#include "ui/convert/UnconvertedValues.h"

#include <algorithm>
#include <utility>

void UnconvertedValues::mvNote(const wchar_t* name, HRESULT failure)
{
    if (FAILED(failure))
        moValues.push_back({name, failure});
}

void UnconvertedValues::mvWithholdNone()
{
    for (Value& value : moValues)
        value.mbWithheld = false;
}

void UnconvertedValues::mvWithhold(bool hidden, std::initializer_list<const wchar_t*> names)
{
    if (!hidden)
        return;
    for (Value& value : moValues)
    {
        if (std::ranges::count(names, value.moName))
            value.mbWithheld = true;
    }
}

void UnconvertedValues::mvWithholdAll()
{
    for (Value& value : moValues)
        value.mbWithheld = true;
}

HRESULT UnconvertedValues::mlTakeUntold()
{
    HRESULT untold = S_OK;
    for (Value& value : moValues)
    {
        if (value.mbWithheld || std::exchange(value.mbTold, true))
            continue;
        if (SUCCEEDED(untold))
            untold = value.mlFailure;
    }
    return untold;
}

void UnconvertedValues::mvWrite(IUnknown* task, const wchar_t* name, const VARIANT& value) const
{
    if (mbMayWrite(name))
        gvSetTaskValue(task, name, value);
}

bool UnconvertedValues::mbMayWrite(const wchar_t* name) const
{
    return std::ranges::none_of(moValues, [&](const Value& value) { return value.mbWithheld && value.moName == name; });
}
