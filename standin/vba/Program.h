#pragma once

// A compiled module. Names are resolved, and the blocks of a procedure have become one flat list with jumps, so that
// GoTo, On Error and Resume can go on at any statement.

#include "standin/vba/Value.h"

#include <deque>
#include <variant>

namespace vba
{
class Call;
struct Procedure;

/// An operator, a built-in function, or the work of a statement such as Print.
using Function = Value (*)(const Call&);

struct Literal
{
    Value moValue;
};

struct Variable
{
    bool mbGlobal;
    size_t mlSlot;

    bool operator==(const Variable&) const = default;
};

/// `operand0(operand1, ...)`: an array's element or an object's default member.
struct Element
{
};

/// `operand0.Name(operand1, ...)`
struct Member
{
    std::wstring moName;
};

struct ProcedureCall
{
    const Procedure* moProcedure;
};

struct Computation
{
    Function moFunction;
    bool mbAllowedInConstant = false;
};

struct Expression
{
    std::variant<Literal, Variable, Element, Member, ProcedureCall, Computation> moForm;
    Type moType = {};
    std::vector<Expression> moOperands = {};

    template <class Form>
    bool mbIs() const
    {
        return std::holds_alternative<Form>(moForm);
    }
};

using Expressions = std::vector<Expression>;

/// An index into its procedure's `moLabelPositions`.
using Label = size_t;

struct Assignment
{
    enum Kind
    {
        kLet,
        kSet,
        kEither, ///< objects as by Set, all else as by Let
        kErase,  ///< the target's first value, whatever the value says
    };

    Kind mlKind;
    Expression moTarget;
    Expression moValue;
};

struct Evaluation
{
    Expression moCall;
};

struct Jump
{
    Label mlTarget;
    std::optional<Expression> moCondition = {};
    bool mbTakenWhen = true;
};

struct OnError
{
    std::optional<Label> moHandler = {};
    bool mbResumeNext = false;
};

/// Goes on at the label, or else with the statement that failed or the one after it.
struct Resume
{
    std::optional<Label> moTarget = {};
    bool mbNext = false;
};

/// Goes to the label, and comes back after this statement at the next `Return`.
struct GoSub
{
    Label mlTarget;
};

struct Return
{
};

using Action = std::variant<Assignment, Evaluation, Jump, OnError, Resume, GoSub, Return>;

struct Statement
{
    Action moAction;
    int mlLine;
};

struct Parameter
{
    std::wstring moName;
    Type moType = {};
    bool mbByValue = false;
    std::optional<Value> moDefault = {}; ///< present for an optional parameter
    bool mbParamArray = false;           ///< takes the remaining arguments as an array of Variants
};

/// Where the code of a `Declare` lies.
struct EntryPoint
{
    std::wstring moLibrary;
    std::wstring moName;
};

struct Procedure
{
    std::wstring moName;
    std::vector<Parameter> moParameters;
    std::optional<Type> moResult; ///< present for a Function
    std::optional<EntryPoint> moEntryPoint;

    std::vector<Type> moVariables; ///< the parameters, then a Function's result, then the locals
    std::vector<Statement> moStatements;
    std::vector<size_t> moLabelPositions;
};

struct Program
{
    std::vector<Type> moGlobals;
    bool mbComparesText = false; ///< Option Compare Text, which the text functions follow too
    long mlArrayBase = 0;        ///< Option Base, which the Array function follows too
    std::deque<Procedure> moProcedures;
};

inline Expression goLiteral(const Value& value)
{
    const bool isTyped = value.vt != VT_EMPTY && value.vt != VT_NULL && value.vt != VT_ERROR;
    return {Literal{value}, isTyped ? Type{value.vt} : Type{}};
}
} // namespace vba
