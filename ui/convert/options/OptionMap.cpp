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

HRESULT glReadOptions(IUnknown* task, const OptionMap& options)
{
    HRESULT firstUnconvertible = S_OK;
    for (const auto& [name, entry] : options)
    {
        HRESULT unconvertible = S_OK;
        const auto convert = [type = entry.mlType](const VARIANT& stored) { return goFromStored(type, stored); };
        if (const auto value = goFindTaskValue(task, name, convert, &unconvertible))
            *entry.moValue = *value;
        if (SUCCEEDED(firstUnconvertible))
            firstUnconvertible = unconvertible;
    }
    return firstUnconvertible;
}

void gvWriteOptions(IUnknown* task, const OptionMap& options)
{
    for (const auto& [name, entry] : options)
        gvSetTaskValue(task, name, goToStored(entry.mlType, *entry.moValue));
}
