/*
 * The tests drive the page that maps sources to file card variables, from the text in the task
 * variable FileCardData to the list rows and back. A test stores lines, opens the page, works its
 * controls and compares the text that saving writes. A second group of tests makes chosen vault
 * calls fail, to show which failures are passed over, which ones block writing and which ones are
 * reported. Failures meant for saving have to be set after the page is loaded, and those meant for
 * loading before it.
 */
#include "ui/convert/FileCardPageDlg.h"

#include "tests/ui/convert/ConvertPageTest.h"

using testing::ElementsAre;

namespace
{
// A line holds the destination variable, the number of the source and a text. Source 1 is the file
// name, 8 is free text and 100 is the card variable that the text names. The text runs to the end
// of the line, so the semicolon in "Made by task; rev A" belongs to it.
constexpr wchar_t kMapping[] = L"Title;1;\nComment;8;Made by task; rev A\nProject;100;Project\n";

class FileCardPage : public ConvertPageTest
{
protected:
    FileCardPage() { mvDefineCardVariables({L"Title", L"author", L"_vx_ldr_mode_", L"Project", L"Comment"}); }

    // Returns what the task holds after saving, not what the page shows.
    std::wstring moSave()
    {
        EXPECT_EQ(moPage.mlSave(moTaskConfig), S_OK);
        return goToText(moTask.moGet(L"FileCardData"));
    }

    CFileCardPageDlg moPage{moVaultObject};
};

TEST_F(FileCardPage, OffersTheSourcesAndThePublicVariables)
{
    // With no mapping stored, loading answers S_FALSE and the page is usable all the same.
    EXPECT_EQ(mlOpen(moPage, moTaskConfig), S_FALSE);
    // Capitals sort before small letters, which puts "author" last. "_vx_ldr_mode_" is defined in
    // the vault but is not offered.
    EXPECT_THAT(goItemTexts(moPage, IDC_CARD_DESTINATION), ElementsAre(L"Comment", L"Project", L"Title", L"author"));
    EXPECT_THAT(goItemTexts(moPage, IDC_CARD_SOURCE),
                ElementsAre(L"Source File Name", L"Source File Path", L"Source Configuration",
                            L"Source Revision Number", L"Source Latest Revision Number", L"Source Version Number",
                            L"Source Workflow State", L"Conversion Date and Time", L"Free Text", L"Comment", L"Project",
                            L"Title", L"author"));
    moSave();
    mvExpectVariables({{L"FileCardData", L""}});
}

TEST_F(FileCardPage, KeepsTheRowsThatTheVaultKnows)
{
    const std::wstring longText(3000, L'x');
    // The first two added lines name a variable that the vault lacks, one as destination and one
    // as source, and are dropped. The internal variable is not offered for new rows but keeps its
    // stored one. Title may be a destination twice, and 3000 characters are not cut.
    moTask.mvSet(L"FileCardData", kMapping + (L"Gone;1;\nTitle;100;Gone\n_vx_ldr_mode_;7;old\nTitle;8;" + longText));
    mlOpen(moPage, moTaskConfig);
    EXPECT_THAT(goRowTexts(moPage, IDC_CARD_LIST),
                ElementsAre(L"Source File Name|Title", L"Made by task; rev A|Comment", L"Project|Project",
                            L"Conversion Date and Time|_vx_ldr_mode_", longText + L"|Title"));

    // Selecting a row fills the edit controls from it, which must not write anything back into
    // this row or another. Of the saved text only "old" is gone, since source 7 takes no text.
    for (const int row : {1, 0, 4, 3, 2})
        gvSelectRows(moPage, IDC_CARD_LIST, {row});
    EXPECT_EQ(moSave(), kMapping + (L"_vx_ldr_mode_;7;\nTitle;8;" + longText + L"\n"));
}

TEST_F(FileCardPage, ALineThatEndsInCarriageReturnAndLineFeedIsKept)
{
    // If the carriage return stayed in the text, the first row would name a variable "Project\r"
    // that the vault does not know, and the row would be lost. Saving writes plain line feeds.
    moTask.mvSet(L"FileCardData", L"Project;100;Project\r\nComment;8;Made by task\r\n");
    mlOpen(moPage, moTaskConfig);
    EXPECT_THAT(goRowTexts(moPage, IDC_CARD_LIST), ElementsAre(L"Project|Project", L"Made by task|Comment"));
    EXPECT_EQ(moSave(), L"Project;100;Project\nComment;8;Made by task\n");
}

TEST_F(FileCardPage, RowsAreAddedEditedAndRemoved)
{
    mlOpen(moPage, moTaskConfig);
    // A new row starts with the first destination, Comment, which is why no destination is chosen
    // for it here.
    gvClick(moPage, IDC_CARD_ADD);
    gvType(moPage, IDC_CARD_FREE_TEXT, L"Checked");
    gvSelect(moPage, IDC_CARD_SOURCE, L"Free Text");
    gvClick(moPage, IDC_CARD_ADD);
    gvType(moPage, IDC_CARD_FREE_TEXT, L"Dropped");
    // Changing the source away from free text disables the edit, and "Dropped" is not saved.
    gvSelect(moPage, IDC_CARD_SOURCE, L"author");
    gvSelect(moPage, IDC_CARD_DESTINATION, L"Title");
    EXPECT_FALSE(goItem(moPage, IDC_CARD_FREE_TEXT).mbIsEnabled());
    EXPECT_EQ(moSave(), L"Comment;8;Checked\nTitle;100;author\n");

    // This changes the second row, which is still selected. Going to the first row must show that
    // row's values and keep the change, which the last line of the test finds as source 9.
    gvSelect(moPage, IDC_CARD_SOURCE, L"Source Latest Revision Number");
    gvSelectRows(moPage, IDC_CARD_LIST, {0});
    EXPECT_EQ(goSelectedText(moPage, IDC_CARD_DESTINATION), L"Comment");
    EXPECT_EQ(goSelectedText(moPage, IDC_CARD_SOURCE), L"Free Text");
    EXPECT_EQ(goItem(moPage, IDC_CARD_FREE_TEXT).moGetText(), L"Checked");

    gvClick(moPage, IDC_CARD_REMOVE);
    EXPECT_FALSE(goItem(moPage, IDC_CARD_REMOVE).mbIsEnabled());
    EXPECT_EQ(goSelectedText(moPage, IDC_CARD_SOURCE), L"");
    EXPECT_EQ(moSave(), L"Title;9;\n");
}

TEST_F(FileCardPage, NamedVariablesGetATaskValue)
{
    // The map's operator[] inserts a missing entry, so this also adds what it is asked for.
    const auto cardValue = [&](const wchar_t* name) -> auto&
    {
        return moTask.moCardValues[moVault.mlFindVariable(name)];
    };
    cardValue(L"Project") = L"Kept";
    moTask.mvSet(L"FileCardData", L"Title;100;author\nProject;8;Comment\n");
    mlOpen(moPage, moTaskConfig);
    moSave();
    // Counted before cardValue looks anything up, as a lookup could add an entry. The three are
    // Title, author and Project: "Comment" is the free text of source 8 here and not a variable.
    EXPECT_EQ(moTask.moCardValues.size(), 3u);
    EXPECT_EQ(cardValue(L"Title").vt, VT_BSTR);
    EXPECT_EQ(cardValue(L"author").vt, VT_BSTR);
    EXPECT_EQ(goToText(cardValue(L"Project")), L"Kept");
}

// A row works without its variable's task value, so the mapping is written all the same.
TEST_F(FileCardPage, ACardValueThatCannotBeReadOrWrittenIsPassedOver)
{
    constexpr wchar_t kRows[] = L"Title;100;author\nProject;8;Comment\n";
    for (const char* call : {"IZvrTaskConfig::mlGetCardValue", "IZvrTaskConfig::mlSetCardValue"})
    {
        SCOPED_TRACE(call);
        moTask.moCardValues.clear();
        // The row for "Gone" is dropped on loading, so the text after saving differs from the
        // stored one and proves that the mapping was written.
        moTask.mvSet(L"FileCardData", kRows + std::wstring(L"Gone;1;\n"));
        CFileCardPageDlg page(moVaultObject);
        mlOpen(page, moTaskConfig);
        // Set after loading, so the first such call while saving fails. That is the one for Title,
        // and the variables after it must still get their value.
        moVault.moCalls.mvFailNth(call, 1, E_ACCESSDENIED);
        EXPECT_EQ(page.mlSave(moTaskConfig), S_OK);
        moVault.moCalls.mvReset();

        EXPECT_EQ(goToText(moTask.moGet(L"FileCardData")), kRows);
        EXPECT_FALSE(moTask.moCardValues.contains(moVault.mlFindVariable(L"Title")));
        for (const wchar_t* later : {L"author", L"Project"})
            EXPECT_TRUE(moTask.moCardValues.contains(moVault.mlFindVariable(later))) << later;
    }
}

TEST_F(FileCardPage, WhatCouldNotBeReadIsNotOverwritten)
{
    // Failing at the second variable leaves a list with one name in it. Rows checked against that
    // list would look unknown and be lost on saving.
    const std::pair<const char*, long> failures[] = {{"IZvrVariableManager::mlGetFirstVariablePosition", 1},
                                                     {"IZvrVariableManager::mlGetNextVariable", 2},
                                                     {"IZvrTaskConfig::mlGetVariable", 1}};
    moTask.mvSet(L"FileCardData", kMapping);
    for (const auto& [call, nth] : failures)
    {
        SCOPED_TRACE(call);
        moVault.moCalls.mvFailNth(call, nth);
        CFileCardPageDlg page(moVaultObject);
        mlOpen(page, moTaskConfig);
        EXPECT_FALSE(goItem(page, IDC_CARD_ADD).mbIsEnabled());
        // Saving reports success but writes nothing, so the stored mapping survives a page that
        // could not be filled.
        EXPECT_EQ(page.mlSave(moTaskConfig), S_OK);
        mvExpectVariables({{L"FileCardData", kMapping}});
    }
}

TEST_F(FileCardPage, SaveReportsEveryFailure)
{
    moTask.mvSet(L"FileCardData", kMapping);
    mlOpen(moPage, moTaskConfig);
    moVault.moCalls.mvFailNth("IZvrTaskConfig::mlSetVariable", 1, E_ACCESSDENIED);
    EXPECT_EQ(moPage.mlSave(moTaskConfig), E_ACCESSDENIED);

    // Without its window the page has no controls to read. Saving must fail rather than store an
    // empty mapping.
    moParent.mvDestroy();
    EXPECT_HRESULT_FAILED(moPage.mlSave(moTaskConfig));
    mvExpectVariables({{L"FileCardData", kMapping}});
}

TEST_F(FileCardPage, Picture)
{
    moTask.mvSet(L"FileCardData", kMapping);
    mlOpen(moPage, moTaskConfig);
    // The free text row, so that the picture shows the text edit in use.
    gvSelectRows(moPage, IDC_CARD_LIST, {1});
    EXPECT_EQ(goLayoutFaults(moPage), "");
    gvTakePicture(moPage, L"file-card-page");
}
} // namespace
