// Objects of the host's library are checked against it before a module runs; other objects when they are called.

#include "platform/com/ComError.h"
#include "platform/win/Text.h"
#include "standin/vba/Macro.h"
#include "tests/support/Folders.h"

#include <gmock/gmock.h>

namespace
{
// The module that moRun builds has three lines before the statements: Option Explicit, the Dim
// line and Sub main. A line added there moves this number too.
constexpr int kFirstLine = 4;

// Statements as moRun takes them, the message expected, and the line of the whole module, counted
// from 1, where an error is expected.
struct Case
{
    std::wstring moCode;
    std::wstring moExpected;
    int mlLine = kFirstLine;
};

// Runs short macros against the type library read from the build output. A test sees either the
// text of r or an error message through the same field of the result.
class Binding : public testing::Test
{
protected:
    Binding()
    {
        // REGKIND_NONE loads the library from its file without registering it on the machine.
        glCheck(LoadTypeLibEx(goBuiltPath(LR"(generated\platform\sdk\Vexdesk.tlb)").c_str(), REGKIND_NONE, &moLibrary));
    }

    /// Runs statements, with "|" for a line end, that may use the variables `r` and `m`, a document that is never set,
    /// and the function `Doc`, which gives such a one. The answer's message is the text of `r` when all went well.
    MacroResult moRun(const std::wstring& code) const
    {
        // The closing Err.Raise carries r out as an error message: with r = 2 the run ends in
        // "Run-time error 999: =2", which is cut to "2" below. An earlier error keeps its own
        // text.
        std::wstring source = L"Option Explicit|Dim r, m As Vexdesk.ModelDoc2|Sub main()|" + code +
                              L"|Err.Raise 999, , \"=\" & r|End Sub|Function Doc() As ModelDoc2|End Function";
        // Replaces the sign throughout the module, so the statements cannot use "|" for anything
        // else.
        glReplaceAll(source, L"|", L"\r\n");
        MacroResult result = goRunMacro(source, L"main", {.moLibrary = moLibrary});
        glReplaceAll(result.moMessage, L"Run-time error 999: =", L"");
        return result;
    }

    ComPtr<ITypeLib> moLibrary;
};
} // namespace

// The faulty calls must be found even in branches that never run, as under "If False". Since m is
// never set, running such a call would give error 91 instead of a compile error.
TEST_F(Binding, AMemberThatTheTypeLacksOrAWrongCallKeepsTheModuleFromRunning)
{
    // In "Dim e, w As Long" only w is a Long; e is a Variant, which is why passing it by reference
    // does not match in the last row.
    const Case cases[] = {
        {L"If False Then m.NoSuchMember", L"Method or data member not found"},
        {L"r = 1|If r = 2 Then|r = m.gettitle & m.GetSheetNames|End If", L"Method or data member not found",
         kFirstLine + 2},
        {L"r = Doc().Extension.Nope", L"Method or data member not found"},
        {L"With m.PageSetup|.Scale2 = 1|.Scale3 = 1|End With", L"Method or data member not found", kFirstLine + 2},
        {L"Dim d As Vexdesk.DrawingDoc: d.GetTitle", L"Method or data member not found"},
        {L"m.ShowConfiguration", L"Argument not optional"},
        {L"m.PageSetup.SetHeader \"a\", , \"c\"", L"Argument not optional"},
        {L"r = m.Extension.SaveAs(\"a\", 0)", L"Argument not optional"},
        {L"m.ShowConfiguration \"a\", 2", L"Wrong number of arguments or invalid property assignment"},
        {L"r = m.GetTitle(1)", L"Wrong number of arguments or invalid property assignment"},
        {L"m.Printer(1) = \"a\"", L"Wrong number of arguments or invalid property assignment"},
        {L"r = m.GetTitle.Length", L"Invalid qualifier"},
        {L"r = m.PageSetup.SetHeader(\"a\", \"b\", \"c\")", L"Expected Function or variable"},
        {L"Dim a As VexdeskApplication: r = a.WorksInBackground", L"Invalid use of property"},
        {L"m.Extension", L"Invalid use of property"},
        {L"Dim s As DocumentSpecification: s.Error = 1", L"Can't assign to read-only property"},
        {L"m.GetTitle = \"a\"", L"Function call on left-hand side of assignment must return Variant or Object"},
        {L"Dim e, w As Long|r = m.Extension.SaveAs(\"p\", 0, 0, Nothing, w, e)", L"ByRef argument type mismatch",
         kFirstLine + 1},
    };
    for (const Case& test : cases)
    {
        const MacroResult result = moRun(test.moCode);
        EXPECT_EQ(result.mlError, MacroError::kCallFailed) << test.moCode;
        EXPECT_EQ(result.moMessage, L"Compile error: " + test.moExpected) << test.moCode;
        EXPECT_EQ(result.mlLine, test.mlLine) << test.moCode;
        EXPECT_EQ(result.moLineText, goSplit(test.moCode, L"|").at(test.mlLine - kFirstLine)) << test.moCode;
    }
}

// The counterpart: calls that fit the library compile, and members of Object or Variant variables
// are not looked up before the run.
TEST_F(Binding, WhatTheLibraryAllowsCompilesAndLateBoundObjectsAreLeftToTheRun)
{
    // Calls on m sit under "If False" because m is never set. The last row runs one, and its error
    // 91 shows that the module compiled. A Variant in parentheses, (v), is passed as a value and
    // so escapes the by-reference check.
    const Case cases[] = {
        {L"Dim e As Long, w As Long|If False Then|m.ShowConfiguration \"a\"|"
         L"r = m.Extension.SaveAs(\"p\", 0, 0, Nothing, e, w)|m.Printer = m.GetTitle()|"
         L"r = Doc.ConfigurationManager.ActiveConfiguration.Name|With m.PageSetup|"
         L".Scale2 = 2: .SetHeader \"a\", \"b\", \"c\"|End With|End If|r = \"compiled\"",
         L"compiled"},
        {L"Dim a As Vexdesk.IVexdesk|If False Then a.WorksInBackground = True: a.Frame.Anything(1) = 2|r = 1", L"1"},
        {L"Dim v, w As Long, a(1) As Long|If False Then r = m.Extension.SaveAs(\"p\", 0, 0, Nothing, (v), a(1))|"
         L"If False Then r = m.Extension.SaveAs(v, v, v, v, w, w)|r = 3",
         L"3"},
        {L"Dim o As Object, v|If False Then o.NoSuchMember 1, 2: v.Either|r = 2", L"2"},
        {L"Set r = CreateObject(\"Scripting.Dictionary\"): r.NoSuchMember",
         L"Run-time error 438: Object doesn't support this property or method"},
        {L"r = m.GetTitle", L"Run-time error 91: Object variable or With block variable not set"},
    };
    for (const Case& test : cases)
        EXPECT_EQ(moRun(test.moCode).moMessage, test.moExpected) << test.moCode;
}
