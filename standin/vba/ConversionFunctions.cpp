#include "platform/com/ComError.h"
#include "platform/win/Text.h"
#include "standin/vba/Builtins.h"
#include "standin/vba/Runtime.h"

namespace vba
{
namespace
{
template <VARTYPE Kind>
Value goConvertTo(const Call& call)
{
    return goCoerce(call[0], {Kind});
}

Value goAsVariant(const Call& call)
{
    return goPlain(call[0]);
}

/// A number's text with "." for its decimal sign, whatever the locale says.
std::wstring goInvariantText(Value number)
{
    Value text;
    glCheck(VariantChangeTypeEx(&text, &number, LOCALE_INVARIANT, 0, VT_BSTR));
    return goText(text.bstrVal);
}

/// A number with a blank where a negative number has its sign.
Value goStr(const Call& call)
{
    const Value plain = goPlain(call[0]);
    if (plain.vt == VT_NULL)
        return goNull();
    if (plain.vt == VT_DATE || plain.vt == VT_BOOL)
        return goCoerce(plain, {VT_BSTR});
    const Value number = plain.vt == VT_BSTR || plain.vt == VT_EMPTY ? goCoerce(plain, {VT_R8}) : plain;
    std::wstring text = goInvariantText(number);
    return goTextVariant(text.starts_with(L'-') ? text : L" " + text);
}

/// The digits of the number's two's complement, in as many bits as its type has: Integer 16, else Long's 32.
template <unsigned BitsPerDigit>
Value goDigits(const Call& call)
{
    const Value plain = goPlain(call[0]);
    if (plain.vt == VT_NULL)
        return goNull();
    ULONGLONG bits = 0;
    if (plain.vt == VT_I2 || plain.vt == VT_UI1 || plain.vt == VT_BOOL || plain.vt == VT_EMPTY)
        bits = USHORT(goCoerce(plain, {VT_I2}).iVal);
    else if (plain.vt == VT_I8)
        bits = ULONGLONG(plain.llVal);
    else
        bits = ULONG(goCoerce(plain, {VT_I4}).lVal);
    std::wstring digits;
    do
    {
        digits.insert(digits.begin(), L"0123456789ABCDEF"[bits & ((1U << BitsPerDigit) - 1)]);
        bits >>= BitsPerDigit;
    } while (bits != 0);
    return goTextVariant(digits);
}

const Builtin kConversionFunctions[] = {
    {L"CByte", 1, 1, VT_UI1, &goConvertTo<VT_UI1>},
    {L"CSng", 1, 1, VT_R4, &goConvertTo<VT_R4>},
    {L"CCur", 1, 1, VT_CY, &goConvertTo<VT_CY>},
    {L"CDate", 1, 1, VT_DATE, &goConvertTo<VT_DATE>},
    {L"CVDate", 1, 1, VT_DATE, &goConvertTo<VT_DATE>},
    {L"CLngLng", 1, 1, VT_I8, &goConvertTo<VT_I8>},
    {L"CLngPtr", 1, 1, VT_I8, &goConvertTo<VT_I8>},
    {L"CVar", 1, 1, VT_VARIANT, &goAsVariant},
    {L"Str", 1, 1, VT_VARIANT, &goStr},
    {L"Hex", 1, 1, VT_VARIANT, &goDigits<4>},
    {L"Oct", 1, 1, VT_VARIANT, &goDigits<3>},
};
} // namespace

std::span<const Builtin> goConversionFunctions()
{
    return kConversionFunctions;
}
} // namespace vba
