#include "platform/com/ComError.h"
#include "platform/win/Text.h"
#include "standin/vba/Builtins.h"
#include "standin/vba/FileStatements.h"
#include "standin/vba/Runtime.h"

#include <algorithm>
#include <charconv>
#include <climits>

namespace vba
{
namespace
{
template <VARTYPE Kind>
Value goConvertTo(const Call& call)
{
    return goCoerce(call[0], {Kind});
}

template <VARTYPE Kind>
Value goIsOfKind(const Call& call)
{
    return call[0].vt == Kind;
}

template <bool (*Test)(const VARIANT&)>
Value goTest(const Call& call)
{
    return Test(call[0]);
}

/// A date is not a number here, though it converts to one.
Value goIsNumeric(const Call& call)
{
    return call[0].vt != VT_DATE && !gbIsArray(call[0]) && SUCCEEDED(glGuard([&] { gdAsDouble(call[0]); }));
}

/// The number at the start of a text, also one written "&H" or "&O". Blanks are skipped, and the decimal sign is "."
/// in every locale.
Value goVal(const Call& call)
{
    std::string digits = goToBytes(goJoin(goSplit(call.moText(0), kWhiteSpace), L""), CP_UTF8);
    const bool isHexadecimal = digits.starts_with("&H") || digits.starts_with("&h");
    const bool isOctal = digits.starts_with("&O") || digits.starts_with("&o");
    if (isHexadecimal || isOctal)
    {
        digits =
            digits.substr(2, digits.find_first_not_of(isHexadecimal ? "0123456789abcdefABCDEF" : "01234567", 2) - 2);
        ULONG number = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), number, isHexadecimal ? 16 : 8);
        return double(number > USHRT_MAX ? long(number) : short(number));
    }
    digits = digits.substr(0, digits.find_first_not_of("0123456789.+-eEdD"));
    std::ranges::replace(digits, 'd', 'e');
    std::ranges::replace(digits, 'D', 'e');
    double number = 0;
    std::from_chars(digits.data() + (digits.starts_with('+') ? 1 : 0), digits.data() + digits.size(), number);
    return number;
}

Value goCreateNamedObject(const Call& call)
{
    CLSID classId{};
    Value object = goNothing();
    if (FAILED(CLSIDFromProgID(call.moText(0).c_str(), &classId)) ||
        FAILED(CoCreateInstance(classId, nullptr, CLSCTX_SERVER, IID_IDispatch, &object.byref)))
        gvRaise(kCannotCreateObject);
    return object;
}

Value goErrorNumber(const Call& call)
{
    return call.moRuntime.moError.mlNumber;
}

Value goErrorDescription(const Call& call)
{
    return goTextVariant(call.moRuntime.moError.moDescription);
}

Value goClearError(const Call& call)
{
    call.moRuntime.moError = {};
    return {};
}

Value goErrorSource(const Call& call)
{
    return goTextVariant(call.moRuntime.moError.moSource);
}

/// (number, source, description)
Value goRaiseError(const Call& call)
{
    const long number = call.mlNumber(0) != 0 ? call.mlNumber(0) : long(kInvalidCall);
    const std::wstring description = call.moText(2, L"");
    throw RuntimeError{number, description.empty() ? goErrorText(number) : description, 0, call.moText(1, L"")};
}

const Builtin kGeneralFunctions[] = {
    {L"CBool", 1, 1, VT_BOOL, &goConvertTo<VT_BOOL>},
    {L"CInt", 1, 1, VT_I2, &goConvertTo<VT_I2>},
    {L"CLng", 1, 1, VT_I4, &goConvertTo<VT_I4>},
    {L"CDbl", 1, 1, VT_R8, &goConvertTo<VT_R8>},
    {L"CStr", 1, 1, VT_BSTR, &goConvertTo<VT_BSTR>},
    {L"Val", 1, 1, VT_R8, &goVal},
    {L"IsEmpty", 1, 1, VT_BOOL, &goIsOfKind<VT_EMPTY>},
    {L"IsNull", 1, 1, VT_BOOL, &goIsOfKind<VT_NULL>},
    {L"IsArray", 1, 1, VT_BOOL, &goTest<gbIsArray>},
    {L"IsObject", 1, 1, VT_BOOL, &goTest<gbIsObject>},
    {L"IsMissing", 1, 1, VT_BOOL, &goTest<gbIsMissing>},
    {L"IsNumeric", 1, 1, VT_BOOL, &goIsNumeric},
    {L"IIf", 3, 3, VT_VARIANT, [](const Call& call) { return call[gbIsTrue(call[0]) ? 1 : 2]; }},
    {L"Array", 0, SIZE_MAX, VT_VARIANT,
     [](const Call& call) { return goArrayOf(call.moArguments, VT_VARIANT, call.moRuntime.mlArrayBase); }},
    {L"CreateObject", 1, 1, VT_VARIANT, &goCreateNamedObject},
    {L"FreeFile", 0, 0, VT_I2, &goFreeFile},
    {L"Err", 0, 0, VT_I4, &goErrorNumber},
    {L"Err.Number", 0, 0, VT_I4, &goErrorNumber},
    {L"Err.Description", 0, 0, VT_BSTR, &goErrorDescription},
    {L"Err.Source", 0, 0, VT_BSTR, &goErrorSource},
    {L"Err.Clear", 0, 0, VT_VOID, &goClearError},
    {L"Err.Raise", 1, 3, VT_VOID, &goRaiseError},
};
} // namespace

std::span<const Builtin> goGeneralFunctions()
{
    return kGeneralFunctions;
}
} // namespace vba
