/*
 * Carries option values between a task's variables and the values a dialog holds. Each entry's
 * type selects the conversion, and the same type has to fit the alternative its OptionValue holds,
 * since std::get throws on any other.
 */
#include "ui/convert/options/OptionMap.h"

#include "core/task/TaskValues.h"

namespace
{
OptionValue goFromStored(VARTYPE type, const VARIANT& stored)
{
    switch (type)
    {
    case VT_BOOL:
        // VARIANT_TRUE is -1, so a flag is brought to the 1 that check boxes and radio buttons
        // compare with.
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
        // A long makes the variant VT_I4; an int would make it VT_INT.
        return long{std::get<int>(value)};
    }
}
} // namespace

void gvReadOptions(IUnknown* task, const OptionMap& options, HRESULT& unconvertible)
{
    for (const auto& [name, entry] : options)
    {
        HRESULT failure = S_OK;
        const auto convert = [type = entry.mlType](const VARIANT& stored) { return goFromStored(type, stored); };
        if (const auto value = goFindTaskValue(task, name, convert, &failure))
            *entry.moValue = *value;
        // Only the first failure is kept, so the caller has to pass in a success code to learn of
        // one.
        if (SUCCEEDED(unconvertible))
            unconvertible = failure;
    }
}

void gvWriteOptions(IUnknown* task, const OptionMap& options)
{
    for (const auto& [name, entry] : options)
        gvSetTaskValue(task, name, goToStored(entry.mlType, *entry.moValue));
}
