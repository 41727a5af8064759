#pragma once

#include "standin/vba/ExpressionParser.h"

namespace vba
{
/// Reads the declarations that a module and its procedures share, and enters their names in the scope.
class DeclarationParser
{
public:
    DeclarationParser(TokenReader& reader, Scope& scope) : moReader(reader), moScope(scope) {}

    /// What follows `Dim`.
    void mvParseVariables();
    /// What follows `Const`.
    void mvParseConstants();
    /// A procedure's parameters with their parentheses.
    std::vector<Parameter> moParseParameters();
    /// `As` and a type; Variant when there is no `As`.
    Type moParseType();

    void mvDeclare(const std::wstring& name, Symbol symbol);

private:
    Parameter moParseParameter();
    SAFEARRAYBOUND moParseFixedBounds();
    Value moParseConstant(VARTYPE kind) { return ExpressionParser(moReader, moScope).moParseConstant(kind); }

    TokenReader& moReader;
    Scope& moScope;
};
} // namespace vba
