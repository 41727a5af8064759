#include "standin/vba/BodyParser.h"

#include "platform/win/Text.h"
#include "standin/vba/FileStatements.h"
#include "standin/vba/Runtime.h"

#include <algorithm>
#include <utility>

namespace vba
{
namespace
{
constexpr size_t kUnplaced = SIZE_MAX;

/// (array, lower bound, upper bound, preserve)
Value goResized(const Call& call)
{
    const SAFEARRAYBOUND bounds = goBounds(call.mlNumber(1), call.mlNumber(2));
    const bool isArray = gbIsArray(call[0]);
    const Value resized = goNewArray(isArray ? call[0].vt & VT_TYPEMASK : VT_VARIANT, bounds);
    if (!gbIsTrue(call[3]) || (isArray && !call[0].parray))
        return resized;

    if (goBoundsOf(call[0]).lLbound != bounds.lLbound)
        gvRaise(kSubscriptOutOfRange);
    const Values items = goItemsOf(call[0]);
    for (size_t offset = 0; offset < std::min<size_t>(items.size(), bounds.cElements); ++offset)
        Place::mzElement(resized, bounds.lLbound + long(offset)).mvWrite(items[offset]);
    return resized;
}
} // namespace

BodyParser::BodyParser(TokenReader& reader, const Scope& module, Procedure& procedure)
    : moReader(reader), moProcedure(procedure), moScope(module, procedure.moVariables)
{
    moExpressions.moProcedure = &procedure;
}

void BodyParser::mvParse()
{
    for (const Parameter& parameter : moProcedure.moParameters)
        moDeclarations.mvDeclare(parameter.moName, moScope.moNewVariable(parameter.moType));
    if (moProcedure.moResult)
    {
        moScope.moNewVariable(*moProcedure.moResult);
        moDeclarations.mvDeclare(moProcedure.moName, &moProcedure);
    }

    const Label end = mlNewLabel();
    moExits.push_back({moProcedure.moResult ? L"Function" : L"Sub", end});
    mvParseBlock({goEndOf(moProcedure)});
    mvPlace(end);
    mvCheckLabels();
}

void BodyParser::mvParseStatement()
{
    using Parse = void (*)(BodyParser&);
    static constexpr std::pair<std::wstring_view, Parse> kStatements[] = {
        {L"Dim", [](BodyParser& self) { self.moDeclarations.mvParseVariables(); }},
        {L"Const", [](BodyParser& self) { self.moDeclarations.mvParseConstants(); }},
        {L"ReDim", [](BodyParser& self) { self.mvParseReDim(); }},
        {L"Set", [](BodyParser& self) { self.mvParseAssignment(Assignment::kSet); }},
        {L"Call", [](BodyParser& self) { self.mvEmit(Evaluation{self.moExpressions.moParseExplicitCall()}); }},
        {L"If", [](BodyParser& self) { self.mvParseIf(); }},
        {L"Select Case", [](BodyParser& self) { self.mvParseSelect(); }},
        {L"For Each", [](BodyParser& self) { self.mvParseForEach(); }},
        {L"For", [](BodyParser& self) { self.mvParseFor(); }},
        {L"Do", [](BodyParser& self) { self.mvParseDo(); }},
        {L"While", [](BodyParser& self) { self.mvParseWhile(); }},
        {L"With", [](BodyParser& self) { self.mvParseWith(); }},
        {L"Exit", [](BodyParser& self) { self.mvParseExit(); }},
        {L"GoTo", [](BodyParser& self) { self.mvEmit(Jump{self.mlNamedLabel()}); }},
        {L"On Error", [](BodyParser& self) { self.mvParseOnError(); }},
        {L"Resume", [](BodyParser& self) { self.mvParseResume(); }},
        {L"Open", [](BodyParser& self) { self.mvParseOpen(); }},
        {L"Print #", [](BodyParser& self) { self.mvParsePrint(); }},
        {L"Close", [](BodyParser& self) { self.mvParseClose(); }},
    };
    for (const auto& [keyword, parse] : kStatements)
    {
        if (moReader.mbTake(keyword))
            return parse(*this);
    }

    if (gbIsReserved(moReader.moPeek().moText))
        moReader.mvFail(L"Unexpected: " + moReader.moPeek().moText);
    if (mbSeesAssignment())
        mvParseAssignment(Assignment::kLet);
    else
        mvEmit(Evaluation{moExpressions.moParseBareCall()});
}

bool BodyParser::mbSeesAssignment() const
{
    size_t ahead = moReader.mbSees(L".") ? 2 : 1;
    while (true)
    {
        if (moReader.mbSees(L"(", ahead))
            ahead = moReader.mlSkipParentheses(ahead);
        else if (moReader.mbSees(L".", ahead) && !moReader.moPeek(ahead).mbAfterBlank)
            ahead += 2;
        else
            return moReader.mbSees(L"=", ahead);
    }
}

void BodyParser::mvParseAssignment(Assignment::Kind kind)
{
    Expression target = moExpressions.moParseTarget();
    moReader.mvExpect(L"=");
    Expression value = moExpressions.moParse();
    if (kind == Assignment::kSet && (!target.moType.mbMayBeObject() || !value.moType.mbMayBeObject()))
        moReader.mvFail(L"Object required");
    if (target.moType.moFixedBounds)
        moReader.mvFail(L"Can't assign to array");
    mvEmit(Assignment{kind, std::move(target), std::move(value)});
}

void BodyParser::mvParseReDim()
{
    const bool preserve = moReader.mbTake(L"Preserve");
    const Expression* array = std::get_if<Expression>(moScope.moFind(moReader.moExpectName()));
    if (!array || !array->mbIs<Variable>() || !(array->moType.mbIsArray() || array->moType.mbIsVariant()))
        moReader.mvFail(L"Expected array");
    if (array->moType.moFixedBounds)
        moReader.mvFail(L"Array already dimensioned");

    moReader.mvExpect(L"(");
    Expression lower = goLiteral(0L);
    Expression upper = moExpressions.moParse();
    if (moReader.mbTake(L"To"))
        lower = std::exchange(upper, moExpressions.moParse());
    moReader.mvExpect(L")");
    mvEmit(
        Assignment{Assignment::kLet,
                   *array,
                   {Computation{&goResized}, {}, {*array, std::move(lower), std::move(upper), goLiteral(preserve)}}});
}

void BodyParser::mvParseExit()
{
    for (const Exit& exit : std::vector(moExits.rbegin(), moExits.rend()))
    {
        if (moReader.mbTake(exit.moKeyword))
            return mvEmit(Jump{exit.mlEnd});
    }
    moReader.mvFail(L"Exit " + moReader.moPeek().moText + L" is not allowed here");
}

void BodyParser::mvParseOnError()
{
    if (moReader.mbTake(L"Resume Next"))
        return mvEmit(OnError{.mbResumeNext = true});

    moReader.mvExpect(L"GoTo");
    const Value& target = moReader.moPeek().moValue;
    if (target.vt != VT_I2 || target.iVal != 0)
        return mvEmit(OnError{.moHandler = mlNamedLabel()});
    moReader.moTake();
    mvEmit(OnError{});
}

void BodyParser::mvParseResume()
{
    Resume resume{.mbNext = moReader.mbTake(L"Next")};
    if (!resume.mbNext && !moReader.mbAtEndOfStatement())
        resume.moTarget = mlNamedLabel();
    mvEmit(resume);
}

void BodyParser::mvParseOpen()
{
    Expression path = moExpressions.moParse();
    const bool append = moReader.mbTake(L"For Append");
    if (!append)
        moReader.mvExpect(L"For Output");
    moReader.mvExpect(L"As");
    mvEmitCall(&goOpenFile, {std::move(path), goLiteral(append), moParseFileNumber()});
}

void BodyParser::mvParsePrint()
{
    Expressions arguments{moExpressions.moParse()};
    moReader.mvExpect(L",");
    bool endsLine = true;
    for (bool more = true; more && !moReader.mbAtEndOfStatement();)
    {
        arguments.push_back(moExpressions.moParse());
        more = moReader.mbTake(L";");
        endsLine = !more;
    }
    if (endsLine)
        arguments.push_back(goLiteral(goTextVariant(L"\r\n")));
    mvEmitCall(&goPrintToFile, std::move(arguments));
}

void BodyParser::mvParseClose()
{
    Expressions numbers;
    for (bool more = !moReader.mbAtEndOfStatement(); more; more = moReader.mbTake(L","))
        numbers.push_back(moParseFileNumber());
    mvEmitCall(&goCloseFiles, std::move(numbers));
}

Expression BodyParser::moParseFileNumber()
{
    moReader.mbTake(L"#");
    return moExpressions.moParse();
}

void BodyParser::mvEmit(Action action)
{
    moProcedure.moStatements.push_back({std::move(action), moReader.mlLine()});
}

void BodyParser::mvEmitCall(Function function, Expressions arguments)
{
    mvEmit(Evaluation{{Computation{function}, {}, std::move(arguments)}});
}

Expression BodyParser::moKeep(Expression value, const Type& type)
{
    Expression variable = moScope.moNewVariable(type);
    mvEmit(Assignment{Assignment::kEither, variable, std::move(value)});
    return variable;
}

Label BodyParser::mlNewLabel()
{
    moProcedure.moLabelPositions.push_back(kUnplaced);
    return moProcedure.moLabelPositions.size() - 1;
}

Label BodyParser::mlNewLabelHere()
{
    const Label label = mlNewLabel();
    mvPlace(label);
    return label;
}

Label BodyParser::mlNamedLabel()
{
    const auto [entry, isNew] = moNamedLabels.try_emplace(goToLower(moReader.moExpectName()));
    if (isNew)
        entry->second = mlNewLabel();
    return entry->second;
}

void BodyParser::mvPlace(Label label)
{
    moProcedure.moLabelPositions[label] = moProcedure.moStatements.size();
}

void BodyParser::mvPlaceNamedLabel()
{
    const Label label = mlNamedLabel();
    if (moProcedure.moLabelPositions[label] != kUnplaced)
        moReader.mvFail(L"Duplicate label");
    mvPlace(label);
}

void BodyParser::mvCheckLabels() const
{
    for (const auto& [name, label] : moNamedLabels)
    {
        if (moProcedure.moLabelPositions[label] == kUnplaced)
            moReader.mvFail(L"Label not defined: " + name);
    }
}
} // namespace vba
