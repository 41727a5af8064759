#pragma once

#include "standin/vba/Operators.h"
#include "standin/vba/Scope.h"
#include "standin/vba/TokenReader.h"

namespace vba
{
/// Reads expressions, resolves their names, and checks calls against what they call.
class ExpressionParser
{
public:
    ExpressionParser(TokenReader& reader, Scope& scope) : moReader(reader), moScope(scope) {}

    Expression moParse() { return moParseAbove(kNoOperator); }
    Value moParseConstant(VARTYPE kind);

    /// What stands left of an assignment's "=".
    Expression moParseTarget();
    /// What follows `Call`.
    Expression moParseExplicitCall() { return moParseCall(Use::kExplicitCall); }
    /// A call as a statement, whose last arguments stand without parentheses.
    Expression moParseBareCall() { return moParseCall(Use::kBareCall); }
    /// A call of one of the language's own functions.
    Expression moCallBuiltin(const std::wstring& name, Expressions arguments) const;

    /// The objects of the With blocks that are open, the innermost last.
    Expressions moWithObjects;
    /// The procedure that is being read. Inside a Function, its name is also a variable.
    const Procedure* moProcedure = nullptr;

private:
    enum class Use
    {
        kValue,
        kExplicitCall,
        kBareCall,
    };

    Expression moParseAbove(Precedence precedence);
    Expression moParseOperand();
    Expression moParseNew();
    Expression moParseTypeOf();
    Expression moParseCall(Use use);
    Expression moParseChain(Use use);
    Expression moParseName(Use use);
    Expression moParseMember(Expression owner, Use use);
    Expression moParseElement(Expression owner);

    Symbol moResolveName();
    const Symbol* moFindTyped(const TypedName& name);
    bool mbChainGoesOn() const;
    Expressions moParseArguments(Use use);
    Expressions moParseArgumentList();
    Expression moCallOf(const Procedure& procedure, Expressions arguments) const;
    Expression moCallOf(const Builtin& builtin, Expressions arguments) const;
    Value moConstantValue(const Expression& expression) const;

    TokenReader& moReader;
    Scope& moScope;
};
} // namespace vba
