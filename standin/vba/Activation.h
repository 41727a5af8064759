#pragma once

#include "standin/vba/Program.h"
#include "standin/vba/Runtime.h"

namespace vba
{
/// Runs a procedure; the result is a Function's.
Value goCallProcedure(Runtime& runtime, const Procedure& procedure, const Operands& arguments);

/// One running call of a procedure: its variables, its position and its error handling.
class Activation
{
public:
    Activation(Runtime& runtime, const Procedure& procedure, const Operands& arguments);

    Value moRun();

private:
    void mvHandle(RuntimeError error, size_t position);
    void mvGoTo(Label label) { mlNext = moProcedure.moLabelPositions[label]; }

    void mvExecute(const Assignment& assignment);
    void mvExecute(const Evaluation& evaluation);
    void mvExecute(const Jump& jump);
    void mvExecute(const OnError& onError);
    void mvExecute(const Resume& resume);
    void mvExecute(const GoSub& goSub);
    void mvExecute(const Return& back);

    Value moValueOf(const Expression& expression) { return moEvaluate(expression).moValue(); }
    Operands moEvaluateFrom(const Expressions& expressions, size_t first);
    Operand moEvaluate(const Expression& expression);
    Operand moEvaluate(const Literal& literal, const Expressions& operands);
    Operand moEvaluate(const Variable& variable, const Expressions& operands);
    Operand moEvaluate(const Element& element, const Expressions& operands);
    Operand moEvaluate(const Member& member, const Expressions& operands);
    Operand moEvaluate(const ProcedureCall& call, const Expressions& operands);
    Operand moEvaluate(const Computation& computation, const Expressions& operands);

    Runtime& moRuntime;
    const Procedure& moProcedure;
    std::vector<Place> moVariables;
    size_t mlNext = 0;
    OnError moOnError;
    /// The statement whose error the handler is dealing with.
    std::optional<size_t> moFailed;
    /// Where each GoSub that has not returned yet goes on.
    std::vector<size_t> moReturns;
};
} // namespace vba
