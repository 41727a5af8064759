#include "standin/vba/DeclarationParser.h"

#include <utility>

namespace vba
{
void DeclarationParser::mvParseVariables()
{
    do
    {
        const std::wstring name = moReader.moExpectName();
        const bool isArray = moReader.mbTake(L"(");
        std::optional<SAFEARRAYBOUND> bounds;
        if (isArray && !moReader.mbTake(L")"))
            bounds = moParseFixedBounds();

        Type type = moParseType();
        type.mlKind |= isArray ? VT_ARRAY : 0;
        type.moFixedBounds = bounds;
        mvDeclare(name, moScope.moNewVariable(type));
    } while (moReader.mbTake(L","));
}

SAFEARRAYBOUND DeclarationParser::moParseFixedBounds()
{
    long lower = 0;
    long upper = moParseConstant(VT_I4).lVal;
    if (moReader.mbTake(L"To"))
        lower = std::exchange(upper, moParseConstant(VT_I4).lVal);
    if (upper < lower)
        moReader.mvFail(L"Range has no values");
    moReader.mvExpect(L")");
    return goBounds(lower, upper);
}

void DeclarationParser::mvParseConstants()
{
    do
    {
        const std::wstring name = moReader.moExpectName();
        const Type type = moParseType();
        moReader.mvExpect(L"=");
        mvDeclare(name, goLiteral(moParseConstant(type.mlKind)));
    } while (moReader.mbTake(L","));
}

std::vector<Parameter> DeclarationParser::moParseParameters()
{
    std::vector<Parameter> parameters;
    if (!moReader.mbTake(L"(") || moReader.mbTake(L")"))
        return parameters;
    do
    {
        if (!parameters.empty() && parameters.back().moDefault && !moReader.mbSees(L"Optional"))
            moReader.mvFail(L"Expected: Optional");
        parameters.push_back(moParseParameter());
    } while (moReader.mbTake(L","));
    moReader.mvExpect(L")");
    return parameters;
}

Parameter DeclarationParser::moParseParameter()
{
    const bool isOptional = moReader.mbTake(L"Optional");
    const bool byValue = !moReader.mbTake(L"ByRef") && moReader.mbTake(L"ByVal");
    Parameter parameter{.moName = moReader.moExpectName(), .mbByValue = byValue};

    const bool isArray = moReader.mbTake(L"( )");
    if (isArray && (byValue || isOptional))
        moReader.mvFail(L"Array argument must be ByRef and cannot be optional");
    parameter.moType = moParseType();
    parameter.moType.mlKind |= isArray ? VT_ARRAY : 0;

    if (isOptional && moReader.mbTake(L"="))
        parameter.moDefault = moParseConstant(parameter.moType.mlKind);
    else if (isOptional)
        parameter.moDefault = parameter.moType.mbIsVariant() ? goMissing() : goInitialValue(parameter.moType);
    return parameter;
}

Type DeclarationParser::moParseType()
{
    if (!moReader.mbTake(L"As"))
        return {};
    std::wstring name = moReader.moExpectWord();
    if (moReader.mbTake(L"."))
        name += L"." + moReader.moExpectWord();
    const Type* type = moScope.moFindType(name);
    if (!type)
        moReader.mvFail(L"User-defined type not defined: " + name);
    return *type;
}

void DeclarationParser::mvDeclare(const std::wstring& name, Symbol symbol)
{
    if (!moScope.mbAdd(name, std::move(symbol)))
        moReader.mvFail(L"Duplicate declaration in current scope: " + name);
}
} // namespace vba
