#include "standin/vba/Activation.h"

#include "platform/win/ScopeGuard.h"
#include "standin/vba/DeclaredFunction.h"
#include "standin/vba/Dispatch.h"

namespace vba
{
namespace
{
constexpr int kDeepestCall = 200;
constexpr size_t kDeepestGoSub = 10000;

bool gbCanStandFor(const Type& variable, const Type& parameter)
{
    return parameter.mbIsVariant() ||
           (variable.mlKind == parameter.mlKind && variable.moInterface == parameter.moInterface);
}

Place goBindParameter(const Parameter& parameter, const Operand& argument)
{
    const std::optional<Place>& given = argument.moPlace();
    if (!parameter.mbByValue && given && gbCanStandFor(given->moType(), parameter.moType))
        return *given;

    Place copy = Place::mzNewVariable(parameter.moType);
    copy.mvWrite(argument.moValue());
    return copy;
}

Place goElementOf(const Operand& array, const Operands& indexes)
{
    const IID elementInterface = array.moPlace() ? array.moPlace()->moType().moInterface : IID_IDispatch;
    Indexes position;
    for (const Operand& index : indexes)
        position.push_back(glAsLong(index.moValue()));
    return Place::mzElement(array.moPeek(), position, elementInterface);
}

/// The arguments from the ParamArray's position on, as an array that counts from 0.
Operand goRestOf(const Operands& arguments, size_t first)
{
    Values rest;
    for (size_t index = first; index < arguments.size(); ++index)
        rest.push_back(arguments[index].moValue());
    return Operand(goArrayOf(rest));
}

/// A Let to a variable that is declared as an object goes to that object's default member.
void gvStore(const Place& place, Assignment::Kind kind, const Value& value)
{
    if (kind == Assignment::kLet && place.moType().mbIsObject())
        gvPutMember(place.moRead(), kDefaultMember, {}, value);
    else
        place.mvWrite(value);
}
} // namespace

Value goCallProcedure(Runtime& runtime, const Procedure& procedure, const Operands& arguments)
{
    if (procedure.moEntryPoint)
        return goCallDeclared(procedure, arguments);

    const ScopeGuard leave([&] { --runtime.mlCallDepth; });
    if (++runtime.mlCallDepth > kDeepestCall)
        gvRaise(kOutOfStack);
    return Activation(runtime, procedure, arguments).moRun();
}

Activation::Activation(Runtime& runtime, const Procedure& procedure, const Operands& arguments)
    : moRuntime(runtime), moProcedure(procedure)
{
    for (const Parameter& parameter : procedure.moParameters)
    {
        const size_t index = moVariables.size();
        if (parameter.mbParamArray)
        {
            moVariables.push_back(goBindParameter(parameter, goRestOf(arguments, index)));
            continue;
        }
        const bool isGiven = index < arguments.size() && !gbIsMissing(arguments[index].moPeek());
        if (!isGiven && !parameter.moDefault)
            gvRaise(kArgumentNotOptional);
        moVariables.push_back(goBindParameter(parameter, isGiven ? arguments[index] : Operand(*parameter.moDefault)));
    }
    while (moVariables.size() < procedure.moVariables.size())
        moVariables.push_back(Place::mzNewVariable(procedure.moVariables[moVariables.size()]));
}

Value Activation::moRun()
{
    while (mlNext < moProcedure.moStatements.size())
    {
        const size_t position = mlNext++;
        try
        {
            std::visit([this](const auto& action) { mvExecute(action); }, moProcedure.moStatements[position].moAction);
        }
        catch (...)
        {
            mvHandle(goCaughtError(), position);
        }
    }
    if (moFailed)
        moRuntime.moError = {};
    return moProcedure.moResult ? moVariables[moProcedure.moParameters.size()].moRead() : Value();
}

void Activation::mvHandle(RuntimeError error, size_t position)
{
    if (error.mlLine == 0)
        error.mlLine = moProcedure.moStatements[position].mlLine;
    moRuntime.moError = error;

    // An error inside a handler is the caller's, whatever On Error the handler has said since.
    if (moFailed || (!moOnError.moHandler && !moOnError.mbResumeNext))
        throw RuntimeError(std::move(error));
    if (moOnError.moHandler)
    {
        moFailed = position;
        mvGoTo(*moOnError.moHandler);
    }
}

void Activation::mvExecute(const Assignment& assignment)
{
    Value value = moValueOf(assignment.moValue);
    if (assignment.mlKind == Assignment::kLet)
        value = goPlain(value);
    else if (assignment.mlKind == Assignment::kSet && !gbIsObject(value))
        gvRaise(kObjectRequired);

    const Expression& target = assignment.moTarget;
    if (assignment.mlKind == Assignment::kErase)
        return moEvaluate(target).moPlace()->mvErase();
    if (target.mbIs<Variable>())
        return gvStore(*moEvaluate(target).moPlace(), assignment.mlKind, value);

    const Operand owner = moEvaluate(target.moOperands.front());
    const Operands arguments = moEvaluateFrom(target.moOperands, 1);
    if (const auto* member = std::get_if<Member>(&target.moForm))
        gvPutMember(owner.moValue(), member->moName, arguments, value);
    else if (gbIsObject(owner.moPeek()))
        gvPutMember(owner.moValue(), kDefaultMember, arguments, value);
    else
        gvStore(goElementOf(owner, arguments), assignment.mlKind, value);
}

void Activation::mvExecute(const Evaluation& evaluation)
{
    moEvaluate(evaluation.moCall);
}

void Activation::mvExecute(const Jump& jump)
{
    if (!jump.moCondition || gbIsTrue(moValueOf(*jump.moCondition)) == jump.mbTakenWhen)
        mvGoTo(jump.mlTarget);
}

void Activation::mvExecute(const OnError& onError)
{
    moOnError = onError;
    moRuntime.moError = {};
}

void Activation::mvExecute(const Resume& resume)
{
    if (!moFailed)
        gvRaise(kResumeWithoutError);
    if (resume.moTarget)
        mvGoTo(*resume.moTarget);
    else
        mlNext = *moFailed + (resume.mbNext ? 1 : 0);
    moFailed.reset();
    moRuntime.moError = {};
}

void Activation::mvExecute(const GoSub& goSub)
{
    if (moReturns.size() >= kDeepestGoSub)
        gvRaise(kOutOfStack);
    moReturns.push_back(mlNext);
    mvGoTo(goSub.mlTarget);
}

void Activation::mvExecute(const Return&)
{
    if (moReturns.empty())
        gvRaise(kReturnWithoutGoSub);
    mlNext = moReturns.back();
    moReturns.pop_back();
}

Operands Activation::moEvaluateFrom(const Expressions& expressions, size_t first)
{
    Operands operands;
    operands.reserve(expressions.size());
    for (size_t index = first; index < expressions.size(); ++index)
        operands.push_back(moEvaluate(expressions[index]));
    return operands;
}

Operand Activation::moEvaluate(const Expression& expression)
{
    return std::visit([&](const auto& form) { return moEvaluate(form, expression.moOperands); }, expression.moForm);
}

Operand Activation::moEvaluate(const Literal& literal, const Expressions&)
{
    return Operand(literal.moValue);
}

Operand Activation::moEvaluate(const Variable& variable, const Expressions&)
{
    return Operand((variable.mbGlobal ? moRuntime.moGlobals : moVariables)[variable.mlSlot]);
}

Operand Activation::moEvaluate(const Element&, const Expressions& operands)
{
    const Operand owner = moEvaluate(operands.front());
    const Operands arguments = moEvaluateFrom(operands, 1);
    if (gbIsObject(owner.moPeek()))
        return Operand(goGetMember(owner.moValue(), kDefaultMember, arguments));

    // An array that no variable holds ends with this expression, so only its element's value can be handed on.
    const Place element = goElementOf(owner, arguments);
    return owner.moPlace() ? Operand(element) : Operand(element.moRead());
}

Operand Activation::moEvaluate(const Member& member, const Expressions& operands)
{
    const Value owner = moValueOf(operands.front());
    return Operand(goGetMember(owner, member.moName, moEvaluateFrom(operands, 1)));
}

Operand Activation::moEvaluate(const ProcedureCall& call, const Expressions& operands)
{
    return Operand(goCallProcedure(moRuntime, *call.moProcedure, moEvaluateFrom(operands, 0)));
}

Operand Activation::moEvaluate(const Computation& computation, const Expressions& operands)
{
    Values arguments;
    arguments.reserve(operands.size());
    for (const Expression& operand : operands)
        arguments.push_back(moValueOf(operand));
    return Operand(computation.moFunction(Call(moRuntime, std::move(arguments))));
}
} // namespace vba
