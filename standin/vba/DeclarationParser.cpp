#include "standin/vba/DeclarationParser.h"

#include "standin/vba/Unsupported.h"

#include <utility>

namespace vba
{
void DeclarationParser::mvParseVariables(Scope* storage)
{
    do
    {
        const TypedName name = moReader.moExpectTypedName();
        const bool isArray = moReader.mbTake(L"(");
        std::optional<Bounds> bounds;
        if (isArray && !moReader.mbTake(L")"))
            bounds = moParseFixedBounds();

        Type type = moParseTypeOf(name, true);
        if (isArray && type.mbCreatesObject)
            moReader.mvFail(L"Invalid use of New keyword");
        type.mlKind |= isArray ? VT_ARRAY : 0;
        type.moFixedBounds = bounds;
        mvDeclare(name.moName, (storage ? *storage : moScope).moNewVariable(type));
    } while (moReader.mbTake(L","));
}

Bounds DeclarationParser::moParseFixedBounds()
{
    Bounds bounds;
    do
    {
        long lower = moScope.mlArrayBase;
        long upper = moParseConstant(VT_I4).lVal;
        if (moReader.mbTake(L"To"))
            lower = std::exchange(upper, moParseConstant(VT_I4).lVal);
        if (upper < lower)
            moReader.mvFail(L"Range has no values");
        bounds.push_back(goBounds(lower, upper));
    } while (moReader.mbTake(L","));
    moReader.mvExpect(L")");
    return bounds;
}

void DeclarationParser::mvParseConstants()
{
    do
    {
        const TypedName name = moReader.moExpectTypedName();
        const Type type = moParseTypeOf(name);
        moReader.mvExpect(L"=");
        mvDeclare(name.moName, goLiteral(moParseConstant(type.mlKind)));
    } while (moReader.mbTake(L","));
}

std::vector<Parameter> DeclarationParser::moParseParameters()
{
    std::vector<Parameter> parameters;
    if (!moReader.mbTake(L"(") || moReader.mbTake(L")"))
        return parameters;
    do
    {
        if (!parameters.empty() && parameters.back().mbParamArray)
            moReader.mvFail(L"ParamArray must be the last parameter");
        if (!parameters.empty() && parameters.back().moDefault && !moReader.mbSees(L"Optional"))
            moReader.mvFail(L"Expected: Optional");
        parameters.push_back(moParseParameter());
    } while (moReader.mbTake(L","));
    moReader.mvExpect(L")");
    return parameters;
}

Parameter DeclarationParser::moParseParameter()
{
    if (moReader.mbTake(L"ParamArray"))
    {
        Parameter rest{.moName = moReader.moExpectName(), .moType = {VT_ARRAY | VT_VARIANT}, .mbParamArray = true};
        if (!moReader.mbTake(L"( )") || !moParseType().mbIsVariant())
            moReader.mvFail(L"ParamArray must be declared as an array of Variant");
        return rest;
    }
    const bool isOptional = moReader.mbTake(L"Optional");
    const bool byValue = !moReader.mbTake(L"ByRef") && moReader.mbTake(L"ByVal");
    const TypedName name = moReader.moExpectTypedName();
    Parameter parameter{.moName = name.moName, .mbByValue = byValue};

    const bool isArray = moReader.mbTake(L"( )");
    if (isArray && (byValue || isOptional))
        moReader.mvFail(L"Array argument must be ByRef and cannot be optional");
    parameter.moType = moParseTypeOf(name);
    parameter.moType.mlKind |= isArray ? VT_ARRAY : 0;

    if (isOptional && moReader.mbTake(L"="))
        parameter.moDefault = moParseConstant(parameter.moType.mlKind);
    else if (isOptional)
        parameter.moDefault = parameter.moType.mbIsVariant() ? goMissing() : goInitialValue(parameter.moType);
    return parameter;
}

Type DeclarationParser::moParseType(bool mayCreate)
{
    if (!moReader.mbTake(L"As"))
        return {};
    const bool creates = moReader.mbTake(L"New");
    if (creates && !mayCreate)
        moReader.mvFail(L"Invalid use of New keyword");
    std::wstring name = moReader.moExpectWord();
    if (moReader.mbTake(L"."))
        name += L"." + moReader.moExpectWord();
    const Type* type = moScope.moFindType(name);
    if (!type)
        moReader.mvFail(L"User-defined type not defined: " + name);
    if (type->mlKind == VT_BSTR && moReader.mbSees(L"*"))
        gvRefuseUnsupported(moReader, L"fixed-length strings (String * length)");
    if (creates && !type->mbIsObject())
        moReader.mvFail(L"Invalid use of New keyword");
    Type declared = *type;
    declared.mbCreatesObject = creates;
    return declared;
}

Type DeclarationParser::moParseTypeOf(const TypedName& name, bool mayCreate)
{
    return name.moKind ? Type{*name.moKind} : moParseType(mayCreate);
}

void DeclarationParser::mvDeclare(const std::wstring& name, Symbol symbol)
{
    if (!moScope.mbAdd(name, std::move(symbol)))
        moReader.mvFail(L"Duplicate declaration in current scope: " + name);
}
} // namespace vba
