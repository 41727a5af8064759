#include "standin/vba/Macro.h"

#include "platform/com/ComError.h"
#include "platform/win/Files.h"
#include "platform/win/Text.h"
#include "tests/support/Folders.h"

#include <gmock/gmock.h>

using testing::EndsWith;
using testing::HasSubstr;

namespace
{
struct Case
{
    std::wstring moCode;
    std::wstring moExpected;
    std::wstring moProcedures = {};
};

/// Runs statements, with "|" for a line end, that have the variables `r` and `i`. The answer is the text of `r`, or the
/// message of what went wrong.
std::wstring goRun(const std::wstring& code, const std::wstring& procedures = {}, const MacroHost& host = {})
{
    std::wstring source = L"Option Explicit|Dim r, i|" + procedures + L"|Sub Work()|" + code +
                          L"|End Sub|Sub main()|Work|Err.Raise 999, , \"=\" & r|End Sub";
    glReplaceAll(source, L"|", L"\r\n");
    std::wstring message = goRunMacro(source, L"main", host).moMessage;
    glReplaceAll(message, L"Run-time error 999: =", L"");
    return message;
}

void gvExpectResults(std::initializer_list<Case> cases, const MacroHost& host = {})
{
    for (const Case& test : cases)
        EXPECT_EQ(goRun(test.moCode, test.moProcedures, host), test.moExpected) << test.moCode;
}

void gvExpectFailures(const std::wstring& kind, std::initializer_list<Case> cases, const MacroHost& host = {})
{
    for (const Case& test : cases)
        EXPECT_THAT(goRun(test.moCode, test.moProcedures, host), HasSubstr(kind + test.moExpected)) << test.moCode;
}
} // namespace

TEST(Macro, OperatorsFollowTheLanguage)
{
    gvExpectResults({
        {L"r = 2 + 3 * 4 - -4 & 7 \\ 2 & 7 Mod 4 & 1 / 4", L"18330.25"},
        {L"r = (Not 1) & (6 And 3) & (6 Or 1) & (Not 1 = 2)", L"-227True"},
        {L"r = &HFFFF & &HFFFF& & 1.5E2 & .5", L"-1655351500.5"},
        {L"i = 200: r = i * i & 200& * 200", L"4000040000"},
        {LR"(r = "1" + "2" & "1" + 2 & Null & Empty & "a""b")", L"123a\"b"},
        {LR"(r = ("a" = "A") & ("B" < "a") & ("10" > 9) & (Empty = "") & (Empty = 0))", L"FalseTrueTrueTrueTrue"},
        {LR"(r = "5": i = 5: r = (r = i) & (r = 5) & (i = "5"))", L"FalseTrueTrue"},
        {L"If Null = Null Then r = 1 Else r = 2", L"2"},
        {L"If False And Mark() Then i = 0", L"marked", L"Function Mark()|r = \"marked\"|End Function"},
        {LR"(r = ("Sheet1" Like "S*t#") & ("Sheet1" Like "s*") & ("b*" Like "[a-c][*]") & ("b" Like "[!b]"))",
         L"TrueFalseTrueFalse"},
    });
}

TEST(Macro, BuiltInFunctions)
{
    gvExpectResults({
        {LR"(r = Left$("abc", 2) & Right("abc", 9) & Mid("abcd", 2, 2) & Mid("a", 5) & Len("ab"))", L"ababcbc2"},
        {LR"(r = InStr("abab", "b") & InStr(3, "abaB", "b", vbTextCompare) & InStrRev("a.b.c", ".") & InStr("", ""))",
         L"2440"},
        {LR"(r = Replace("a-b-c", "-", "+", 1, 1) & Replace("a-b-c", "-", "", 3) & Replace("aA", "a", "x", , , 1))",
         L"a+b-cbcxx"},
        {LR"(r = Join(Split("a;;b", ";"), "/") & UBound(Split("")) & Split("a b c", " ", 2)(1))", L"a//b-1b c"},
        {LR"(r = UCase(Trim("  " & ChrW(233) & " ")) & AscW(ChrW(40000)) & StrComp("a", "B", 1))", L"\u00C9-25536-1"},
        {LR"(r = StrConv(StrConv("ab" & ChrW(8217) & ChrW(22259) & "c", vbFromUnicode), vbUnicode))", L"ab\u2019?c"},
        {LR"(r = Val(" 1 2.5mm") & Val("") & Val("1,5") & Val("-1e2") & Val("True"))", L"12.501-1000"},
        {LR"(r = CLng(2.5) & CInt("3.5") & CLng(True) & CBool("False") & IsNumeric("x"))", L"24-1FalseFalse"},
    });
}

TEST(Macro, BlocksAndJumps)
{
    gvExpectResults({
        {L"For i = 1 To 3|If i = 1 Then|r = r & 7|ElseIf i = 2 Then|r = r & 8|Else|r = r & 9|End If|Next i", L"789"},
        {L"If False Then r = 1: r = 2|If True Then r = r & 3: r = r & 4 Else r = 5", L"34"},
        {L"For i = 9 To 1 Step -3: r = r & i: Next: r = r & i", L"9630"},
        {L"For i = 0 To 5|Select Case i|Case 0, 2: r = r & \"a\"|Case 1 To 3: r = r & \"b\"|Case Is > 4|r = r & \"c\"|"
         L"Case Else|r = r & \"d\"|End Select|Next",
         L"ababdc"},
        {L"Do|For Each i In Array(1, 2, 3)|r = r & i|If Len(r) = 3 Then Exit Do|If i = 2 Then Exit For|Next|Loop",
         L"121"},
        {L"Do: r = r + 1: Loop Until True|Do While r < 4: r = r * 2: Loop|While r < 6: r = r + 1: Wend", L"6"},
        {L"GoTo Inside|If False Then|Inside:|r = 1|End If", L"1"},
        {L"r = 1 + _|  2 ' a comment goes on _|r = 0|Rem \"", L"3"},
        {L"#If Unknown Then|no \" code|#ElseIf VBA7 Then|#If False Then|r = 1|#Else|r = 2|#End If|#Else|r = 3|#End If",
         L"2"},
    });
}

TEST(Macro, VariablesArraysAndArguments)
{
    const std::wstring procedures =
        L"Const Base As Long = 2 + 3|Sub Bump(n, Optional ByVal by As Long = Base)|n = n + by|by = 0|End Sub|"
        L"Function Fact(ByVal n As Long) As Long|Fact = 1|If n > 1 Then Fact = n * Fact(n - 1)|End Function|"
        L"Function Absent(Optional a)|Absent = IsMissing(a)|End Function";
    gvExpectResults({
        {L"i = 2: Bump r: Bump r, i: Bump (r): Call Bump(r, 10): r = r & i", L"172", procedures},
        {L"Dim a(1 To 2) As Integer: Bump a(2), 3: r = a(1) & a(2) & LBound(a)", L"031", procedures},
        {L"r = Fact(5) & Absent & Absent(0)", L"120TrueFalse", procedures},
        {L"Dim n As Long, s As String, b As Boolean: n = \"7\": s = 1.5: b = 2: r = n + 1 & s & b", L"81.5True"},
        {L"Dim a() As String: ReDim a(0): a(0) = 1: ReDim Preserve a(1): a(1) = 2: r = a(0) + a(1)", L"12"},
        {L"i = Array(1): r = i: i(0) = 2: r = r(0) & i(0)", L"12"},
    });
}

TEST(Macro, ErrorsReachTheNearestHandler)
{
    gvExpectResults({
        {L"On Error GoTo Failed|Inner|r = 0|Exit Sub|Failed:|r = Err.Number & Err.Description", L"11Division by zero",
         L"Sub Inner()|r = 1 / 0|End Sub"},
        {L"On Error Resume Next|Err.Raise 77|r = Err|On Error GoTo 0|r = r & Err.Number", L"770"},
        {L"On Error GoTo Failed|r = r & 6 / i|Exit Sub|Failed: i = 2: Resume", L"3"},
        {L"On Error GoTo Failed|Err.Raise 1|r = r & Err|Exit Sub|Failed: r = 5: Resume Next", L"50"},
        {L"On Error GoTo Failed|Err.Raise 1|Failed:|On Error Resume Next|Err.Raise 2, , \"x\"", L"Run-time error 2: x"},
        {L"On Error Resume Next|Error 7|r = Err.Number & Err.Description", L"7Out of memory"},
        {L"On Error GoTo Failed|Error (9)|Exit Sub|Failed: r = Err & Error", L"9Subscript out of range"},
    });
    gvExpectFailures(L"Run-time error ", {
                                             {L"r = 200 * 200", L"6:"},
                                             {L"Dim n As Long: n = \"\"", L"13:"},
                                             {L"If \"\" Then r = 1", L"13:"},
                                             {L"r = \"abc\" = 1", L"13:"},
                                             {L"r = UBound(i)", L"13:"},
                                             {L"r = Array(1)(1)", L"9:"},
                                             {L"r = Left(\"a\", -1)", L"5:"},
                                             {L"r = \"a\" Like \"[a\"", L"93:"},
                                             {L"Dim o As Object: o.Go", L"91:"},
                                             {L"i.Go", L"424:"},
                                             {L"Work", L"28:"},
                                             {L"i = Array(1): Drop i(0)", L"10:", L"Sub Drop(a)|i = 0|a = 1|End Sub"},
                                         });
}

TEST(Macro, AModuleWithAFaultDoesNotRun)
{
    std::wstring continued = L"r = 1";
    for (int line = 0; line < 25; ++line)
        continued += L" _|+ 1";

    gvExpectFailures(L"Compile error: ",
                     {
                         {L"", L"Not defined: undeclared", L"Sub NeverCalled()|undeclared = 1|End Sub"},
                         {L"Dim a As Long: Dim A", L"Duplicate declaration"},
                         {L"Dim type", L"Expected: identifier"},
                         {L"Dim a As Widget", L"User-defined type not defined"},
                         {L"Take r", L"ByRef argument type mismatch", L"Sub Take(s As String)|End Sub"},
                         {L"Take", L"Argument not optional", L"Sub Take(s)|End Sub"},
                         {L"Take(1, 2)", L"Expected: )", L"Sub Take(a, b)|End Sub"},
                         {L"r = Work", L"Expected Function or variable"},
                         {L"Const c = ChrW(1)", L"Constant expression required"},
                         {L"Const c = 1: c = 2", L"Only a variable"},
                         {L"r = ", L"Expected: expression"},
                         {L"r = \"12\" pipe\"", L"A text lacks"},
                         {L"r = \"a _|b\"", L"A text lacks"},
                         {L"If r Then|r = 1", L"Expected: End If"},
                         {L"For i = 1 To 2|Next r", L"Invalid Next"},
                         {L"Exit For", L"Exit For is not allowed"},
                         {L"GoTo Nowhere", L"Label not defined"},
                         {L"#If VBA7 Then", L"Expected: #End If"},
                         {L"", L"Expected: PtrSafe", L"Declare Sub Sleep Lib \"kernel32\" (ByVal ms As Long)"},
                         {L"r = \"" + std::wstring(1020, L'x') + L"\"", L"Line too long"},
                         {continued, L"Too many line continuations"},
                     });
}

TEST(Macro, WhatTheInterpreterLacksIsRefusedAsNotSupported)
{
    gvExpectFailures(L"Compile error: Not supported here: ",
                     {
                         {L"", L"user-defined types", L"Type Point|x As Long|End Type"},
                         {L"", L"user-defined types", L"Private Type Point|x As Long|End Type"},
                         {L"", L"enumerations", L"Public Enum Colour|Red|End Enum"},
                         {L"", L"Property procedures", L"Property Get Size() As Long|End Property"},
                         {L"Dim s As String * 10", L"fixed-length strings"},
                         {L"r = Split(\"a b\", Delimiter:=\" \")", L"named arguments (Delimiter:=)"},
                         {L"Take s:=1", L"named arguments (s:=)", L"Sub Take(s)|End Sub"},
                         {L"Write #1, \"a\", 5", L"Write #"},
                         {L"Input #1, r", L"Input #"},
                         {L"Line Input #1, r", L"Line Input #"},
                         {L"Open \"x.txt\" For Input As #1", L"Open ... For Input"},
                         {L"MsgBox \"hello\"", L"MsgBox"},
                         {L"r = Environ$(\"TEMP\")", L"Environ$"},
                         {L"r = CDec(1)", L"CDec"},
                         {L"DoEvents", L"DoEvents"},
                         {L"Kill \"x.txt\"", L"Kill"},
                     });

    // Without Option Explicit a name is a new variable where it is assigned to, and only there.
    const auto message = [](const std::wstring& body) {
        return goRunMacro(L"Sub main()\r\n" + body + L"\r\nErr.Raise 999, , \"ran\"\r\nEnd Sub", L"main", {}).moMessage;
    };
    EXPECT_EQ(message(L"Name = 1: Dir = Name + 1: Debug.Print Dir"), L"Run-time error 999: ran");
    EXPECT_EQ(message(L"Kill \"x.txt\""), L"Compile error: Not supported here: Kill");
    EXPECT_EQ(message(L"v = Dir"), L"Compile error: Not supported here: Dir");
    // The module's own procedure of such a name is its own to call.
    EXPECT_EQ(goRun(L"MsgBox \"a\": r = Dir()", L"Sub MsgBox(s)|End Sub|Function Dir()|Dir = 2|End Function"), L"2");
}

TEST(Macro, ObjectsAreReachedByName)
{
    const std::wstring create = L"Dim d As Object: Set d = CreateObject(\"Scripting.Dictionary\")|";
    gvExpectResults({
        {create + L"d.CompareMode = vbTextCompare: d.Add \"a\", 1: d(\"A\") = 2: r = d.Count & d.Item(\"a\")", L"12"},
        {create + L"With d|.Add 1, 2|.Add (3), .Count|End With|For Each i In d: r = r & i & d(i): Next", L"1231"},
        {create + L"d.Add 1, CreateObject(\"Scripting.Dictionary\"): d(1).Add 2, 3: r = d(1)(2)", L"3"},
        {create + L"Set i = d: r = (i Is d) & (d Is Nothing)", L"TrueFalse"},
    });
    gvExpectFailures(L"Run-time error ", {
                                             {create + L"d.Explode", L"438:"},
                                             {create + L"d.Add 1, 1: d.Add 1, 1", L"457:"},
                                             {L"Set r = CreateObject(\"No.Such\")", L"429:"},
                                         });
}

TEST(Macro, TheHostsLibraryGivesConstantsAndTypes)
{
    ComPtr<ITypeLib> library;
    glCheck(LoadTypeLibEx(goBuiltPath(LR"(generated\platform\sdk\Vexdesk.tlb)").c_str(), REGKIND_NONE, &library));
    const MacroHost host{.moLibrary = library};

    gvExpectResults({{L"r = vxDocPART & vxDocumentTypes_e.vxDocASSEMBLY & Vexdesk.vxDocDRAWING", L"123"}}, host);
    gvExpectFailures(L"",
                     {
                         {L"r = vxStandardViews_e.vxDocPART", L"Not defined"},
                         {L"Dim m As Vexdesk.ModelDoc2: Set m = CreateObject(\"Scripting.Dictionary\")", L"error 13:"},
                     },
                     host);
}

TEST(Macro, WritesFilesAndCallsDeclaredFunctions)
{
    const TempFolder temp;
    const std::wstring declare = L"Declare PtrSafe Function MakeFolder Lib \"shell32\" Alias \"SHCreateDirectoryExW\" "
                                 L"(ByVal window As LongPtr, ByVal path As LongPtr, ByVal security As LongPtr) As Long";
    const std::wstring folder = L"i = \"" + temp.moPath(L"a\\b") + L"\"|";
    const std::wstring write = L"Open i & \"\\x.txt\" For Output As #1|Print #1, \"a\"; 1;|Close #1|"
                               L"Open i & \"\\x.txt\" For Append As FreeFile|Print #1, ChrW(233)";

    EXPECT_THAT(goRun(folder + write), EndsWith(L"Path not found"));
    EXPECT_EQ(goRun(folder + L"r = MakeFolder(0, StrPtr(i), 0)|" + write, declare), L"0");
    EXPECT_EQ(goReadFile(temp.moPath(L"a\\b\\x.txt")), "a 1 \xE9\r\n");
}

TEST(Macro, PrintsToZonesColumnsAndSpaces)
{
    const TempFolder temp;
    const std::wstring open = L"Open \"" + temp.moPath(L"p.txt") + L"\" For Output As #1|";
    const auto blanks = [](size_t count) { return std::string(count, ' '); };
    const std::pair<std::wstring, std::string> cases[] = {
        {L"Print #1, \"a\", \"b\"", "a" + blanks(13) + "b\r\n"},
        {L"Print #1, 1, -2", " 1 " + blanks(11) + "-2 \r\n"},
        {L"Print #1, , \"a\"", blanks(14) + "a\r\n"},
        {L"Print #1, \"a\"; Tab(4); \"b\"; Tab; \"c\"", "a  b" + blanks(10) + "c\r\n"},
        {L"Print #1, \"abcdef\"; Tab(3); \"x\"", "abcdef\r\n  x\r\n"},
        {L"Print #1, Tab(0); \"a\"; Spc(3); \"b\"; Spc(-1); \"c\"", "a   bc\r\n"},
        {L"Print #1, \"a\",: Print #1, \"b\"", "a" + blanks(13) + "b\r\n"},
        {L"Print #1, \"a\";: Print #1, Tab(2); \"b\"", "ab\r\n"},
        {L"Print #1, \"a\": Print #1, Tab(3); \"b\"", "a\r\n  b\r\n"},
        {L"Print #1, \"a\" & vbCrLf & \"b\", \"c\"", "a\r\nb" + blanks(13) + "c\r\n"},
        {L"Print #1, \"ab\" \"c\"", "abc\r\n"},
        {L"Print #1,", "\r\n"},
        {L"Print #1, #3/5/2024#; \"x\"; #3/5/2024 1:30:00 PM#", "3/5/2024x3/5/2024 1:30:00 PM\r\n"},
        {L"Print #1, #3/5/2024#, 1; CCur(2)", "3/5/2024" + blanks(6) + " 1  2 \r\n"},
    };
    for (const auto& [code, expected] : cases)
    {
        EXPECT_EQ(goRun(open + code + L"|Close #1"), L"") << code;
        EXPECT_EQ(goReadFile(temp.moPath(L"p.txt")), expected) << code;
    }
}

TEST(Macro, TheHostLearnsWhatFailedAndWhere)
{
    const MacroResult overflow = goRunMacro(L"Sub main()\nn = 1\n\rn = CInt(99999)\r\nEnd Sub", L"MAIN", {});
    EXPECT_EQ(overflow.mlError, MacroError::kOverflow);
    EXPECT_EQ(overflow.mlLine, 3);

    const MacroResult syntax = goRunMacro(L"Sub main()\nn = = 1\nEnd Sub", L"main", {});
    EXPECT_EQ(syntax.mlError, MacroError::kCallFailed);
    EXPECT_EQ(syntax.mlLine, 2);

    EXPECT_EQ(goRunMacro(L"Sub main()\nEnd Sub", L"other", {}).mlError, MacroError::kInvalidProcedureName);
    EXPECT_EQ(goRunMacro(L"Sub main()\nEnd Sub", L"main", {}).mlError, MacroError::kNone);
}
