#include "platform/com/Variant.h"

#include "platform/com/ComError.h"

#include <utility>

namespace
{
_variant_t goConvert(const VARIANT& value, VARTYPE type)
{
    _variant_t converted;
    glCheck(VariantChangeType(&converted, const_cast<VARIANT*>(&value), 0, type));
    return converted;
}
} // namespace

std::wstring goText(BSTR text)
{
    return text ? std::wstring(text, SysStringLen(text)) : std::wstring();
}

BSTR goAllocBstr(std::wstring_view text)
{
    BSTR copy = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    if (!copy)
        gvThrowComError(E_OUTOFMEMORY);
    return copy;
}

void gvAssignBstr(BSTR& target, std::wstring_view text)
{
    SysFreeString(std::exchange(target, goAllocBstr(text)));
}

BSTR* Bstr::moOut()
{
    SysFreeString(std::exchange(moValue, nullptr));
    return &moValue;
}

_variant_t goTextVariant(std::wstring_view text)
{
    _variant_t value;
    value.bstrVal = goAllocBstr(text);
    value.vt = VT_BSTR;
    return value;
}

std::wstring goToText(const VARIANT& value)
{
    return value.vt == VT_BSTR ? goText(value.bstrVal) : goText(goConvert(value, VT_BSTR).bstrVal);
}

long glToLong(const VARIANT& value)
{
    return goConvert(value, VT_I4).lVal;
}

double gdToDouble(const VARIANT& value)
{
    return goConvert(value, VT_R8).dblVal;
}

bool gbToBool(const VARIANT& value)
{
    return goConvert(value, VT_BOOL).boolVal != VARIANT_FALSE;
}
