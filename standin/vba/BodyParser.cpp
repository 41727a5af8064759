/*
 * Compiles the body of one procedure into a flat list of statements, and holds the functions that
 * ReDim, the Mid statement, LSet and RSet call at run time. mvParse declares the parameters and
 * the result, parses the body as one block and finally checks the labels. A statement is chosen by
 * keyword from a table, or else taken as a Mid assignment, a plain assignment or a call. Output
 * goes through mvEmit into moProcedure, where a label is an index into a table of statement
 * positions that may be filled in after a jump to it has been emitted.
 */
#include "standin/vba/BodyParser.h"

#include "platform/win/Text.h"
#include "standin/vba/FileStatements.h"
#include "standin/vba/Runtime.h"
#include "standin/vba/Unsupported.h"

#include <algorithm>
#include <climits>
#include <iterator>
#include <utility>

namespace vba
{
namespace
{
// The position of a label that was mentioned but not yet placed. The checks for duplicate and
// undefined labels depend on it differing from any real statement index.
constexpr size_t kUnplaced = SIZE_MAX;

/// (array, element kind or VT_EMPTY for that of the array, preserve, lower bound, upper bound, ...)
Value goResized(const Call& call)
{
    Bounds bounds;
    // The bounds come in pairs from the fourth argument on: ReDim a(1 To 3, 5) with an array base
    // of 0 passes 1, 3, 0, 5.
    for (size_t index = 3; index + 1 < call.moArguments.size(); index += 2)
        bounds.push_back(goBounds(call.mlNumber(index), call.mlNumber(index + 1)));
    // A dynamic array that was never given dimensions has a null parray, and then there is nothing
    // to preserve.
    const bool hasItems = gbIsArray(call[0]) && call[0].parray;
    VARTYPE kind = VARTYPE(call.mlNumber(1));
    // Without a stated kind the array keeps its own. A Variant that holds no array yet gets one of
    // Variants.
    if (kind == VT_EMPTY)
        kind = gbIsArray(call[0]) ? call[0].vt & VT_TYPEMASK : VT_VARIANT;
    const Value resized = goNewArray(kind, bounds);
    if (!gbIsTrue(call[2]) || !hasItems)
        return resized;

    // Only the upper bound of the last dimension may change.
    const Bounds old = goAllBoundsOf(call[0]);
    if (old.size() != bounds.size() || old.back().lLbound != bounds.back().lLbound)
        gvRaise(kSubscriptOutOfRange);
    for (size_t dimension = 0; dimension + 1 < old.size(); ++dimension)
    {
        if (old[dimension].lLbound != bounds[dimension].lLbound ||
            old[dimension].cElements != bounds[dimension].cElements)
            gvRaise(kSubscriptOutOfRange);
    }
    // The first index past the new last dimension, computed in 64 bits so that the sum can't
    // overflow. Going from 1 To 5 to 1 To 3 gives 1 + 3 = 4, so elements 1 to 3 are copied and 4
    // and 5 are dropped.
    const LONGLONG end = bounds.back().lLbound + LONGLONG(bounds.back().cElements);
    // Walks the old indexes, not the new ones, so elements added by growing keep the initial value
    // that goNewArray gave them.
    for (const Indexes& indexes : goAllIndexes(old))
    {
        if (indexes.back() < end)
            Place::mzElement(resized, indexes).mvWrite(Place::mzElement(call[0], indexes).moRead());
    }
    return resized;
}

/// (text, start, length, replacement): as many characters as fit, and the text keeps its length.
Value goMidReplaced(const Call& call)
{
    std::wstring text = call.moText(0);
    const long start = call.mlNumber(1);
    // The start counts from 1 and must lie on an existing character, so an empty text raises the
    // error for any start.
    if (start < 1 || size_t(start) > text.size())
        gvRaise(kInvalidCall);
    const std::wstring replacement = call.moText(3);
    const long length = call.mlNumber(2, LONG_MAX);
    // This must come before the conversion to size_t below, where a negative length would turn
    // into a huge one.
    if (length < 0)
        gvRaise(kInvalidCall);
    // With text abcdef, start 3, no length and replacement XYZ12, the limits are LONG_MAX, 5 and 6
    // - 2 = 4. Four characters are replaced, giving abXYZ1.
    const size_t count = std::min({size_t(length), replacement.size(), text.size() - size_t(start - 1)});
    text.replace(size_t(start - 1), count, replacement.substr(0, count));
    return goTextVariant(text);
}

/// (text, value): the value in the text's length, at its left or its right.
template <bool AtLeft>
Value goAligned(const Call& call)
{
    // The width is the length of the text that the target holds now, so an empty target stays
    // empty. For width 5, the value xy gets three blanks after it with LSet and before it with
    // RSet; a longer value loses its right end in both.
    const size_t width = call.moText(0).size();
    const std::wstring value = call.moText(1).substr(0, width);
    const std::wstring blanks(width - value.size(), L' ');
    return goTextVariant(AtLeft ? value + blanks : blanks + value);
}
} // namespace

BodyParser::BodyParser(TokenReader& reader, Scope& module, Procedure& procedure)
    : moReader(reader), moProcedure(procedure), moModule(module), moScope(module, procedure.moVariables)
{
    moExpressions.moProcedure = &procedure;
}

void BodyParser::mvParse()
{
    // The parameters get their variables before anything else, in declared order, and the result
    // gets the next one.
    for (const Parameter& parameter : moProcedure.moParameters)
        moDeclarations.mvDeclare(parameter.moName, moScope.moNewVariable(parameter.moType));
    if (moProcedure.moResult)
    {
        moScope.moNewVariable(*moProcedure.moResult);
        // The name is bound to the procedure and not to the result variable, because inside a
        // function it can mean either the result or a recursive call.
        moDeclarations.mvDeclare(moProcedure.moName, &moProcedure);
    }

    const Label end = mlNewLabel();
    // This entry stays at the bottom of the stack, so Exit Sub or Exit Function is found from
    // within any loop.
    moExits.push_back({moProcedure.moResult ? L"Function" : L"Sub", end});
    mvParseBlock({goEndOf(moProcedure)});
    // The end label lies one past the last statement, so its position equals the size of the list.
    mvPlace(end);
    // Labels can be checked only now, since a GoTo may name one that comes further down.
    mvCheckLabels();
}

void BodyParser::mvParseStatement()
{
    using Parse = void (*)(BodyParser&);
    // The first match wins, so a longer phrase must precede a shorter one that it begins with: For
    // Each has to stand before For.
    static constexpr std::pair<std::wstring_view, Parse> kStatements[] = {
        {L"Dim", [](BodyParser& self) { self.moDeclarations.mvParseVariables(); }},
        {L"Const", [](BodyParser& self) { self.moDeclarations.mvParseConstants(); }},
        {L"Static", [](BodyParser& self) { self.moDeclarations.mvParseVariables(&self.moModule); }},
        {L"ReDim", [](BodyParser& self) { self.mvParseReDim(); }},
        {L"Erase", [](BodyParser& self) { self.mvParseErase(); }},
        {L"LSet", [](BodyParser& self) { self.mvParseAlignment(&goAligned<true>); }},
        {L"RSet", [](BodyParser& self) { self.mvParseAlignment(&goAligned<false>); }},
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
        {L"GoSub", [](BodyParser& self) { self.mvEmit(GoSub{self.mlNamedLabel()}); }},
        {L"Return", [](BodyParser& self) { self.mvEmit(Return{}); }},
        {L"On Error", [](BodyParser& self) { self.mvParseOnError(); }},
        {L"Error", [](BodyParser& self) { self.mvParseError(); }},
        {L"Resume", [](BodyParser& self) { self.mvParseResume(); }},
        {L"Open", [](BodyParser& self) { self.mvParseOpen(); }},
        {L"Print #", [](BodyParser& self) { self.mvParsePrint(); }},
        {L"Debug . Print", [](BodyParser& self) { self.mvParseDebugPrint(); }},
        {L"Close", [](BodyParser& self) { self.mvParseClose(); }},
    };
    for (const auto& [keyword, parse] : kStatements)
    {
        if (moReader.mbTake(keyword))
            return parse(*this);
    }

    // From here on the statement starts with no known keyword. Unsupported statements are refused
    // first, then other reserved words, so that neither is mistaken for the name of a variable or
    // procedure.
    gvRefuseUnsupportedStatement(moReader, false);
    if (gbIsReserved(moReader.moPeek().moText))
        moReader.mvFail(L"Unexpected: " + moReader.moPeek().moText);
    // Mid is also a function and not a reserved word here, so only Mid(...) followed by an equals
    // sign is the statement that replaces part of a text.
    const bool seesMid = moReader.mbSees(L"Mid") || moReader.mbSees(L"Mid$");
    if (seesMid && moReader.mbSees(L"(", 1) && mbSeesAssignment())
        mvParseMidAssignment();
    else if (mbSeesAssignment())
        mvParseAssignment(Assignment::kLet);
    else
        mvEmit(Evaluation{moExpressions.moParseBareCall()});
}

// Looks past a target without taking any tokens. It tells an assignment from a call whose argument
// contains an equals sign.
bool BodyParser::mbSeesAssignment() const
{
    // Starts behind the first name, or behind a leading dot and its name inside a With block.
    size_t ahead = moReader.mbSees(L".") ? 2 : 1;
    // For a.b(1).c = 2 this steps over .b, the parentheses and .c and finds the equals sign. A dot
    // after a blank ends the target: in Foo .Bar = 1 the rest is a comparison passed to Foo.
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
    // Only types that can never hold an object are refused here. A Variant passes, whatever it
    // holds when the statement runs.
    if (kind == Assignment::kSet && (!target.moType.mbMayBeObject() || !value.moType.mbMayBeObject()))
        moReader.mvFail(L"Object required");
    // A fixed array can't be replaced as a whole.
    if (target.moType.moFixedBounds)
        moReader.mvFail(L"Can't assign to array");
    mvEmit(Assignment{kind, std::move(target), std::move(value)});
}

void BodyParser::mvParseReDim()
{
    // Preserve is written once and holds for the whole list of arrays.
    const bool preserve = moReader.mbTake(L"Preserve");
    do
        mvParseReDimOf(preserve);
    while (moReader.mbTake(L","));
}

void BodyParser::mvParseReDimOf(bool preserve)
{
    const TypedName typed = moReader.moExpectTypedName();
    const std::wstring& name = typed.moName;
    Expressions bounds;
    moReader.mvExpect(L"(");
    do
    {
        Expression lower = goLiteral(moScope.mlArrayBase);
        Expression upper = moExpressions.moParse();
        // A single bound is the upper one. With To, the expression already read was the lower
        // bound: for 2 To 5, the 2 moves from upper to lower and 5 takes its place.
        if (moReader.mbTake(L"To"))
            lower = std::exchange(upper, moExpressions.moParse());
        bounds.push_back(std::move(lower));
        bounds.push_back(std::move(upper));
    } while (moReader.mbTake(L","));
    moReader.mvExpect(L")");
    // Must be asked before the type is parsed, which takes the As.
    const bool saysType = typed.moKind || moReader.mbSees(L"As");
    const Type elementType = moDeclarations.moParseTypeOf(typed);

    // A ReDim of a name that is nowhere declared declares a dynamic array.
    if (!moScope.moFind(name))
        moDeclarations.mvDeclare(name, moScope.moNewVariable({VARTYPE(elementType.mlKind | VT_ARRAY)}));
    // Looked up again because the name may just have been declared. Names that stand for something
    // other than a variable fail the test below.
    const Expression* array = std::get_if<Expression>(moScope.moFind(name));
    if (!array || !array->mbIs<Variable>() || !(array->moType.mbIsArray() || array->moType.mbIsVariant()))
        moReader.mvFail(L"Expected array");
    if (array->moType.moFixedBounds)
        moReader.mvFail(L"Array already dimensioned");
    // A declared array keeps its element type; ReDim may repeat it but not change it.
    if (saysType && array->moType.mbIsArray() && array->moType.moElement().mlKind != elementType.mlKind)
        moReader.mvFail(L"Can't change data types of array elements");

    // VT_EMPTY is passed for a Variant without a stated type, whose element kind is known only
    // when the statement runs. goResized then takes it from the array it finds.
    const VARTYPE kind = array->moType.mbIsArray() ? array->moType.moElement().mlKind
                         : saysType                ? elementType.mlKind
                                                   : VARTYPE(VT_EMPTY);
    // The order must match what goResized reads: array, kind, preserve, then the pairs of bounds.
    Expressions operands{*array, goLiteral(short(kind)), goLiteral(preserve)};
    std::ranges::move(bounds, std::back_inserter(operands));
    mvEmit(Assignment{Assignment::kLet, *array, {Computation{&goResized}, {}, std::move(operands)}});
}

void BodyParser::mvParseErase()
{
    do
    {
        const Expression* array = std::get_if<Expression>(moScope.moFind(moReader.moExpectName()));
        // Unlike ReDim, this accepts fixed arrays as well.
        if (!array || !array->mbIs<Variable>() || !(array->moType.mbIsArray() || array->moType.mbIsVariant()))
            moReader.mvFail(L"Expected array");
        // The empty literal only fills the place of the value, as there is nothing to assign.
        mvEmit(Assignment{Assignment::kErase, *array, goLiteral({})});
    } while (moReader.mbTake(L","));
}

void BodyParser::mvParseMidAssignment()
{
    moReader.moTake();
    moReader.mvExpect(L"(");
    Expression target = moExpressions.moParseTarget();
    if (!target.moType.mbIsVariant() && target.moType.mlKind != VT_BSTR)
        moReader.mvFail(L"Type mismatch");
    moReader.mvExpect(L",");
    Expression start = moExpressions.moParse();
    // A left-out length is passed as a missing argument, which goMidReplaced turns into no limit.
    Expression length = moReader.mbTake(L",") ? moExpressions.moParse() : goLiteral(goMissing());
    moReader.mvExpect(L")");
    moReader.mvExpect(L"=");
    Expression value = moExpressions.moParse();
    // The statement becomes target = new text. The target is copied into the operands because the
    // assignment below needs it again and moves it away.
    Expression replaced{
        Computation{&goMidReplaced}, {VT_BSTR}, {target, std::move(start), std::move(length), std::move(value)}};
    mvEmit(Assignment{Assignment::kLet, std::move(target), std::move(replaced)});
}

void BodyParser::mvParseAlignment(Function align)
{
    Expression target = moExpressions.moParseTarget();
    if (!target.moType.mbIsVariant() && target.moType.mlKind != VT_BSTR)
        moReader.mvFail(L"Type mismatch");
    moReader.mvExpect(L"=");
    // The target is read for its current length and then written, so it appears both as an operand
    // and as the destination.
    Expression aligned{Computation{align}, {VT_BSTR}, {target, moExpressions.moParse()}};
    mvEmit(Assignment{Assignment::kLet, std::move(target), std::move(aligned)});
}

void BodyParser::mvParseExit()
{
    // Searches from the innermost exit outwards. Exit For inside a Do loop within a For loop skips
    // the Do entry and leaves both loops.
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
    // Only the Integer literal 0 turns error handling off; otherwise a label must follow. The
    // token is looked at without being taken, so that mlNamedLabel can still read it.
    if (target.vt != VT_I2 || target.iVal != 0)
        return mvEmit(OnError{.moHandler = mlNamedLabel()});
    moReader.moTake();
    mvEmit(OnError{});
}

// The older form of Err.Raise, with the number alone.
void BodyParser::mvParseError()
{
    Expressions number;
    number.push_back(moExpressions.moParse());
    mvEmit(Evaluation{moExpressions.moCallBuiltin(L"Err.Raise", std::move(number))});
}

void BodyParser::mvParseResume()
{
    // Three forms are told apart: Next, a label, or nothing. With nothing, both fields stay unset,
    // which in the language means to run the failed statement again.
    Resume resume{.mbNext = moReader.mbTake(L"Next")};
    if (!resume.mbNext && !moReader.mbAtEndOfStatement())
        resume.moTarget = mlNamedLabel();
    mvEmit(resume);
}

void BodyParser::mvParseOpen()
{
    Expression path = moExpressions.moParse();
    const bool append = moReader.mbTake(L"For Append");
    // A mode other than Append or Output is refused by its name. If For is absent altogether, the
    // expectation below fails instead.
    if (!append && !moReader.mbSees(L"For Output") && moReader.mbSees(L"For"))
        gvRefuseUnsupported(moReader, L"Open ... For " + moReader.moPeek(1).moText);
    if (!append)
        moReader.mvExpect(L"For Output");
    moReader.mvExpect(L"As");
    mvEmitCall(&goOpenFile, {std::move(path), goLiteral(append), moParseFileNumber()});
}

void BodyParser::mvParsePrint()
{
    // The table has already taken the # with the keyword, so the file number starts here.
    Expressions arguments{moExpressions.moParse()};
    moReader.mvExpect(L",");
    std::ranges::move(moParseOutputList(), std::back_inserter(arguments));
    mvEmitCall(&goPrintToFile, std::move(arguments));
}

/// No one sees the Immediate window of an application that runs hidden, but the items are still evaluated.
void BodyParser::mvParseDebugPrint()
{
    mvEmitCall([](const Call&) { return Value(); }, moParseOutputList());
}

/// Items with `;` or a blank between them, `,` for the next zone, `Tab` and `Spc`. A `;` or `,` at the end keeps the
/// line open for the next Print.
Expressions BodyParser::moParseOutputList()
{
    Expressions pieces;
    // Pieces are pairs of kind and operand. Kinds that need no operand get an empty literal, so
    // that the pairs stay aligned.
    const auto add = [&](PrintPiece piece, Expression operand) {
        pieces.push_back(goLiteral(short(piece)));
        pieces.push_back(std::move(operand));
    };
    const auto parenthesized = [&] {
        moReader.mvExpect(L"(");
        Expression operand = moExpressions.moParse();
        moReader.mvExpect(L")");
        return operand;
    };
    // Starts as true, so an empty list still ends the line: Print #1, writes an empty one.
    bool endsLine = true;
    while (!moReader.mbAtEndOfStatement())
    {
        // Holds whether the latest element was something other than a separator. After "a"; "b";
        // it is false, and no line end is added.
        endsLine = !moReader.mbSees(L";") && !moReader.mbSees(L",");
        if (moReader.mbTake(L";"))
            continue;
        if (moReader.mbTake(L","))
            add(PrintPiece::kNextZone, goLiteral({}));
        else if (moReader.mbTake(L"Tab"))
            moReader.mbSees(L"(") ? add(PrintPiece::kTab, parenthesized()) : add(PrintPiece::kNextZone, goLiteral({}));
        else if (moReader.mbTake(L"Spc"))
            add(PrintPiece::kSpaces, parenthesized());
        else
            add(PrintPiece::kItem, moExpressions.moParse());
    }
    if (endsLine)
        add(PrintPiece::kLineEnd, goLiteral({}));
    return pieces;
}

void BodyParser::mvParseClose()
{
    Expressions numbers;
    // Close without numbers passes no arguments, which in the language closes all open files.
    for (bool more = !moReader.mbAtEndOfStatement(); more; more = moReader.mbTake(L","))
        numbers.push_back(moParseFileNumber());
    mvEmitCall(&goCloseFiles, std::move(numbers));
}

Expression BodyParser::moParseFileNumber()
{
    // The # is optional, so it doesn't matter whether one was taken.
    moReader.mbTake(L"#");
    return moExpressions.moParse();
}

void BodyParser::mvEmit(Action action)
{
    // Stores the line where the reader stands at this moment, so a statement should be emitted
    // before reading on into later ones.
    moProcedure.moStatements.push_back({std::move(action), moReader.mlLine()});
}

void BodyParser::mvEmitCall(Function function, Expressions arguments)
{
    mvEmit(Evaluation{{Computation{function}, {}, std::move(arguments)}});
}

// Stores a value in a new variable without a name, which the program can't reach or change. The
// assignment is emitted at once, so call this in the order of evaluation and, in a loop, before
// the top label is placed; otherwise the value would be computed again on every pass.
Expression BodyParser::moKeep(Expression value, const Type& type)
{
    Expression variable = moScope.moNewVariable(type);
    mvEmit(Assignment{Assignment::kEither, variable, std::move(value)});
    return variable;
}

Label BodyParser::mlNewLabel()
{
    // The label is the index of this entry and never changes; only the position stored in it does.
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
    // Label names ignore case. The first mention creates the label, be it a jump or the label
    // itself, and later ones get the same entry, which lets a GoTo refer to a label further down.
    const auto [entry, isNew] = moNamedLabels.try_emplace(goToLower(moReader.moExpectName()));
    if (isNew)
        entry->second = mlNewLabel();
    return entry->second;
}

void BodyParser::mvPlace(Label label)
{
    // The label points to the next statement to be emitted: after three statements it gets
    // position 3. Several labels may share a position.
    moProcedure.moLabelPositions[label] = moProcedure.moStatements.size();
}

void BodyParser::mvPlaceNamedLabel()
{
    // Takes only the name. The colon is left for mvParseBlock, which ends the statement there.
    const Label label = mlNamedLabel();
    if (moProcedure.moLabelPositions[label] != kUnplaced)
        moReader.mvFail(L"Duplicate label");
    mvPlace(label);
}

void BodyParser::mvCheckLabels() const
{
    // Only named labels are checked, as the parsers place the ones they create themselves. The
    // name is reported in lower case, as it is stored.
    for (const auto& [name, label] : moNamedLabels)
    {
        if (moProcedure.moLabelPositions[label] == kUnplaced)
            moReader.mvFail(L"Label not defined: " + name);
    }
}
} // namespace vba
