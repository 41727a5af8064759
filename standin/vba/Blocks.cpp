/*
 * Turns the block statements of a procedure body into a flat run of assignments and jumps. A
 * parser here reads a header, emits its test as a Jump to a label made beforehand, hands the
 * nested statements to mvParseBlock and places the label once the position is known. Loop limits,
 * Select subjects and With objects are stored in hidden variables by moKeep, so that they are
 * evaluated once. The parsers share the token reader, the stack of exits and the procedure being
 * built, and the order in which they emit is the order in which the statements run.
 */
#include "standin/vba/BodyParser.h"
#include "standin/vba/Dispatch.h"
#include "standin/vba/Runtime.h"

#include <algorithm>

namespace vba
{
namespace
{
/// (counter, limit, step)
Value goIsPastLimit(const Call& call)
{
    const double counter = gdAsDouble(call[0]);
    // The sign of the step picks the direction: with limit 1 and step -1 the loop ends when the
    // counter reaches 0. A step of 0 counts as upward, so 1 To 3 Step 0 never gets past its limit.
    return gdAsDouble(call[2]) < 0 ? counter < gdAsDouble(call[1]) : counter > gdAsDouble(call[1]);
}

/// The items of an array or collection, as an array that counts from 0.
Value goCollectItems(const Call& call)
{
    return goArrayOf(gbIsObject(call[0]) ? goEnumerate(call[0]) : goItemsOf(call[0]));
}

/// (items, index). There are no items when collecting them failed under On Error Resume Next.
Value goIsPastItems(const Call& call)
{
    // The index counts from 0, so with three elements 0 to 2 go on and 3 ends the loop.
    return !gbIsArray(call[0]) || ULONG(call.mlNumber(1)) >= goBoundsOf(call[0]).cElements;
}

Assignment goAdvance(const Expression& counter, Expression step)
{
    return {Assignment::kLet, counter, goBinaryOperation(L"+", counter, std::move(step))};
}
} // namespace

// Stops in front of the closing phrase without taking it, so the caller can tell which of the
// phrases ended the block and must take it itself.
void BodyParser::mvParseBlock(Phrases ends)
{
    const auto isAtEnd = [&] { return std::ranges::any_of(ends, [&](auto end) { return moReader.mbSees(end); }); };
    for (moReader.mvEndStatement(); !isAtEnd(); moReader.mvEndStatement())
    {
        const Token& first = moReader.moPeek();
        // An End that closes some other block can't match here, so this expectation fails. It asks
        // for the last phrase given, which is why callers put the one that really closes the block
        // last.
        if (moReader.mbSees(L"End"))
            moReader.mvExpect(*std::rbegin(ends));
        // A name with a colon is a label only at the start of a line. After another statement on
        // the same line, it is a call followed by a separator.
        if (first.mbStartsLine && moReader.mbSees(L":", 1) && !gbIsReserved(first.moText))
            mvPlaceNamedLabel();
        else
            mvParseStatement();
    }
}

void BodyParser::mvParseLoopBody(std::wstring_view exitKeyword, std::wstring_view closing, Label end)
{
    // The exit is known only while the body is parsed, so an Exit in a nested loop finds the
    // innermost entry first and one after the loop doesn't find it.
    moExits.push_back({exitKeyword, end});
    mvParseBlock({closing});
    moExits.pop_back();
    moReader.mvExpect(closing);
}

// Returns the label to jump to when the condition is false. The caller must place it where the
// next branch starts.
Label BodyParser::mlParseBranchCondition()
{
    const Label otherwise = mlNewLabel();
    mvEmit(Jump{otherwise, moExpressions.moParse(), false});
    moReader.mvExpect(L"Then");
    return otherwise;
}

void BodyParser::mvParseIf()
{
    const Label end = mlNewLabel();
    Label otherwise = mlParseBranchCondition();
    // Anything after Then on the same line makes this the one-line form, which has no End If.
    if (!moReader.mbAtEndOfLine())
        return mvParseOneLineIf(otherwise, end);

    while (true)
    {
        mvParseBlock({L"ElseIf", L"Else", L"End If"});
        // A finished branch skips the ones after it. For If a, ElseIf b, Else, a false a lands on
        // the test of b, and a false b lands on the Else branch.
        mvEmit(Jump{end});
        mvPlace(otherwise);
        if (!moReader.mbTake(L"ElseIf"))
            break;
        otherwise = mlParseBranchCondition();
    }
    if (moReader.mbTake(L"Else"))
        mvParseBlock({L"End If"});
    moReader.mvExpect(L"End If");
    mvPlace(end);
}

void BodyParser::mvParseOneLineIf(Label otherwise, Label end)
{
    mvParseRestOfLine();
    mvEmit(Jump{end});
    mvPlace(otherwise);
    // A nested one-line If gets here first, so an Else belongs to the nearest If.
    if (moReader.mbTake(L"Else"))
        mvParseRestOfLine();
    mvPlace(end);
}

void BodyParser::mvParseRestOfLine()
{
    // Statements joined by colons all belong to the branch: in If a Then b: c, both b and c depend
    // on a.
    do
    {
        if (!moReader.mbAtEndOfStatement())
            mvParseStatement();
    } while (moReader.mbTake(L":"));
}

void BodyParser::mvParseSelect()
{
    const Expression value = moExpressions.moParse();
    const Expression subject = moKeep(value, value.moType);
    moReader.mvEndStatement();

    const Label end = mlNewLabel();
    // Case Else must be ruled out first, because taking Case would accept its first word too.
    while (!moReader.mbSees(L"Case Else") && moReader.mbTake(L"Case"))
    {
        const Label body = mlNewLabel();
        const Label nextCase = mlNewLabel();
        // One true test is enough to enter the body. For Case 1, 5 To 7, the value 6 fails the
        // first test and jumps on the second; 9 falls through to the next Case.
        do
            mvEmit(Jump{body, moParseCaseTest(subject)});
        while (moReader.mbTake(L","));
        mvEmit(Jump{nextCase});

        mvPlace(body);
        mvParseBlock({L"Case", L"End Select"});
        mvEmit(Jump{end});
        mvPlace(nextCase);
    }
    if (moReader.mbTake(L"Case Else"))
        mvParseBlock({L"End Select"});
    moReader.mvExpect(L"End Select");
    mvPlace(end);
}

Expression BodyParser::moParseCaseTest(const Expression& subject)
{
    if (moReader.mbTake(L"Is"))
    {
        const Token& relation = moReader.moTake();
        if (relation.mlKind != Token::kSymbol || glBinaryPrecedence(relation.moText) != kComparison)
            moReader.mvFail(L"Expected: comparison");
        return goBinaryOperation(relation.moText, subject, moExpressions.moParse(), moScope.mbComparesText);
    }

    Expression first = moExpressions.moParse();
    if (!moReader.mbTake(L"To"))
        return goBinaryOperation(L"=", subject, std::move(first), moScope.mbComparesText);
    // A range includes both ends. 5 To 7 becomes subject >= 5 And subject <= 7, so a range written
    // as 7 To 5 matches no number.
    return goBinaryOperation(L"And", goBinaryOperation(L">=", subject, std::move(first), moScope.mbComparesText),
                             goBinaryOperation(L"<=", subject, moExpressions.moParse(), moScope.mbComparesText));
}

void BodyParser::mvParseFor()
{
    const Expression counter = moParseControlVariable();
    moReader.mvExpect(L"=");
    // Start, limit and step are evaluated in this order before the counter is assigned, so For i =
    // 1 To i + 3 still reads the old i in its limit.
    const Expression start = moKeep(moExpressions.moParse(), counter.moType);
    moReader.mvExpect(L"To");
    const Expression limit = moKeep(moExpressions.moParse(), {VT_R8});
    const Expression step = moKeep(moReader.mbTake(L"Step") ? moExpressions.moParse() : goLiteral(short(1)), {});
    mvEmit(Assignment{Assignment::kLet, counter, start});

    const Label top = mlNewLabelHere();
    const Label end = mlNewLabel();
    // The test comes before the first pass, so 5 To 1 runs no body. After 1 To 3 has run through,
    // the counter is left at 4.
    mvEmit(Jump{end, Expression{Computation{&goIsPastLimit}, {}, {counter, limit, step}}});
    mvParseForBody(counter, end);
    mvEmit(goAdvance(counter, step));
    mvEmit(Jump{top});
    mvPlace(end);
}

void BodyParser::mvParseForEach()
{
    const Expression control = moParseControlVariable();
    if (!control.moType.mbMayBeObject())
        moReader.mvFail(L"For Each control variable must be Variant or Object");
    moReader.mvExpect(L"In");
    const Expression items = moKeep({Computation{&goCollectItems}, {}, {moExpressions.moParse()}}, {});
    // The index starts at -1 because the loop advances it before the test; the first pass thus
    // reads element 0.
    const Expression index = moKeep(goLiteral(-1L), {VT_I4});

    const Label top = mlNewLabelHere();
    const Label end = mlNewLabel();
    mvEmit(goAdvance(index, goLiteral(1L)));
    mvEmit(Jump{end, Expression{Computation{&goIsPastItems}, {}, {items, index}}});
    mvEmit(Assignment{Assignment::kEither, control, {Element{}, {}, {items, index}}});
    mvParseForBody(control, end);
    mvEmit(Jump{top});
    mvPlace(end);
}

Expression BodyParser::moParseControlVariable()
{
    Expression control = moExpressions.moParseTarget();
    if (!control.mbIs<Variable>())
        moReader.mvFail(L"Variable required");
    return control;
}

void BodyParser::mvParseForBody(const Expression& control, Label end)
{
    mvParseLoopBody(L"For", L"Next", end);
    // The name after Next is optional, but if given it must be the variable of this loop.
    if (!moReader.mbAtEndOfStatement() &&
        std::get<Variable>(moParseControlVariable().moForm) != std::get<Variable>(control.moForm))
        moReader.mvFail(L"Invalid Next control variable reference");
}

void BodyParser::mvParseDo()
{
    const Label top = mlNewLabelHere();
    const Label end = mlNewLabel();
    const bool isTestedFirst = mbParseLoopCondition(end);
    mvParseLoopBody(L"Do", L"Loop", end);
    // A condition after Loop is read only if there was none after Do. Without either, nothing but
    // a jump out of the body ends the loop.
    if (!isTestedFirst)
        mbParseLoopCondition(end);
    mvEmit(Jump{top});
    mvPlace(end);
}

bool BodyParser::mbParseLoopCondition(Label end)
{
    const bool isUntil = moReader.mbTake(L"Until");
    if (!isUntil && !moReader.mbTake(L"While"))
        return false;
    // The jump is taken when the condition equals isUntil: Until leaves on true, While on false.
    mvEmit(Jump{end, moExpressions.moParse(), isUntil});
    return true;
}

// No exit is registered, so an Exit Do inside belongs to a Do loop around this one.
void BodyParser::mvParseWhile()
{
    const Label top = mlNewLabelHere();
    const Label end = mlNewLabel();
    mvEmit(Jump{end, moExpressions.moParse(), false});
    mvParseBlock({L"Wend"});
    moReader.mvExpect(L"Wend");
    mvEmit(Jump{top});
    mvPlace(end);
}

void BodyParser::mvParseWith()
{
    Expression object = moExpressions.moParse();
    if (!object.moType.mbMayBeObject())
        moReader.mvFail(L"With object must be Object or Variant");
    // The object is evaluated once, even if the block changes the variable it came from. Nested
    // blocks push theirs on top, and the pop below brings the outer one back.
    moExpressions.moWithObjects.push_back(moKeep(std::move(object), {}));
    mvParseBlock({L"End With"});
    moReader.mvExpect(L"End With");
    moExpressions.moWithObjects.pop_back();
}
} // namespace vba
