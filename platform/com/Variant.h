#pragma once

#include "platform/com/ComPtr.h"

#include <string>
#include <string_view>

/// A BSTR's text; a null BSTR is the empty text.
std::wstring goText(BSTR text);

/// A new BSTR that the caller owns, for an out argument or a record's field.
BSTR goAllocBstr(std::wstring_view text);

/// Frees what an in-and-out argument or a record's field holds, and puts a copy of the text there.
void gvAssignBstr(BSTR& target, std::wstring_view text);

/// An owned BSTR: `Bstr(text)` as an in argument, `text.moOut()` as an out argument.
class Bstr
{
public:
    Bstr() = default;
    explicit Bstr(std::wstring_view text) : moValue(goAllocBstr(text)) {}
    Bstr(const Bstr&) = delete;
    Bstr& operator=(const Bstr&) = delete;
    ~Bstr() { SysFreeString(moValue); }

    operator BSTR() const { return moValue; }
    std::wstring moText() const { return goText(moValue); }
    BSTR* moOut();

private:
    BSTR moValue = nullptr;
};

/// A VT_BSTR value.
_variant_t goTextVariant(std::wstring_view text);

constexpr VARIANT_BOOL glVariantBool(bool value)
{
    return value ? VARIANT_TRUE : VARIANT_FALSE;
}

// Conversions by the rules of OLE Automation. An empty value gives "", 0 or false; a failure is raised.
std::wstring goToText(const VARIANT& value);
long glToLong(const VARIANT& value);
double gdToDouble(const VARIANT& value);
bool gbToBool(const VARIANT& value);
