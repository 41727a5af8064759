#include "standin/vba/ExpressionParser.h"

#include "standin/vba/Collection.h"
#include "standin/vba/Runtime.h"
#include "standin/vba/Unsupported.h"

namespace vba
{
namespace
{
bool gbIsOmitted(const Expressions& arguments, size_t index)
{
    if (index >= arguments.size())
        return true;
    const auto* literal = std::get_if<Literal>(&arguments[index].moForm);
    return literal && gbIsMissing(literal->moValue);
}

/// A variable that is passed ByRef must have the parameter's very type; any other argument is passed as a copy.
bool gbFitsParameter(const Expression& argument, const Parameter& parameter)
{
    const bool isVariable =
        argument.mbIs<Variable>() || (argument.mbIs<Element>() && argument.moOperands.front().moType.mbIsArray());
    return !isVariable || parameter.mbByValue || parameter.moType.mbIsVariant() ||
           argument.moType.mlKind == parameter.moType.mlKind;
}

Expressions goWithOwner(Expression owner, Expressions arguments)
{
    arguments.insert(arguments.begin(), std::move(owner));
    return arguments;
}

/// Whether the variable, constant or Function is of that type, or is an array of it.
bool gbHasKind(const Symbol& symbol, VARTYPE kind)
{
    std::optional<Type> type;
    if (const auto* expression = std::get_if<Expression>(&symbol))
        type = expression->moType;
    else if (const auto* procedure = std::get_if<const Procedure*>(&symbol))
        type = (*procedure)->moResult;
    return type && VARTYPE(type->mlKind & VT_TYPEMASK) == kind;
}

/// Len of a variable of a type that is not text gives the bytes that the variable takes; 0 for the rest.
long glStorageSize(const Expression& expression)
{
    const bool isVariable =
        expression.mbIs<Variable>() || (expression.mbIs<Element>() && expression.moOperands.front().moType.mbIsArray());
    if (!isVariable)
        return 0;
    switch (expression.moType.mlKind)
    {
    case VT_UI1:
        return 1;
    case VT_I2:
    case VT_BOOL:
        return 2;
    case VT_I4:
    case VT_R4:
        return 4;
    case VT_I8:
    case VT_R8:
    case VT_CY:
    case VT_DATE:
        return 8;
    default:
        return 0;
    }
}
} // namespace

Value ExpressionParser::moParseConstant(VARTYPE kind)
{
    const Expression expression = moParse();
    try
    {
        return goCoerce(moConstantValue(expression), {kind});
    }
    catch (const CompileError&)
    {
        throw;
    }
    catch (...)
    {
        moReader.mvFail(goCaughtError().moDescription);
    }
}

Value ExpressionParser::moConstantValue(const Expression& expression) const
{
    if (const auto* literal = std::get_if<Literal>(&expression.moForm))
        return literal->moValue;
    const auto* computation = std::get_if<Computation>(&expression.moForm);
    if (!computation || !computation->mbAllowedInConstant)
        moReader.mvFail(L"Constant expression required");

    Values operands;
    for (const Expression& operand : expression.moOperands)
        operands.push_back(moConstantValue(operand));
    Runtime unused;
    return computation->moFunction(Call(unused, std::move(operands)));
}

Expression ExpressionParser::moParseTarget()
{
    Expression target = moParseChain(Use::kValue);
    if (!target.mbIs<Variable>() && !target.mbIs<Element>() && !target.mbIs<Member>())
        moReader.mvFail(L"Only a variable or a property can be assigned to");
    return target;
}

Expression ExpressionParser::moParseCall(Use use)
{
    Expression call = moParseChain(use);
    if (call.mbIs<Literal>() || call.mbIs<Variable>())
        moReader.mvFail(L"Expected Sub, Function, or Property");
    return call;
}

Expression ExpressionParser::moParseAbove(Precedence precedence)
{
    Expression left = moParseOperand();
    for (Precedence next; (next = glBinaryPrecedence(moReader.moPeek().moText)) > precedence;)
    {
        const std::wstring symbol = moReader.moTake().moText;
        left = goBinaryOperation(symbol, std::move(left), moParseAbove(next), moScope.mbComparesText);
    }
    return left;
}

Expression ExpressionParser::moParseOperand()
{
    if (moReader.moPeek().mlKind == Token::kLiteral)
        return goLiteral(moReader.moTake().moValue);
    if (moReader.mbTake(L"Not"))
        return goComplement(moParseAbove(kNot));
    if (moReader.mbTake(L"-"))
        return goNegation(moParseAbove(kNegation));
    if (moReader.mbTake(L"("))
    {
        Expression inner = moParse();
        moReader.mvExpect(L")");
        return goParenthesized(std::move(inner));
    }
    if (moReader.mbTake(L"New"))
        return moParseNew();
    if (moReader.mbTake(L"TypeOf"))
        return moParseTypeOf();

    Expression chain = moParseChain(Use::kValue);
    if (chain.moType.mlKind == VT_VOID)
        moReader.mvFail(L"Expected Function or variable");
    return chain;
}

Expression ExpressionParser::moParseNew()
{
    const Type* type = moScope.moFindType(moReader.moExpectWord());
    if (!type || type->moInterface != kCollectionInterface)
        moReader.mvFail(L"Invalid use of New keyword");
    return {Computation{[](const Call&) { return goNewObject(kCollectionInterface); }}, *type};
}

/// `TypeOf object Is Type`: whether the object has the type's interface. Nothing has none.
Expression ExpressionParser::moParseTypeOf()
{
    Expression object = moParseAbove(kComparison);
    moReader.mvExpect(L"Is");
    std::wstring name = moReader.moExpectWord();
    if (moReader.mbTake(L"."))
        name += L"." + moReader.moExpectWord();
    const Type* type = moScope.moFindType(name);
    if (!type || !type->mbIsObject())
        moReader.mvFail(L"Expected: object type");
    wchar_t interfaceText[40] = {};
    StringFromGUID2(type->moInterface, interfaceText, int(std::size(interfaceText)));
    const auto has = [](const Call& call) {
        IID wanted{};
        IIDFromString(call.moText(1).c_str(), &wanted);
        const ComPtr<IDispatch> given = goAsObject(call[0]);
        void* found = nullptr;
        if (!given || FAILED(given->QueryInterface(wanted, &found)))
            return Value(false);
        static_cast<IUnknown*>(found)->Release();
        return Value(true);
    };
    return {Computation{has}, {VT_BOOL}, {std::move(object), goLiteral(goTextVariant(interfaceText))}};
}

/// A name, or the object of a With block, with all the members and indexes that follow it.
Expression ExpressionParser::moParseChain(Use use)
{
    if (moReader.mbSees(L".") && moWithObjects.empty())
        moReader.mvFail(L"Invalid or unqualified reference");

    Expression chain = moReader.mbSees(L".") ? moParseMember(moWithObjects.back(), use) : moParseName(use);
    while (true)
    {
        if (moReader.mbSees(L"."))
            chain = moParseMember(std::move(chain), use);
        else if (moReader.mbSees(L"("))
            chain = moParseElement(std::move(chain));
        else
            return chain;
    }
}

Expression ExpressionParser::moParseName(Use use)
{
    const Symbol symbol = moResolveName();
    if (const auto* expression = std::get_if<Expression>(&symbol))
        return *expression;
    if (const auto* builtin = std::get_if<const Builtin*>(&symbol))
        return moCallOf(**builtin, moParseArguments(use));

    const Procedure& procedure = *std::get<const Procedure*>(symbol);
    const bool isOwnResult = &procedure == moProcedure && procedure.moResult && !moReader.mbSees(L"(");
    if (isOwnResult && (use == Use::kValue || mbChainGoesOn()))
        return {Variable{.mbGlobal = false, .mlSlot = procedure.moParameters.size()}, *procedure.moResult};
    return moCallOf(procedure, moParseArguments(use));
}

Symbol ExpressionParser::moResolveName()
{
    if (moReader.moPeek().mlKind != Token::kWord)
        moReader.mvFail(L"Expected: expression");

    std::wstring name = moReader.moTake().moText;
    const Symbol* symbol = moScope.moFind(name);
    if (!symbol)
        symbol = moFindTyped(goTypedName(name));

    const auto qualifies = [&] {
        return std::holds_alternative<Qualifier>(*symbol) ||
               (moReader.mbSees(L".") && std::holds_alternative<const Builtin*>(*symbol));
    };
    while (symbol && qualifies())
    {
        moReader.mvExpect(L".");
        name += L"." + moReader.moExpectWord();
        symbol = moScope.moFind(name);
    }
    if (!symbol && gbIsUnsupportedName(goTypedName(name).moName))
        gvRefuseUnsupported(moReader, name);
    if (!symbol)
        moReader.mvFail(L"Not defined: " + name);
    return *symbol;
}

Expression ExpressionParser::moParseMember(Expression owner, Use use)
{
    if (!owner.moType.mbMayBeObject())
        moReader.mvFail(L"Invalid qualifier");
    moReader.mvExpect(L".");
    Member member{moReader.moExpectWord()};
    return {std::move(member), {}, goWithOwner(std::move(owner), moParseArguments(use))};
}

Expression ExpressionParser::moParseElement(Expression owner)
{
    if (!owner.moType.mbIsArray() && !owner.moType.mbMayBeObject())
        moReader.mvFail(L"Expected array");
    const Type type = owner.moType.moElement();
    return {Element{}, type, goWithOwner(std::move(owner), moParseArguments(Use::kValue))};
}

/// A name that ends in a type-declaration character is the name without it, which must be of that type.
const Symbol* ExpressionParser::moFindTyped(const TypedName& name)
{
    const Symbol* symbol = moScope.moFind(name.moName);
    // A name of the library that the interpreter lacks is taken for a new variable only where it is assigned to.
    const bool isCall = moReader.mbSees(L"(") || (gbIsUnsupportedName(name.moName) && !moReader.mbSees(L"="));
    if (!symbol && moScope.mbDeclaresOnUse && !gbIsReserved(name.moName) && !isCall)
    {
        moScope.mbAdd(name.moName, moScope.moNewVariable({name.moKind.value_or(VT_VARIANT)}));
        symbol = moScope.moFind(name.moName);
    }
    if (symbol && name.moKind && !gbHasKind(*symbol, *name.moKind))
        moReader.mvFail(L"Type-declaration character does not match declared data type");
    return symbol;
}

/// In a bare call, `a.b(1).c` goes on after `b`, whereas in `a.b (1), .c` the arguments of `b` begin.
bool ExpressionParser::mbChainGoesOn() const
{
    const size_t ahead = moReader.mbSees(L"(") ? moReader.mlSkipParentheses(0) : 0;
    return !moReader.moPeek(ahead).mbAfterBlank && (moReader.mbSees(L".", ahead) || moReader.mbSees(L"(", ahead));
}

Expressions ExpressionParser::moParseArguments(Use use)
{
    if (use == Use::kBareCall && !mbChainGoesOn())
        return moReader.mbAtEndOfStatement() ? Expressions() : moParseArgumentList();
    if (!moReader.mbTake(L"(") || moReader.mbTake(L")"))
        return {};
    Expressions arguments = moParseArgumentList();
    moReader.mvExpect(L")");
    return arguments;
}

Expressions ExpressionParser::moParseArgumentList()
{
    Expressions arguments;
    do
    {
        if (moReader.moPeek().mlKind == Token::kWord && moReader.mbSees(L": =", 1))
            gvRefuseUnsupported(moReader, L"named arguments (" + moReader.moPeek().moText + L":=)");
        arguments.push_back(moReader.mbSees(L",") ? goLiteral(goMissing()) : moParse());
    } while (moReader.mbTake(L","));
    return arguments;
}

Expression ExpressionParser::moCallOf(const Procedure& procedure, Expressions arguments) const
{
    const bool takesRest = !procedure.moParameters.empty() && procedure.moParameters.back().mbParamArray;
    if (arguments.size() > procedure.moParameters.size() && !takesRest)
        moReader.mvFail(L"Wrong number of arguments: " + procedure.moName);
    for (size_t index = 0; index < procedure.moParameters.size() - (takesRest ? 1 : 0); ++index)
    {
        const Parameter& parameter = procedure.moParameters[index];
        const bool isOmitted = gbIsOmitted(arguments, index);
        if (isOmitted && !parameter.moDefault)
            moReader.mvFail(L"Argument not optional: " + parameter.moName);
        if (!isOmitted && !gbFitsParameter(arguments[index], parameter))
            moReader.mvFail(L"ByRef argument type mismatch: " + parameter.moName);
    }
    return {ProcedureCall{&procedure}, procedure.moResult.value_or(Type{VT_VOID}), std::move(arguments)};
}

Expression ExpressionParser::moCallOf(const Builtin& builtin, Expressions arguments) const
{
    if (arguments.size() > builtin.mlMostArguments)
        moReader.mvFail(std::wstring(L"Wrong number of arguments: ") + builtin.moName);
    for (size_t index = 0; index < builtin.mlRequiredArguments; ++index)
    {
        if (gbIsOmitted(arguments, index))
            moReader.mvFail(std::wstring(L"Argument not optional: ") + builtin.moName);
    }
    if (builtin.moName == std::wstring_view(L"Len") && arguments.size() == 1)
    {
        if (const long size = glStorageSize(arguments.front()); size > 0)
            return goLiteral(size);
    }
    return {Computation{builtin.moFunction}, {builtin.mlResult}, std::move(arguments)};
}
Expression ExpressionParser::moCallBuiltin(const std::wstring& name, Expressions arguments) const
{
    const Symbol* symbol = moScope.moFind(name);
    const Builtin* const* builtin = symbol ? std::get_if<const Builtin*>(symbol) : nullptr;
    if (!builtin)
        moReader.mvFail(L"Not defined: " + name);
    return moCallOf(**builtin, std::move(arguments));
}
} // namespace vba
