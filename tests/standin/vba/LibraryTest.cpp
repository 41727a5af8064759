// The language's operators and library against the results that its documentation gives, a table for each area.

#include "standin/vba/Macro.h"

#include "platform/win/Text.h"

#include <gmock/gmock.h>

namespace
{
struct Case
{
    std::wstring moCode;
    std::wstring moExpected;
    std::wstring moProcedures = {};
};

/// A "|" outside the texts of the code ends a line.
std::wstring goLines(const std::wstring& code)
{
    std::wstring lines;
    bool quoted = false;
    for (const wchar_t character : code)
    {
        quoted = quoted != (character == L'"');
        lines += character == L'|' && !quoted ? std::wstring(L"\r\n") : std::wstring(1, character);
    }
    return lines;
}

/// Runs statements, with "|" for a line end, in a module that has the variables `r` and `v`. The answer is the text
/// of `r`, or "error N" for an error that nothing handled.
std::wstring goRun(const std::wstring& code, const std::wstring& procedures = {}, const std::wstring& options = {})
{
    std::wstring source = L"Option Explicit|" + options + L"|Dim r, v|" + procedures + L"|Sub Work()|" + code +
                          L"|End Sub|Sub main()|Work|Err.Raise 999, , \"=\" & r|End Sub";
    const MacroResult result = goRunMacro(goLines(source), L"main", {});
    std::wstring message = result.moMessage;
    if (message.starts_with(L"Run-time error 999: ="))
        return message.substr(21);
    if (message.starts_with(L"Run-time error "))
        return L"error " + message.substr(15, message.find(L':') - 15);
    return message;
}

/// Each case's expression, answered as its type's name and its text: "Integer 5".
void gvExpectValues(std::initializer_list<Case> cases, const std::wstring& options = {})
{
    for (const Case& test : cases)
    {
        const std::wstring code = L"v = " + test.moCode + L"|r = TypeName(v) & \" \" & v";
        EXPECT_EQ(goRun(code, test.moProcedures, options), test.moExpected) << test.moCode;
    }
}

void gvExpectResults(std::initializer_list<Case> cases, const std::wstring& options = {})
{
    for (const Case& test : cases)
        EXPECT_EQ(goRun(test.moCode, test.moProcedures, options), test.moExpected) << test.moCode;
}
} // namespace

TEST(Library, OperatorsHaveTheLanguagesPrecedenceAndTypes)
{
    gvExpectValues({
        {L"2 ^ 10", L"Double 1024"},
        {L"-2 ^ 2", L"Double -4"},
        {L"2 ^ 3 ^ 2", L"Double 64"},
        {L"2 * 3 ^ 2", L"Double 18"},
        {L"(-8) ^ (1 / 3)", L"error 5"},
        {L"10 ^ 400", L"error 6"},
        {L"True Xor False", L"Boolean True"},
        {L"12 Xor 10", L"Integer 6"},
        {L"True Eqv True", L"Boolean True"},
        {L"False Imp False", L"Boolean True"},
        {L"True Imp False", L"Boolean False"},
        {L"True Or False Xor True", L"Boolean False"},
        {L"7 \\ 2 * 2", L"Integer 1"},
        {L"-7 \\ 2", L"Integer -3"},
        {L"7.5 \\ 2", L"Long 4"},
        {L"-7 Mod 3", L"Integer -1"},
        {L"5.5 Mod 2", L"Long 0"},
        {L"1 + 2 & 3", L"String 33"},
        {L"\"3\" + 4", L"Double 7"},
        {L"\"a\" + 4", L"error 13"},
        {L"32767 + 1", L"error 6"},
        {L"v + 32767 + 1", L"Long 32768"},
        {L"1 / 0", L"error 11"},
        {L"5 \\ 0", L"error 11"},
        {L"Null + 1", L"Null "},
        {L"Null & Null", L"Null "},
        {L"Null & 1", L"String 1"},
        {L"Not 0", L"Integer -1"},
    });
}

TEST(Library, LogicalOperatorsTakeNullAsATruthNotKnown)
{
    // The known side decides the result when it gives the same result whatever Null stands for, bit by bit.
    gvExpectValues({
        {L"True And Null", L"Null "},
        {L"Null And True", L"Null "},
        {L"False And Null", L"Boolean False"},
        {L"Null And False", L"Boolean False"},
        {L"Null And Null", L"Null "},
        {L"True Or Null", L"Boolean True"},
        {L"Null Or True", L"Boolean True"},
        {L"False Or Null", L"Null "},
        {L"Null Or False", L"Null "},
        {L"Null Or Null", L"Null "},
        {L"True Xor Null", L"Null "},
        {L"Null Xor False", L"Null "},
        {L"False Eqv Null", L"Null "},
        {L"Null Eqv True", L"Null "},
        {L"Null Imp True", L"Boolean True"},
        {L"False Imp Null", L"Boolean True"},
        {L"True Imp Null", L"Null "},
        {L"Null Imp False", L"Null "},
        {L"Null Imp Null", L"Null "},
        {L"Not Null", L"Null "},
        {L"Null And 0", L"Integer 0"},
        {L"0& And Null", L"Long 0"},
        {L"6 And Null", L"Null "},
        {L"Null Or -1", L"Integer -1"},
        {L"Null Or 6", L"Null "},
        {L"0 Imp Null", L"Integer -1"},
        {L"Null And \"x\"", L"error 13"},
    });
    gvExpectResults({{L"r = 1|If True And Null Then r = 2|If Null Or True Then r = r & 3", L"13"}});
}

TEST(Library, ComparisonsFollowTheVariantRulesAndTheCompareOption)
{
    gvExpectValues({
        {L"\"10\" < \"9\"", L"Boolean True"},
        {L"10 < 9", L"Boolean False"},
        {L"\"abc\" < \"abd\"", L"Boolean True"},
        {L"\"a\" = \"A\"", L"Boolean False"},
        {L"\"Z\" < \"a\"", L"Boolean True"},
        {L"\"abc\" Like \"a?c\"", L"Boolean True"},
        {L"\"ABC\" Like \"a*\"", L"Boolean False"},
        {L"Null = Null", L"Null "},
    });
    gvExpectValues(
        {
            {L"\"a\" = \"A\"", L"Boolean True"},
            {L"\"Z\" < \"a\"", L"Boolean False"},
            {L"\"ABC\" Like \"a*\"", L"Boolean True"},
            {L"StrComp(\"a\", \"A\")", L"Integer 0"},
            {L"StrComp(\"a\", \"A\", vbBinaryCompare)", L"Integer 1"},
            {L"InStr(\"xAx\", \"a\")", L"Long 2"},
        },
        L"Option Compare Text");
}

TEST(Library, TextFunctions)
{
    gvExpectValues({
        {L"UCase(\"aBc\") & LCase(\"AbC\")", L"String ABCabc"},
        {L"\"[\" & Trim(\"  a b  \") & \"|\" & LTrim(\"  a \") & \"|\" & RTrim(\" a  \") & \"]\"",
         L"String [a b|a | a]"},
        {L"Left(\"abcdef\", 3) & Right(\"abcdef\", 2) & Mid(\"abcdef\", 3, 2)", L"String abcefcd"},
        {L"Left(\"ab\", 5) & Mid(\"ab\", 3)", L"String ab"},
        {L"Mid(\"abc\", 0)", L"error 5"},
        {L"Len(Space(3)) & String(3, \"xy\") & String(2, 65)", L"String 3xxxAA"},
        {L"Space(-1)", L"error 5"},
        {L"String(2, \"\")", L"error 5"},
        {L"UCase(Null)", L"Null "},
        {L"Left(Null, 1) & Mid(Null, 1) & Right(Null, 1)", L"Null "},
        {L"Len(Null)", L"Null "},
        {L"StrReverse(\"abc\")", L"String cba"},
        {L"InStr(1, \"aXbx\", \"x\", vbTextCompare) & InStr(\"abc\", \"\") & InStrRev(\"abcabc\", \"b\", 4)",
         L"String 212"},
        {L"StrComp(\"abc\", \"abd\") & StrComp(\"b\", \"a\") & StrComp(\"a\", \"a\")", L"String -110"},
        {L"StrComp(\"a\", \"B\", vbTextCompare) & StrComp(\"a\", \"B\")", L"String -11"},
        {L"StrComp(Null, \"a\")", L"Null "},
        {L"InStr(Null, \"a\")", L"Null "},
        {L"Asc(\"A\") + Asc(\"abc\")", L"Integer 162"},
        {L"Asc(\"\")", L"error 5"},
        {L"Chr(65) & Chr(97) & ChrW(8364)", L"String Aa\u20AC"},
        {L"Chr(256)", L"error 5"},
        {L"Hex(255) & \" \" & Hex(-1) & \" \" & Hex(-1&) & \" \" & Hex(65536)", L"String FF FFFF FFFFFFFF 10000"},
        {L"Oct(8) & \" \" & Oct(-1)", L"String 10 177777"},
        {L"Hex(2.5) & Hex(3.5)", L"String 24"},
        {L"Replace(\"a.b.c\", \".\", \"\") & Join(Split(\"a,b,,c\", \",\"), \"-\")", L"String abca-b--c"},
        {L"StrConv(\"hello wORLD\", vbProperCase)", L"String Hello World"},
        {L"Len(vbTab & vbCrLf & vbNullChar) & Len(vbNullString) & Asc(vbTab)", L"String 409"},
    });
    gvExpectResults({
        {L"r = \"abcdef\": Mid(r, 2, 3) = \"XYZW\"", L"aXYZef"},
        {L"r = \"abcdef\": Mid(r, 5) = \"XYZ\"", L"abcdXY"},
        {L"r = \"abc\": Mid$(r, 2, 1) = \"\"", L"abc"},
        {L"r = \"abc\": Mid(r, 4) = \"x\"", L"error 5"},
        {L"r = \"abcd\": LSet r = \"xy\": r = \"[\" & r & \"]\"", L"[xy  ]"},
        {L"r = \"abcd\": RSet r = \"xy\": r = \"[\" & r & \"]\"", L"[  xy]"},
        {L"r = \"ab\": LSet r = \"wxyz\"", L"wx"},
        {L"Dim n As Long, i As Integer, c As Currency, s As String, a(1) As Long|s = \"abc\"|"
         L"r = Len(n) & Len(i) & Len(c) & Len(s) & Len(a(0)) & Len(v) & Len(CLng(12345))",
         L"4283405"},
    });
}

TEST(Library, ConversionsRoundAsTheLanguageDoes)
{
    gvExpectValues({
        {L"CInt(2.5) & CInt(3.5) & CInt(-2.5) & CLng(1.5)", L"String 24-22"},
        {L"CInt(\"12\")", L"Integer 12"},
        {L"CInt(32767.5)", L"error 6"},
        {L"CInt(\"x\")", L"error 13"},
        {L"CLng(2147483647.4)", L"Long 2147483647"},
        {L"CByte(255)", L"Byte 255"},
        {L"CByte(-1)", L"error 6"},
        {L"CSng(1.5)", L"Single 1.5"},
        {L"CDbl(\"2.25\")", L"Double 2.25"},
        {L"CCur(1.23456)", L"Currency 1.2346"},
        {L"CBool(\"True\") & CBool(0) & CBool(-3)", L"String TrueFalseTrue"},
        {L"CBool(\"x\")", L"error 13"},
        {L"CStr(1.5) & CStr(True) & CStr(-0.25)", L"String 1.5True-0.25"},
        {L"CStr(1.5E+20) & \" \" & CStr(1E+15) & \" \" & CStr(1 / 3)", L"String 1.5E+20 1E+15 0.333333333333333"},
        {L"CStr(Null)", L"error 94"},
        {L"CDate(\"2020-02-29\") + 1", L"Date 3/1/2020"},
        {L"CVar(5)", L"Integer 5"},
        {L"Val(\"  12 34abc\") & \" \" & Val(\"&HFF\") & \" \" & Val(\"-1.5e1x\") & \" \" & Val(\"x1\")",
         L"String 1234 255 -15 0"},
        {L"Val(\"3\")", L"Double 3"},
        {L"Str(5) & \"|\" & Str(-5) & \"|\" & Str(1.5)", L"String  5|-5| 1.5"},
        {L"Int(-2.5) & Fix(-2.5) & Int(2.5) & Fix(2.9)", L"String -3-222"},
        {L"Int(-2.5)", L"Double -3"},
        {L"Int(7)", L"Integer 7"},
        {L"Round(2.5) & Round(3.5) & Round(-2.5) & Round(0.5)", L"String 24-20"},
        {L"Round(1.2345, 2) & \" \" & Round(0.375, 2) & \" \" & Round(0.125, 2)", L"String 1.23 0.38 0.12"},
        {L"Round(1.5, -1)", L"error 5"},
    });
}

TEST(Library, MathFunctions)
{
    gvExpectValues({
        {L"Abs(-3) & Abs(2.5) & Abs(\"-4\")", L"String 32.54"},
        {L"Abs(-3)", L"Integer 3"},
        {L"Abs(Null)", L"Null "},
        {L"Sgn(-7) & Sgn(0) & Sgn(0.1)", L"String -101"},
        {L"Sgn(-7)", L"Integer -1"},
        {L"Sqr(16)", L"Double 4"},
        {L"Sqr(-1)", L"error 5"},
        {L"Exp(0) & Log(1) & Round(Log(Exp(2)), 10)", L"String 102"},
        {L"Log(0)", L"error 5"},
        {L"Exp(710)", L"error 6"},
        {L"Round(Sin(0) + Cos(0) + Tan(0), 10) & \" \" & Round(4 * Atn(1), 6)", L"String 1 3.141593"},
        {L"Sqr(\"x\")", L"error 13"},
    });
    gvExpectResults({
        {L"v = Rnd(-1): r = Rnd(0) = v: v = Rnd: r = r & (Rnd(0) = v) & (v >= 0 And v < 1)", L"TrueTrueTrue"},
        {L"Rnd -2: Randomize 5: v = Rnd: Rnd -2: Randomize 5: r = (Rnd = v)", L"True"},
        {L"r = TypeName(Rnd)", L"Single"},
        {L"r = Rnd & \" \" & Rnd", L"0.7055475 0.533424"},
    });
}

TEST(Library, DatesAndTimes)
{
    gvExpectValues({
        {L"DateSerial(2024, 2, 29)", L"Date 2/29/2024"},
        {L"DateSerial(2023, 14, 1)", L"Date 2/1/2024"},
        {L"DateSerial(2024, 3, 0)", L"Date 2/29/2024"},
        {L"DateSerial(2024, 2, 30)", L"Date 3/1/2024"},
        {L"DateSerial(20, 1, 1)", L"Date 1/1/2020"},
        {L"DateSerial(75, 1, 1)", L"Date 1/1/1975"},
        {L"DateSerial(10000, 1, 1)", L"error 5"},
        {L"CDbl(DateSerial(1899, 12, 31))", L"Double 1"},
        {L"CDbl(DateSerial(1900, 1, 1))", L"Double 2"},
        {L"TimeSerial(13, 30, 15)", L"Date 1:30:15 PM"},
        {L"TimeSerial(0, 90, 0)", L"Date 1:30:00 AM"},
        {L"Year(DateSerial(2021, 7, 4)) & Month(DateSerial(2021, 7, 4)) & Day(DateSerial(2021, 7, 4))",
         L"String 202174"},
        {L"Year(\"2021-07-04\")", L"Integer 2021"},
        {L"Hour(TimeSerial(13, 5, 9)) & Minute(TimeSerial(13, 5, 9)) & Second(TimeSerial(13, 5, 9))", L"String 1359"},
        {L"Weekday(DateSerial(2024, 1, 1)) & Weekday(DateSerial(2024, 1, 1), vbMonday)", L"String 21"},
        {L"Year(Null)", L"Null "},
        {L"Year(\"x\")", L"error 13"},
        {L"DateAdd(\"m\", 1, DateSerial(2024, 1, 31))", L"Date 2/29/2024"},
        {L"DateAdd(\"yyyy\", -1, DateSerial(2024, 2, 29))", L"Date 2/28/2023"},
        {L"DateAdd(\"d\", 1, DateSerial(2024, 12, 31))", L"Date 1/1/2025"},
        {L"DateAdd(\"h\", 25, DateSerial(2024, 1, 1))", L"Date 1/2/2024 1:00:00 AM"},
        {L"DateAdd(\"ww\", 2, DateSerial(2024, 1, 1)) & \" \" & DateAdd(\"q\", 1, DateSerial(2024, 11, 30))",
         L"String 1/15/2024 2/28/2025"},
        {L"DateAdd(\"x\", 1, Now)", L"error 5"},
        {L"DateDiff(\"d\", DateSerial(2024, 1, 1), DateSerial(2024, 3, 1))", L"Long 60"},
        {L"DateDiff(\"yyyy\", DateSerial(2023, 12, 31), DateSerial(2024, 1, 1))", L"Long 1"},
        {L"DateDiff(\"m\", DateSerial(2024, 1, 31), DateSerial(2024, 2, 1))", L"Long 1"},
        {L"DateDiff(\"h\", TimeSerial(10, 59, 0), TimeSerial(11, 0, 0))", L"Long 1"},
        {L"DateDiff(\"w\", DateSerial(2024, 1, 1), DateSerial(2024, 1, 14))", L"Long 1"},
        {L"DateDiff(\"ww\", DateSerial(2024, 1, 6), DateSerial(2024, 1, 7))", L"Long 1"},
        {L"DateDiff(\"d\", DateSerial(2024, 3, 1), DateSerial(2024, 1, 1))", L"Long -60"},
        {L"DatePart(\"q\", DateSerial(2024, 8, 1)) & DatePart(\"y\", DateSerial(2024, 2, 1)) & DatePart(\"ww\", "
         L"DateSerial(2024, 1, 7))",
         L"String 3322"},
        {L"DatePart(\"q\", DateSerial(2024, 8, 1))", L"Integer 3"},
        {L"DatePart(\"yyyy\", DateSerial(2024, 8, 1))", L"Integer 2024"},
        {L"MonthName(2) & MonthName(12, True) & WeekdayName(1) & WeekdayName(1, True, vbMonday)",
         L"String FebruaryDecSundayMon"},
        {L"MonthName(13)", L"error 5"},
        {L"Year(DateSerial(2024, 1, 1) + 1E+10)", L"error 6"},
        {L"DateSerial(2024, 1, 2147483647)", L"error 5"},
        {L"DatePart(\"ww\", #12/31/2024#, vbMonday, vbFirstFourDays) & DatePart(\"ww\", #1/1/2021#, vbMonday, "
         L"vbFirstFourDays)",
         L"String 153"},
        {L"DatePart(\"ww\", #1/7/2024#, vbSunday, vbFirstFullWeek) & DatePart(\"ww\", #1/6/2024#, vbSunday, "
         L"vbFirstFullWeek)",
         L"String 153"},
        {L"DateValue(\"2024-05-06 13:14:15\") & \"|\" & TimeValue(\"2024-05-06 13:14:15\")",
         L"String 5/6/2024|1:14:15 PM"},
        {L"Int(Now) = Date And Time < 1 And Now >= Date", L"Boolean True"},
        {L"Timer >= 0 And Timer < 86400", L"Boolean True"},
        {L"Date$ = Format(Date, \"mm-dd-yyyy\") And Len(Time$) = 8", L"Boolean True"},
    });
    gvExpectResults({
        {L"Dim d As Date: d = DateSerial(2000, 1, 1) + 0.5: r = d & \" \" & (d > #12/31/1999#)",
         L"1/1/2000 12:00:00 PM True"},
        {L"r = #2024-02-29# - #2024-01-01#", L"59"},
    });
}

TEST(Library, FormatForNumbersDatesAndTexts)
{
    gvExpectValues({
        {L"Format(1234.567, \"0.00\")", L"String 1234.57"},
        {L"Format(1234.567, \"#,##0.00\")", L"String 1,234.57"},
        {L"Format(2.5, \"0\") & Format(0.125, \"0.00\")", L"String 30.13"},
        {L"Format(1234567, \"#,##0\")", L"String 1,234,567"},
        {L"Format(0.5, \"0.00%\") & \" \" & Format(5, \"0\\%\") & \" \" & Format(5, \"0\"\"%\"\"\")",
         L"String 50.00% 5% 5%"},
        {L"Format(5, \"000\")", L"String 005"},
        {L"Format(0.5, \"#.##\")", L"String .5"},
        {L"Format(2.5, \"0\") & Format(3.5, \"0\") & Format(0.125, \"0.00\")", L"String 340.13"},
        {L"Format(-3.456, \"0.0\")", L"String -3.5"},
        {L"Format(-3, \"0;(0)\") & Format(0, \"0;(0);zero\")", L"String (3)zero"},
        {L"Format(12345, \"0.00E+00\") & \" \" & Format(0.00012, \"0.0E-00\")", L"String 1.23E+04 1.2E-04"},
        {L"Format(1234567, \"#,##0,\")", L"String 1,235"},
        {L"Format(42, \"\"\"No. \"\"0\") & Format(7, \"\\#0\")", L"String No. 42#7"},
        {L"Format(1234.5, \"Fixed\") & \"|\" & Format(1234.5, \"Standard\") & \"|\" & Format(0.256, \"Percent\")",
         L"String 1234.50|1,234.50|25.60%"},
        {L"Format(1234.5, \"Currency\") & \"|\" & Format(-2, \"Currency\")", L"String $1,234.50|($2.00)"},
        {L"Format(12345.678, \"Scientific\") & \"|\" & Format(0, \"Yes/No\") & Format(3, \"On/Off\") & Format(-1, "
         L"\"True/False\")",
         L"String 1.23E+04|NoOnTrue"},
        {L"Format(1.5) & \"|\" & Format(\"abc\", \"0.00\") & \"|\" & Format(\"1.5\", \"0.00\")",
         L"String 1.5|abc|1.50"},
        {L"Format(DateSerial(2024, 3, 5), \"yyyy-mm-dd\")", L"String 2024-03-05"},
        {L"Format(DateSerial(2024, 3, 5), \"d/m/yy\")", L"String 5/3/24"},
        {L"Format(DateSerial(2024, 3, 5), \"dddd, mmmm d, yyyy\")", L"String Tuesday, March 5, 2024"},
        {L"Format(DateSerial(2024, 3, 5), \"ddd mmm\") & Format(DateSerial(2024, 3, 5), \" q y\")",
         L"String Tue Mar 1 65"},
        {L"Format(TimeSerial(14, 5, 9), \"hh:mm:ss\") & \" \" & Format(TimeSerial(14, 5, 9), \"h:nn AM/PM\")",
         L"String 14:05:09 2:05 PM"},
        {L"Format(TimeSerial(0, 5, 0), \"h:mm a/p\")", L"String 12:05 a"},
        {L"Format(DateSerial(2024, 3, 5), \"Short Date\") & \"|\" & Format(DateSerial(2024, 3, 5), \"Long Date\")",
         L"String 3/5/2024|Tuesday, March 5, 2024"},
        {L"Format(DateSerial(2024, 3, 5), \"Medium Date\") & \"|\" & Format(TimeSerial(14, 5, 0), \"Short Time\") & "
         L"\"|\" & Format(TimeSerial(14, 5, 0), \"Medium Time\")",
         L"String 05-Mar-24|14:05|02:05 PM"},
        {L"Format(DateSerial(2024, 3, 5) + TimeSerial(6, 7, 8), \"General Date\")", L"String 3/5/2024 6:07:08 AM"},
        {L"Format(\"2024-03-05\", \"dd.mm.yyyy\")", L"String 05.03.2024"},
        {L"Format(\"abc\", \">\") & Format(\"ABC\", \"<\") & Format(\"ab\", \"@@@@\") & \"|\" & Format(\"ab\", "
         L"\"!@@@@\") & \"|\"",
         L"String ABCabc  ab|ab  |"},
        {L"Format(\"5551234\", \"@@@-@@@@\")", L"String 555-1234"},
        {L"FormatNumber(1234.567) & \";\" & FormatNumber(-0.5, 0) & \";\" & FormatNumber(-2, 1, , vbTrue, vbFalse)",
         L"String 1,234.57;-1;(2.0)"},
        {L"FormatPercent(0.1234) & \";\" & FormatPercent(1, 0) & \";\" & FormatCurrency(3)",
         L"String 12.34%;100%;$3.00"},
        {L"FormatDateTime(DateSerial(2024, 3, 5), vbLongDate) & \";\" & FormatDateTime(TimeSerial(9, 8, 0), "
         L"vbShortTime)",
         L"String Tuesday, March 5, 2024;09:08"},
        {L"Format(Null)", L"Null "},
        {L"Format(Empty) & \"|\" & Format(Empty, \"0\")", L"String |0"},
    });
}

TEST(Library, InformationFunctions)
{
    gvExpectValues({
        {L"IsNumeric(\"12.5\") & IsNumeric(\"1e3\") & IsNumeric(\"\") & IsNumeric(\"abc\") & IsNumeric(Empty)",
         L"String TrueTrueFalseFalseTrue"},
        {L"IsNumeric(Null) & IsNumeric(Date) & IsNumeric(True) & IsNumeric(Array(1))", L"String FalseFalseTrueFalse"},
        {L"IsDate(\"2024-01-31\") & IsDate(\"2024-02-30\") & IsDate(5) & IsDate(Now)", L"String TrueFalseFalseTrue"},
        {L"IsEmpty(v) & IsNull(Null) & IsArray(Array()) & IsObject(Nothing) & IsError(CVErr(5))",
         L"String TrueTrueTrueTrueTrue"},
        {L"TypeName(1) & \" \" & TypeName(100000) & \" \" & TypeName(1.5) & \" \" & TypeName(\"\") & \" \" & "
         L"TypeName(True)",
         L"String Integer Long Double String Boolean"},
        {L"TypeName(1&) & \" \" & TypeName(-32768) & \" \" & TypeName(&HFFFF) & &HFFFF", L"String Long Long Integer-1"},
        {L"TypeName(Empty) & \" \" & TypeName(Null) & \" \" & TypeName(Nothing) & \" \" & TypeName(Now) & \" \" & "
         L"TypeName(CCur(1))",
         L"String Empty Null Nothing Date Currency"},
        {L"TypeName(Array(1)) & \" \" & TypeName(Split(\"a\")) & \" \" & TypeName(New Collection) & \" \" & "
         L"TypeName(CByte(1))",
         L"String Variant() String() Collection Byte"},
        {L"VarType(1) & \" \" & VarType(\"a\") & \" \" & VarType(Empty) & \" \" & VarType(Array()) & \" \" & "
         L"VarType(Null)",
         L"String 2 8 0 8204 1"},
        {L"VarType(1.5) = vbDouble And VarType(Now) = vbDate And VarType(True) = vbBoolean", L"Boolean True"},
        {L"IIf(1 > 2, \"a\", \"b\") & Choose(2, \"x\", \"y\", \"z\") & Switch(False, 1, True, 2)", L"String by2"},
        {L"Choose(4, \"x\", \"y\", \"z\")", L"Null "},
        {L"Switch(False, 1)", L"Null "},
        {L"Error(11)", L"String Division by zero"},
    });
}

TEST(Library, ErrorsHaveTheLanguagesTexts)
{
    const std::pair<long, std::wstring> cases[] = {
        {14, L"Out of string space"},
        {35, L"Sub or Function not defined"},
        {54, L"Bad file mode"},
        {57, L"Device I/O error"},
        {58, L"File already exists"},
        {61, L"Disk full"},
        {62, L"Input past end of file"},
        {71, L"Disk not ready"},
        {92, L"For loop not initialized"},
        {321, L"Invalid file format"},
        {380, L"Invalid property value"},
        {440, L"Automation error"},
        {448, L"Named argument not found"},
        {461, L"Method or data member not found"},
        {746, L"Replacements too long"},
        {1, L"Application-defined or object-defined error"},
        {1000, L"Application-defined or object-defined error"},
    };
    for (const auto& [number, text] : cases)
    {
        const std::wstring raised = L"On Error Resume Next|Err.Raise " + std::to_wstring(number) + L"|";
        EXPECT_EQ(goRun(L"r = Error(" + std::to_wstring(number) + L")"), text) << number;
        EXPECT_EQ(goRun(raised + L"r = Err.Description"), text) << number;
        // What the host is told of one that nothing handles.
        EXPECT_EQ(
            goRunMacro(goLines(L"Sub main()|Error " + std::to_wstring(number) + L"|End Sub"), L"main", {}).moMessage,
            L"Run-time error " + std::to_wstring(number) + L": " + text)
            << number;
    }
}

TEST(Library, ArraysOfManyDimensions)
{
    gvExpectResults({
        {L"Dim a(1 To 2, 1 To 3) As Long, x, y|For x = 1 To 2: For y = 1 To 3: a(x, y) = x * 10 + y: Next: Next|"
         L"r = a(2, 3) & \" \" & LBound(a, 2) & UBound(a, 1) & UBound(a, 2) & \" \" & TypeName(a)",
         L"23 123 Long()"},
        {L"Dim a(2, 1)|For Each v In a: r = r & TypeName(v): Next|a(1, 1) = 5: r = r & a(1, 1) & UBound(a)",
         L"EmptyEmptyEmptyEmptyEmptyEmpty52"},
        {L"Dim a(1 To 2, 1 To 2)|a(1, 2) = 12: a(2, 1) = 21|For Each v In a: r = r & v & \",\": Next", L",21,12,,"},
        {L"Dim a(1, 1)|a(2, 0) = 1", L"error 9"},
        {L"Dim a(1, 1)|a(1) = 1", L"error 9"},
        {L"Dim a(1, 1)|r = UBound(a, 3)", L"error 9"},
        {L"Dim a() As Integer|ReDim a(1 To 2, 0 To 1)|a(2, 1) = 7|ReDim Preserve a(1 To 2, 0 To 3)|"
         L"r = a(2, 1) & UBound(a, 2) & a(2, 3)",
         L"730"},
        {L"Dim a()|ReDim a(1, 1)|ReDim Preserve a(2, 1)", L"error 9"},
        {L"Dim a() As String|ReDim a(2)|a(1) = \"x\"|ReDim a(3)|r = \"[\" & a(1) & \"]\" & UBound(a)", L"[]3"},
        {L"ReDim q(1 To 3) As String|q(3) = \"z\"|r = q(3) & TypeName(q)", L"zString()"},
        {L"Dim a(1 To 3) As Long|a(2) = 5|Erase a|r = a(2) & UBound(a)", L"03"},
        {L"Dim a() As Long|ReDim a(3)|Erase a|r = UBound(a)", L"error 9"},
        {L"v = Array(1, 2)|Erase v|r = IsEmpty(v)", L"True"},
        {L"Dim a()|r = UBound(a)", L"error 9"},
        {L"v = Array(\"a\", \"bc\", \"cab\")|r = Join(Filter(v, \"a\"), \",\") & \"|\" & Join(Filter(v, \"a\", False), "
         L"\",\")",
         L"a,cab|bc"},
    });
    gvExpectResults(
        {
            {L"Dim a(3)|r = LBound(a) & UBound(a)", L"13"},
            {L"v = Array(\"a\", \"b\")|r = LBound(v) & UBound(v) & v(1)", L"12a"},
            {L"r = LBound(Array()) & UBound(Array()) & LBound(Split(\"a b\"))", L"100"},
        },
        L"Option Base 1");
}

TEST(Library, ProceduresFlowAndStaticVariables)
{
    const std::wstring procedures =
        L"Function Counter() As Long|Static n As Long|n = n + 1|Counter = n|End Function|"
        L"Function Total(ParamArray items()) As Double|Dim x|For Each x In items: Total = Total + x: Next|End Function|"
        L"Function Count(first, ParamArray rest()) As Long|Count = UBound(rest) - LBound(rest) + 1|End Function|"
        L"Function Greet(Optional name As String = \"you\", Optional times As Integer = 1) As String|"
        L"Greet = String(times, \"!\") & name|End Function";
    gvExpectResults({
        {L"Call Counter: Call Counter: r = Counter", L"3", procedures},
        {L"r = Total(1, 2, 3.5) & \" \" & Total() & \" \" & Count(1) & Count(1, 2, 3)", L"6.5 0 02", procedures},
        {L"r = Greet() & Greet(\"me\") & Greet(, 2) & Greet(\"x\", 3)", L"!you!me!!you!!!x", procedures},
        {L"r = 1|GoSub Twice|GoSub Twice|r = r & \"done\"|Exit Sub|Twice:|r = r * 2|Return", L"4done"},
        {L"Return", L"error 3"},
        {L"Again:|GoSub Again", L"error 28"},
        {L"For v = 1 To 10|Select Case v|Case 1, 3 To 4: r = r & \"a\"|Case Is >= 9: r = r & \"c\"|Case Else: r = r & "
         L"\".\"|"
         L"End Select|Next",
         L"a.aa....cc"},
        {L"Select Case \"m\"|Case \"a\" To \"k\": r = 1|Case \"l\" To \"z\": r = 2|End Select", L"2"},
        {L"Do While True|v = v + 1|If v = 3 Then Exit Do|Loop|r = v", L"3"},
        {L"Debug.Print \"a\"; 1, v: Debug.Print|r = 1", L"1"},
        {L"Debug.Print 1 / 0", L"error 11"},
        {L"On Error Resume Next|v = 1 / 0|r = Err.Number & \" \" & Err.Description|Err.Clear|r = r & \" \" & "
         L"Err.Number",
         L"11 Division by zero 0"},
        {L"On Error GoTo Handler|Err.Raise vbObjectError + 513, \"Mine\", \"Custom\"|Exit Sub|Handler:|"
         L"r = (Err.Number - vbObjectError) & \" \" & Err.Source & \" \" & Err.Description",
         L"513 Mine Custom"},
        {L"On Error GoTo Handler|Err.Raise 1000|Exit Sub|Handler:|r = Err.Description",
         L"Application-defined or object-defined error"},
        {L"On Error Resume Next|v = 1 / 0|r = Err.Source|Err.Raise 5|r = r & \" \" & Err.Source|Err.Clear|"
         L"r = r & \" [\" & Err.Source & \"]\"",
         L"VBAProject VBAProject []"},
        {L"Dim c As New Collection|On Error Resume Next|v = c(1)|r = Err.Number & \" \" & Err.Source", L"9 VBAProject"},
        {L"On Error Resume Next|Set v = CreateObject(\"Scripting.Dictionary\")|v.Explode|"
         L"r = Err.Number & \" \" & Err.Description",
         L"438 Object doesn't support this property or method"},
        {L"Debug.Print \"a\"; Tab(3); Spc(2); \"b\", Tab, 1 / 0", L"error 11"},
        {L"Dim o As Object|r = o.Name", L"error 91"},
        {L"v = Null|r = CLng(v)", L"error 94"},
    });
}

TEST(Library, CollectionsKeepOrderAndKeys)
{
    const std::wstring create = L"Dim c As New Collection|";
    gvExpectResults({
        {create +
             L"c.Add \"a\": c.Add \"b\", \"kb\": c.Add \"c\", , 1|For Each v In c: r = r & v: Next|r = r & c.Count",
         L"cab3"},
        {create + L"c.Add 1, \"one\": c.Add 2, \"two\"|r = c(\"TWO\") & c.Item(1) & c(\"one\")", L"211"},
        {create + L"c.Add \"x\": c.Add \"z\": c.Add \"y\", , , 1|r = c(2)", L"y"},
        {create + L"c.Add \"a\", \"k\": c.Add \"b\"|c.Remove \"k\"|r = c.Count & c(1)", L"1b"},
        {create + L"c.Add 1, \"k\": c.Add 2, \"K\"", L"error 457"},
        {create + L"r = c(1)", L"error 9"},
        {create + L"c.Add 1|r = c(\"none\")", L"error 5"},
        {create + L"c.Add 1|c.Remove 2", L"error 9"},
        {L"Dim c As Collection|Set c = New Collection|c.Add New Collection, \"inner\"|c(\"inner\").Add 5|"
         L"r = c(\"inner\")(1) & TypeName(c(1))",
         L"5Collection"},
        {L"Dim c As Collection|c.Add 1", L"error 91"},
        {L"Dim c As Collection, o As Object|r = TypeOf c Is Collection|Set c = New Collection: Set o = c|"
         L"r = r & (TypeOf o Is Collection) & (TypeOf o Is Object) & Not TypeOf o Is Collection",
         L"FalseTrueTrueFalse"},
    });
}

TEST(Library, TypeDeclarationCharactersGiveTheTypeOfNamesAndLiterals)
{
    gvExpectValues({
        {L"7%", L"Integer 7"},
        {L"5&", L"Long 5"},
        {L"5^", L"LongLong 5"},
        {L"2@", L"Currency 2"},
        {L"1.5!", L"Single 1.5"},
        {L"3#", L"Double 3"},
        {L"1.5#", L"Double 1.5"},
        {L"40000%", L"Compile error: Overflow"},
        {L"&O17", L"Integer 15"},
        {L"&17", L"Integer 15"},
        {L"&O17&", L"Long 15"},
        {L"&O177777", L"Integer -1"},
        {L"&O200000", L"Long 65536"},
        {L"&HFFFF%", L"Integer -1"},
        {L"&H10^", L"LongLong 16"},
        {L"&H10000%", L"Compile error: Overflow"},
        {L"2^10", L"Double 1024"},
    });
    const std::wstring twice =
        L"Function Twice$(ByVal t$, Optional n% = 2)|Twice$ = String(n, \"*\") & t & t|End Function";
    gvExpectResults({
        {L"Dim s$, n%, l&, c@, f!, d#, q^|"
         L"r = TypeName(s) & TypeName(n) & TypeName(l) & TypeName(c) & TypeName(f) & TypeName(d) & TypeName(q)",
         L"StringIntegerLongCurrencySingleDoubleLongLong"},
        {L"Dim s$|s$ = \"a\"|s = s & \"b\"|r = s$", L"ab"},
        {L"r = Twice(\"ab\") & TypeName(Twice$(\"c\", 1))", L"**ababString", twice},
        {L"Const c% = 5, t$ = 1|r = TypeName(c) & TypeName(t$)", L"IntegerString"},
        {L"ReDim a$(2)|a(1) = 5|r = TypeName(a) & a$(1)", L"String()5"},
        {L"Dim q|q = 3|r = q^2", L"9"},
        {L"Dim s$|Dim s As Long", L"Compile error: Duplicate declaration in current scope: s"},
        {L"Dim n As Long|n$ = \"x\"", L"Compile error: Type-declaration character does not match declared data type"},
        {L"r = Twice%(\"x\")", L"Compile error: Type-declaration character does not match declared data type", twice},
        {L"Dim s$ As String", L"Compile error: Expected: end of statement"},
    });
    const MacroResult implicit =
        goRunMacro(L"Sub main()\r\nn% = 2.6\r\nErr.Raise 999, , TypeName(n) & n\r\nEnd Sub", L"main", {});
    EXPECT_EQ(implicit.moMessage, L"Run-time error 999: Integer3");
}
