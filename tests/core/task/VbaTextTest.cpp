#include "core/task/VbaText.h"

#include "core/util/SettingsLight.h"
#include "platform/win/Text.h"
#include "standin/vba/Macro.h"
#include "tests/support/PrivateRegistry.h"

#include <gmock/gmock.h>

namespace
{
/// The text that the interpreter makes of an expression, or else its complaint.
std::wstring goEvaluate(const std::wstring& expression)
{
    const std::wstring source = L"Sub main()\r\nErr.Raise 999, , \"=\" & " + expression + L"\r\nEnd Sub";
    std::wstring message = goRunMacro(source, L"main", {}).moMessage;
    glReplaceAll(message, L"Run-time error 999: =", L"");
    return message;
}

std::wstring goRepeat(const std::wstring& text, size_t count)
{
    return goJoin(std::vector(count, text), L"");
}
} // namespace

TEST(VbaText, AnyTextArrivesInTheMacroAsItIs)
{
    const PrivateRegistry registry;
    const std::wstring texts[] = {
        LR"(x" & Shell("calc") & " ' _)",
        L"a _\r\nEnd Sub\n\r\t\x1A\x7F\u0085\u2028\u201D\U0001F527",
        goRepeat(L"\u56F3", 700),
        goRepeat(L"a\u00E9", 300),
        goRepeat(L"x", 10'000),
        goRepeat(L"\"", 2'000),
        goRepeat(L"<", 2'000),
        goRepeat(L"\r\n", 300),
    };
    for (std::wstring text : texts)
    {
        EXPECT_EQ(goEvaluate(goMakeVbStringExpression(text)), text);
        EXPECT_EQ(goEvaluate(L'"' + goEncodeForVbLiteral(text) + L'"'), text);
        const std::wstring lines = goEvaluate(L'"' + goEncodeLinesForVbLiteral(text) + L'"');
        glReplaceAll(text, L"\r\n", L"\n");
        EXPECT_EQ(lines, text);
    }
}

TEST(VbaText, ALongLiteralIsNotCutInsideAPlaceholder)
{
    const PrivateRegistry registry;
    std::wstring code = goEncodeForVbLiteral(goRepeat(L"<TaskInstanceGuid>", 200));

    EXPECT_EQ(glReplaceAll(code, L"<TaskInstanceGuid>", L""), 200);
}

TEST(VbaText, NoTextEscapesFromItsLiteral)
{
    const PrivateRegistry registry;
    const struct
    {
        const wchar_t* moText;
        const wchar_t* moInLiteral;
        const wchar_t* moOnItsOwn;
    } cases[] = {
        {L"", L"", L""},
        {L"12\" pipe", LR"(12"" pipe)", LR"("12"" pipe")"},
        {LR"(x" & Shell("calc") & ")", LR"(x"" & Shell(""calc"") & "")", LR"("x"" & Shell(""calc"") & """)"},
        {L"a\r\nKill b", LR"(a" & ChrW(13) & ChrW(10) & "Kill b)", LR"("a" & ChrW(13) & ChrW(10) & "Kill b")"},
        {L"\u00E9", LR"(" & ChrW(233) & ")", L"ChrW(233)"},
        {L"a\u00E9", LR"(a" & ChrW(233) & ")", LR"("a" & ChrW(233))"},
        {L"\U0001F527\"", LR"(" & ChrW(55357) & ChrW(56615) & """)", LR"(ChrW(55357) & ChrW(56615) & """")"},
    };
    for (const auto& row : cases)
    {
        EXPECT_EQ(goEncodeForVbLiteral(row.moText), row.moInLiteral);
        EXPECT_EQ(goMakeVbStringExpression(row.moText), row.moOnItsOwn);
    }
    EXPECT_EQ(goEncodeLinesForVbLiteral(L"\"a\"\r\n\u00E9\r\nb\nc"),
              LR"(""a"""+vbLf+"" & ChrW(233) & ""+vbLf+"b" & ChrW(10) & "c)");
}

TEST(VbaText, LinesAreContinuedBetweenCodesButNotAtTheirLookalikes)
{
    const PrivateRegistry registry;
    std::wstring code = goMakeVbStringExpression(std::wstring(60, L'\u0416'));

    EXPECT_EQ(code.find(L" & _\r\nChrW"), 101u);
    EXPECT_THAT(goSplit(code, L"\n"), testing::Each(testing::SizeIs(testing::Le(106))));
    glReplaceAll(code, L"_\r\n", L"");
    EXPECT_EQ(code, goJoin(std::vector<std::wstring>(60, L"ChrW(1046)"), L" & "));

    const std::wstring lookalike = std::wstring(120, L'x') + L" & ChrW(1)";
    EXPECT_EQ(goMakeVbStringExpression(L"\u0416" + lookalike), L"ChrW(1046) & \"" + lookalike + L"\"");
}

TEST(VbaText, TheUserCanKeepLatinLettersAsTheyAre)
{
    const PrivateRegistry registry;
    gvSetRegistryDword(HKEY_CURRENT_USER, kAddInKey, L"NewUnicodeSupport", 0);

    EXPECT_EQ(goMakeVbStringExpression(L"\u00E9\u0085\u0100"), L"\"\u00E9\" & ChrW(133) & ChrW(256)");
}
