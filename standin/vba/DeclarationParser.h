#pragma once

#include "standin/vba/ExpressionParser.h"

namespace vba
{
/// Reads the declarations that a module and its procedures share, and enters their names in the scope.
class DeclarationParser
{
public:
    DeclarationParser(TokenReader& reader, Scope& scope) : moReader(reader), moScope(scope) {}

    /// What follows `Dim`, or `Static` with the module's scope as the storage that outlives a call.
    void mvParseVariables(Scope* storage = nullptr);
    /// What follows `Const`.
    void mvParseConstants();
    /// A procedure's parameters with their parentheses.
    std::vector<Parameter> moParseParameters();
    /// `As` and a type; Variant when there is no `As`. A variable's may be `As New`.
    Type moParseType(bool mayCreate = false);
    /// The type that the name's type-declaration character gives, which no `As` may follow; else as moParseType.
    Type moParseTypeOf(const TypedName& name, bool mayCreate = false);

    void mvDeclare(const std::wstring& name, Symbol symbol);

private:
    Parameter moParseParameter();
    Bounds moParseFixedBounds();
    Value moParseConstant(VARTYPE kind) { return ExpressionParser(moReader, moScope).moParseConstant(kind); }

    TokenReader& moReader;
    Scope& moScope;
};
} // namespace vba
