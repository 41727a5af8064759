#include "core/task/FileCardData.h"

#include <gtest/gtest.h>

TEST(FileCardData, KeepsTheLinesWhoseVariablesTheVaultHas)
{
    const std::vector<FileCardLine> expected = {
        {L"Title", kFreeText, L"Made by task; rev A"},
        {L"Title", kSourceCardVariable, L"Project"},
        {L"Project", kConversionTime, L""},
        {L"Project", kNoCardSource, L""},
    };
    EXPECT_EQ(goParseFileCardLines(L"Title;8;Made by task; rev A\n\ntitle;1;\nTitle;100;Gone\nTitle;100;Project\n"
                                   L"Title\nProject;7x;left over\nProject;8",
                                   {{L"Title", 1}, {L"Project", 2}}),
              expected);
}

TEST(FileCardData, ALineEndsBeforeItsCarriageReturn)
{
    const std::vector<FileCardLine> expected = {
        {L"Number", kSourceCardVariable, L"Number"},
        {L"Title", kFreeText, L"Made by task\r;"},
        {L"Title", kSourceFileName, L""},
    };
    EXPECT_EQ(goParseFileCardLines(L"Number;100;Number\r\n\r\nTitle;8;Made by task\r;\r\nTitle;1;\r",
                                   {{L"Title", 1}, {L"Number", 2}}),
              expected);
}
