#include "ui/common/ScriptResource.h"

#include "platform/win/Text.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(ScriptResource, AnyOtherKindGetsTheEmptyMacro)
{
    EXPECT_EQ(goLoadScriptResource(glGetScriptResourceId(kUnknownTask)),
              L"Option Explicit\r\n\r\nDim vxApp As Object\r\n\r\n\r\nSub main()\r\n\r\n"
              L"Set vxApp = Application.Vexdesk\r\n\r\nEnd Sub\r\n\r\n\n");
}

TEST(ScriptResource, MacrosAreAsciiWithWindowsLineEnds)
{
    for (const e_taskKind kind : {kConvertTask, kPrintTask})
    {
        std::wstring text = goLoadScriptResource(glGetScriptResourceId(kind));
        ASSERT_TRUE(text.ends_with(L"End Sub\r\n\n"));
        text.pop_back();
        glReplaceAll(text, L"\r\n", L"");
        EXPECT_TRUE(
            std::ranges::all_of(text, [](wchar_t character) { return character >= L' ' && character <= L'~'; }));
    }
}
