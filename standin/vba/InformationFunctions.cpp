#include "platform/com/ComError.h"
#include "standin/vba/Builtins.h"
#include "standin/vba/Collection.h"
#include "standin/vba/Runtime.h"

namespace vba
{
namespace
{
constexpr std::pair<VARTYPE, const wchar_t*> kTypeNames[] = {
    {VT_EMPTY, L"Empty"},     {VT_NULL, L"Null"},   {VT_I2, L"Integer"},   {VT_I4, L"Long"},
    {VT_R4, L"Single"},       {VT_R8, L"Double"},   {VT_CY, L"Currency"},  {VT_DATE, L"Date"},
    {VT_BSTR, L"String"},     {VT_ERROR, L"Error"}, {VT_BOOL, L"Boolean"}, {VT_VARIANT, L"Variant"},
    {VT_DECIMAL, L"Decimal"}, {VT_UI1, L"Byte"},    {VT_I8, L"LongLong"},  {VT_UNKNOWN, L"Unknown"},
};

/// An object's class, as its own description names it.
std::wstring goClassName(IUnknown* object)
{
    if (!object)
        return L"Nothing";
    if (const std::optional<std::wstring> own = goOwnClassName(object))
        return *own;
    const ComPtr<IDispatch> dispatch = goTryQuery<IDispatch>(object);
    ComPtr<ITypeInfo> info;
    Bstr name;
    if (!dispatch || FAILED(dispatch->GetTypeInfo(0, LOCALE_USER_DEFAULT, &info)) ||
        FAILED(info->GetDocumentation(MEMBERID_NIL, name.moOut(), nullptr, nullptr, nullptr)))
        return L"Object";
    return name.moText();
}

Value goTypeName(const Call& call)
{
    const Value& value = call[0];
    if (value.vt == VT_DISPATCH || value.vt == VT_UNKNOWN)
        return goTextVariant(goClassName(value.punkVal));
    const VARTYPE kind = value.vt & VT_TYPEMASK;
    std::wstring name = L"Unknown";
    for (const auto& [known, text] : kTypeNames)
    {
        if (known == kind)
            name = text;
    }
    if (kind == VT_DISPATCH)
        name = L"Object";
    return goTextVariant(gbIsArray(value) ? name + L"()" : name);
}

Value goVarType(const Call& call)
{
    return short(call[0].vt == VT_UNKNOWN ? VT_DISPATCH : call[0].vt & ~VT_BYREF);
}

Value goIsDate(const Call& call)
{
    Value plain = gbIsObject(call[0]) ? Value() : call[0];
    if (plain.vt == VT_DATE)
        return true;
    Value date;
    return plain.vt == VT_BSTR && SUCCEEDED(VariantChangeType(&date, &plain, 0, VT_DATE));
}

Value goIsError(const Call& call)
{
    return call[0].vt == VT_ERROR;
}

Value goErrorValue(const Call& call)
{
    const long number = call.mlNumber(0);
    if (number < 0 || number > 65535)
        gvRaise(kInvalidCall);
    return Value(SCODE(number), VT_ERROR);
}

/// The text of an error number, or of the error that `Err` holds.
Value goErrorTextOf(const Call& call)
{
    if (!call.mbHas(0))
        return goTextVariant(call.moRuntime.moError.moDescription);
    const long number = call.mlNumber(0);
    if (number < 0 || number > 65535)
        gvRaise(kInvalidCall);
    return goTextVariant(number == 0 ? L"" : goErrorText(number));
}

Value goChoose(const Call& call)
{
    const long index = call.mlNumber(0);
    if (index < 1 || size_t(index) >= call.moArguments.size())
        return goNull();
    return call[size_t(index)];
}

Value goSwitch(const Call& call)
{
    if (call.moArguments.size() % 2 != 0)
        gvRaise(kInvalidCall);
    for (size_t index = 0; index < call.moArguments.size(); index += 2)
    {
        if (gbIsTrue(call[index]))
            return call[index + 1];
    }
    return goNull();
}

const Builtin kInformationFunctions[] = {
    {L"TypeName", 1, 1, VT_BSTR, &goTypeName},       {L"VarType", 1, 1, VT_I2, &goVarType},
    {L"IsDate", 1, 1, VT_BOOL, &goIsDate},           {L"IsError", 1, 1, VT_BOOL, &goIsError},
    {L"CVErr", 1, 1, VT_VARIANT, &goErrorValue},     {L"Error", 0, 1, VT_VARIANT, &goErrorTextOf},
    {L"Choose", 2, SIZE_MAX, VT_VARIANT, &goChoose}, {L"Switch", 2, SIZE_MAX, VT_VARIANT, &goSwitch},
};
} // namespace

std::span<const Builtin> goInformationFunctions()
{
    return kInformationFunctions;
}
} // namespace vba
