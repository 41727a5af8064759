#pragma once

#include "standin/vba/DeclarationParser.h"

namespace vba
{
inline const wchar_t* goEndOf(const Procedure& procedure)
{
    return procedure.moResult ? L"End Function" : L"End Sub";
}

/// Compiles the statements of one procedure. Single statements are read in BodyParser.cpp, blocks in Blocks.cpp.
class BodyParser
{
public:
    /// The reader stands at the end of the procedure's head.
    BodyParser(TokenReader& reader, Scope& module, Procedure& procedure);

    void mvParse();

private:
    using Phrases = std::initializer_list<std::wstring_view>;

    /// A block that `Exit` can leave.
    struct Exit
    {
        std::wstring_view moKeyword;
        Label mlEnd;
    };

    void mvParseStatement();
    bool mbSeesAssignment() const;
    void mvParseAssignment(Assignment::Kind kind);
    void mvParseReDim();
    void mvParseReDimOf(bool preserve);
    void mvParseErase();
    void mvParseMidAssignment();
    void mvParseAlignment(Function align);
    void mvParseExit();
    void mvParseOnError();
    void mvParseError();
    void mvParseResume();
    void mvParseOpen();
    void mvParsePrint();
    void mvParseDebugPrint();
    /// What follows Print #n and Debug.Print, as the pieces and operands that goPrintToFile takes.
    Expressions moParseOutputList();
    void mvParseClose();
    Expression moParseFileNumber();

    /// The statements after a block's opening line, up to one of the phrases, which is left unread.
    void mvParseBlock(Phrases ends);
    void mvParseLoopBody(std::wstring_view exitKeyword, std::wstring_view closing, Label end);
    void mvParseIf();
    /// The condition and its `Then`; the label is where a false condition leads.
    Label mlParseBranchCondition();
    void mvParseOneLineIf(Label otherwise, Label end);
    void mvParseRestOfLine();
    void mvParseSelect();
    Expression moParseCaseTest(const Expression& subject);
    void mvParseFor();
    void mvParseForEach();
    Expression moParseControlVariable();
    void mvParseForBody(const Expression& control, Label end);
    void mvParseDo();
    bool mbParseLoopCondition(Label end);
    void mvParseWhile();
    void mvParseWith();

    void mvEmit(Action action);
    void mvEmitCall(Function function, Expressions arguments);
    /// A nameless variable that holds the value from here on.
    Expression moKeep(Expression value, const Type& type);
    Label mlNewLabel();
    Label mlNewLabelHere();
    Label mlNamedLabel();
    void mvPlace(Label label);
    void mvPlaceNamedLabel();
    void mvCheckLabels() const;

    TokenReader& moReader;
    Procedure& moProcedure;
    Scope& moModule; ///< where Static variables are kept, from one call to the next
    Scope moScope;
    ExpressionParser moExpressions{moReader, moScope};
    DeclarationParser moDeclarations{moReader, moScope};
    std::map<std::wstring, Label> moNamedLabels;
    std::vector<Exit> moExits;
};
} // namespace vba
