#include "ui/convert/options/OptionMap.h"

#include "core/task/TaskValues.h"

namespace
{
OptionValue goFromStored(VARTYPE type, const VARIANT& stored)
{
    switch (type)
    {
    case VT_BOOL:
        return gbToBool(stored) ? 1 : 0;
    case VT_R8:
        return gdToDouble(stored);
    case VT_LPWSTR:
        return goToText(stored);
    default:
        return static_cast<int>(glToLong(stored));
    }
}

_variant_t goToStored(VARTYPE type, const OptionValue& value)
{
    switch (type)
    {
    case VT_BOOL:
        return std::get<int>(value) != 0;
    case VT_R8:
        return std::get<double>(value);
    case VT_LPWSTR:
        return goTextVariant(std::get<std::wstring>(value));
    default:
        return long{std::get<int>(value)};
    }
}
} // namespace

void gvReadOptions(IUnknown* task, const OptionMap& options)
{
    for (const auto& [name, entry] : options)
    {
        if (_variant_t stored; gbGetTaskValue(task, name, &stored))
            *entry.moValue = goFromStored(entry.mlType, stored);
    }
}

void gvWriteOptions(IUnknown* task, const OptionMap& options)
{
    for (const auto& [name, entry] : options)
        gvSetTaskValue(task, name, goToStored(entry.mlType, *entry.moValue));
}
