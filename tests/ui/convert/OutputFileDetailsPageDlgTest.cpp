/*
 * Drives the output-file page of the task setup against a simulated vault, and checks what its
 * controls show and what the task's variables hold after a save. A typical test fills the
 * variables, opens the page, acts on its controls and saves through mvExpectSaved. The extension
 * in the page's examples follows the format chosen on moSettings, so both pages live in the
 * fixture. Failures are injected by the name of the host call, and a menu, message or dialog is
 * announced to moPopUps before the click that raises it.
 */
#include "ui/convert/OutputFileDetailsPageDlg.h"

#include "core/task/DateFormat.h"
#include "core/task/HostErrorText.h"
#include "res/CommonDialogs.h"
#include "tests/support/vault/PictureVault.h"
#include "tests/ui/convert/ConvertPageTest.h"

using testing::ElementsAre;

namespace
{
// Members are built in the order of their declaration, so moSettings has to stand before moPage,
// which receives it in its constructor. The base class comes before both, which is why moParent is
// ready for use in the constructor's body.
class OutputDetailsPage : public ConvertPageTest
{
protected:
    OutputDetailsPage() { moSettings.mvCreate(moParent.mhHandle()); }

    std::wstring moText(int id) const { return goItem(moPage, id).moGetText(); }

    // A failed ASSERT_EQ leaves only this helper, not the test that called it. The comparison
    // covers just the variables listed, so a test may name the one or two it is about; an empty
    // value {} expects the variable to be absent.
    void mvExpectSaved(const Variables& expected)
    {
        ASSERT_EQ(moPage.mlSave(moTaskConfig), S_OK);
        mvExpectVariables(expected);
    }

    CConversionSettingsPageDlg moSettings{moVaultObject, moTaskConfig, false};
    COutputFileDetailsPageDlg moPage{moVaultObject, moTaskConfig, kConvertTask, moSettings};
};

TEST_F(OutputDetailsPage, NewTaskStoresTheDefaults)
{
    mlOpen(moPage, moTaskConfig);
    // The default pattern is expanded with sample values: Part, vxtprt and Default give
    // Part_vxtprt_Default, and .pdf follows as long as no other format is chosen. An empty second
    // path leaves the bare "Example: ".
    EXPECT_EQ(moText(IDC_OUTPUT_PATH_EXAMPLE), L"Example: " + moPath(L"Part_vxtprt_Default.pdf"));
    EXPECT_EQ(moText(IDC_OUTPUT_PATH2_EXAMPLE), L"Example: ");
    mvExpectSaved({{L"ErrorLogPath", LR"(\Logs\Task)"},
                   {L"OutputPath", LR"(<Path>\<Filename>_<Extension>_<Configuration>)"},
                   {L"OutputPath2", L""},
                   {L"RefToSource", false},
                   {L"ReplaceOutput", true},
                   {L"PromptOutput", true},
                   {L"UsedVariables", L""}});
}

TEST_F(OutputDetailsPage, StoredSettingsSurviveAVaultThatTellsNothing)
{
    const Variables stored = {{L"ErrorLogPath", L"D:\\Logs"}, {L"OutputPath", L"<Path>\\%Number%"},
                              {L"OutputPath2", L"D:\\Copy"},  {L"RefToSource", true},
                              {L"ReplaceOutput", false},      {L"PromptOutput", false},
                              {L"UsedVariables", L"Number"}};
    mvSetVariables(stored);
    // None of these three answers is needed to show what the task has stored, so the load still
    // gives S_OK and the save returns the same values.
    for (const char* call : {"IZvrVariableManager::mlGetFirstVariablePosition", "IZvrVault5::mlGetRootFolderPath",
                             "IZvrTaskConfig::mlGetTaskName"})
        moVault.moCalls.mvFail(call);
    EXPECT_EQ(mlOpen(moPage, moTaskConfig), S_OK);
    mvExpectSaved(stored);

    moPopUps.mvExpectMenu({});
    gvClick(moPage, IDC_OUTPUT_PATH_MENU);
    // Without the card variables the menu keeps its ten fixed entries.
    EXPECT_EQ(moPopUps.moMenuEntries().size(), 10u);
}

TEST_F(OutputDetailsPage, ExampleHasSampleValuesAndTheChosenFormat)
{
    // The two revisions together give A1A1. Names are matched with their case, so <today> stays as
    // text while <Today> becomes the date, and %N% is left as it is.
    moTask.mvSet(L"OutputPath2",
                 LR"(<VaultPath>\<Revision><LatestRevision> <Version> <WorkflowState> <Today> <today> %N%)");
    mlOpen(moPage, moTaskConfig);
    // The format can be changed only on the other page, so the test goes there and back; the
    // example must then end in the new extension.
    moPage.mvShow(false);
    moParent.mvShowPage(moSettings);
    mvChooseFormat(moSettings, kFormatOvisto);
    moParent.mvShowPage(moPage);
    EXPECT_EQ(moText(IDC_OUTPUT_PATH2_EXAMPLE), L"Example: " + moVault.moRoot() + L"\\A1A1 1 Approved " +
                                                    goGetTodayText(moVault.moName) + L" <today> %N%.ovprt");
}

TEST_F(OutputDetailsPage, OnlyPathsInTheVaultGetThePlaceholder)
{
    // When the host gives the root with its backslash, the placeholder stands for that backslash
    // too: the path becomes <VaultPath>PDF, and the example still has a single separator. The
    // second path merely begins with the same characters as the root and belongs to a sibling
    // folder, so it stays as stored.
    moVault.mbRootEndsInBackslash = true;
    moTask.mvSet(L"OutputPath", moPath(L"PDF"));
    moTask.mvSet(L"OutputPath2", moVault.moRoot() + L"B\\PDF");
    mlOpen(moPage, moTaskConfig);
    EXPECT_EQ(moText(IDC_OUTPUT_PATH), L"<VaultPath>PDF");
    EXPECT_EQ(moText(IDC_OUTPUT_PATH_EXAMPLE), L"Example: " + moPath(L"PDF.pdf"));
    EXPECT_EQ(moText(IDC_OUTPUT_PATH2), moVault.moRoot() + L"B\\PDF");

    // While it is typed, the root's folder is no root until the separator that the host gives follows it.
    gvType(moPage, IDC_OUTPUT_PATH2, moVault.moRoot() + L"B\\PDF");
    EXPECT_EQ(moText(IDC_OUTPUT_PATH2), moVault.moRoot() + L"B\\PDF");

    // The sample source folder ends in no separator, as no source folder does.
    gvType(moPage, IDC_OUTPUT_PATH2, LR"(<Path>\x)");
    EXPECT_EQ(moText(IDC_OUTPUT_PATH2_EXAMPLE), L"Example: " + moPath(L"x.pdf"));
}

TEST_F(OutputDetailsPage, MenuGroupsTheVariablesAndTheSaveListsThoseInUse)
{
    // Names with the same first letter share a submenu, whatever their case and even if another
    // name stands between them. A letter with a single name, like Beta, gets no submenu.
    mvDefineCardVariables({L"Alpha", L"Amber", L"Beta", L"Apex", L"Cost", L"cu"});
    mlOpen(moPage, moTaskConfig);
    moPopUps.mvExpectMenu(LR"(Variables\Beta)");
    gvClick(moPage, IDC_OUTPUT_PATH2_MENU);
    const Texts& entries = moPopUps.moMenuEntries();
    // Asserted, because the iterator begin() + 9 below needs that many entries. Ten fixed ones,
    // the last being Todays Date, and six card variables make 16.
    ASSERT_EQ(entries.size(), 16u);
    EXPECT_THAT(Texts(entries.begin() + 9, entries.end()),
                ElementsAre(L"Todays Date", LR"(Variables\Alp - Amb\Alpha)", LR"(Variables\Alp - Amb\Amber)",
                            LR"(Variables\Alp - Amb\Apex)", LR"(Variables\Beta)", LR"(Variables\Cos - cu\Cost)",
                            LR"(Variables\Cos - cu\cu)"));

    // Cost is used twice but listed once, and the list does not follow the order of use in the
    // path. Without its percent signs, as typed next, Cost is plain text and drops out.
    gvType(moPage, IDC_OUTPUT_PATH, L"%Cost%%Beta%%Cost%");
    mvExpectSaved({{L"OutputPath2", L"%Beta%"}, {L"UsedVariables", L"Beta,Cost"}});
    gvType(moPage, IDC_OUTPUT_PATH, L"Cost");
    mvExpectSaved({{L"UsedVariables", L"Beta"}});
}

TEST_F(OutputDetailsPage, BrowseTakesTheFoldersFullPath)
{
    mlOpen(moPage, moTaskConfig);
    gvClick(moPage, IDC_OUTPUT_LOG_BROWSE);
    EXPECT_EQ(moText(IDC_OUTPUT_LOG_FOLDER), LR"(\Logs\Task)");

    // The browse answers with the bare name, from which the page has to get the full path, so the
    // folder must exist in the vault first.
    moVault.moAddFolder(L"Reports");
    moVault.moBrowseForFolder = [](HWND, const std::wstring&) { return L"Reports"; };
    gvClick(moPage, IDC_OUTPUT_LOG_BROWSE);
    EXPECT_EQ(moText(IDC_OUTPUT_LOG_FOLDER), moPath(L"Reports"));

    moVault.moCalls.mvFail("IZvrVault5::mlBrowseForFolder");
    moPopUps.mvExpectAnyMessage();
    gvClick(moPage, IDC_OUTPUT_LOG_BROWSE);
}

TEST_F(OutputDetailsPage, ABrowseThatFailsTellsTheHostsTextAndKeepsTheFolder)
{
    mlOpen(moPage, moTaskConfig);
    moVault.moAddFolder(L"Reports");
    moVault.moBrowseForFolder = [](HWND, const std::wstring&) { return L"Reports"; };
    // Choosing a folder takes two host calls, the browse and then the lookup of the path. Each
    // fails with a code of its own, so the message shows which failure was reported.
    const std::pair<const char*, HRESULT> failures[] = {{"IZvrVault5::mlBrowseForFolder", E_ACCESSDENIED},
                                                        {"IZvrFolder::mlGetLocalPath", E_FAIL}};
    for (const auto& [call, code] : failures)
    {
        SCOPED_TRACE(call);
        moVault.moCalls.mvFail(call, code);
        moPopUps.mvExpectMessage(goGetHostErrorText(code));
        gvClick(moPage, IDC_OUTPUT_LOG_BROWSE);
        moVault.moCalls.mvReset();
        EXPECT_EQ(moText(IDC_OUTPUT_LOG_FOLDER), LR"(\Logs\Task)");
    }
}

TEST_F(OutputDetailsPage, ScriptDialogSavesAtOnce)
{
    mlOpen(moPage, moTaskConfig);
    moPopUps.mvExpectDialog([](const Control& dialog) {
        gvType(dialog, IDC_SCRIPT_TEXT, L"Sub main");
        gvClick(dialog, IDOK);
    });
    gvClick(moPage, IDC_OUTPUT_SCRIPT);
    // OutputPath is still absent: the dialog's OK writes the script and its type but does not save
    // the page around it.
    mvExpectVariables({{L"__script", L"Sub main"}, {L"__type", 1L}, {L"OutputPath", {}}});
}

TEST_F(OutputDetailsPage, AScriptDialogThatCannotReadTheTaskTellsTheHostsTextInstead)
{
    const Variables stored = {{L"__script", L"mine"}, {L"__vx_version", 2020L}, {L"__type", 1L}};
    mvSetVariables(stored);
    mlOpen(moPage, moTaskConfig);
    const std::pair<const wchar_t*, HRESULT> failures[] = {
        {L"__script", E_ACCESSDENIED}, {L"__vx_version", E_ZVR_PERMISSION_DENIED}, {L"__type", E_FAIL}};
    // One unreadable variable is enough to keep the dialog from opening. The reset at the end of
    // each round lifts the failure, so that the next round meets only its own.
    for (const auto& [variable, code] : failures)
    {
        SCOPED_TRACE(variable);
        moVault.moCalls.mvFail("IZvrTaskConfig::mlGetVariable", code, variable);
        moPopUps.mvExpectMessage(goGetHostErrorText(code));
        gvClick(moPage, IDC_OUTPUT_SCRIPT);
        moVault.moCalls.mvReset();
    }
    mvExpectVariables(stored);

    // A text where a number is expected counts as a failed read as well.
    moTask.mvSet(L"__vx_version", L"x");
    moPopUps.mvExpectMessage(goGetHostErrorText(DISP_E_TYPEMISMATCH));
    gvClick(moPage, IDC_OUTPUT_SCRIPT);
}

TEST_F(OutputDetailsPage, LoadAndSaveEndAtTheirFirstFailure)
{
    mvSetVariables({{L"ErrorLogPath", L"D:\\Logs"}, {L"OutputPath2", L"Copy"}});
    // The log folder is read before OutputPath and the second path after it, so the first is shown
    // and the second stays empty.
    moVault.moCalls.mvFail("IZvrTaskConfig::mlGetVariable", E_ACCESSDENIED, L"OutputPath");
    EXPECT_EQ(mlOpen(moPage, moTaskConfig), E_ACCESSDENIED);
    EXPECT_EQ(moText(IDC_OUTPUT_LOG_FOLDER), L"D:\\Logs");
    EXPECT_EQ(moText(IDC_OUTPUT_PATH2), L"");

    // The save ends at its second write, before the empty box could replace the stored "Copy".
    // Once the window is destroyed there are no controls to read, and the save has to fail instead
    // of storing empty texts.
    moVault.moCalls.mvFailNth("IZvrTaskConfig::mlSetVariable", 2, E_ACCESSDENIED);
    EXPECT_EQ(moPage.mlSave(moTaskConfig), E_ACCESSDENIED);
    moParent.mvDestroy();
    EXPECT_HRESULT_FAILED(moPage.mlSave(moTaskConfig));
    mvExpectVariables({{L"ErrorLogPath", L"D:\\Logs"}, {L"OutputPath2", L"Copy"}});
}

TEST_F(OutputDetailsPage, Picture)
{
    const PictureVault vault;
    moTask.moName = L"Convert to PDF";
    moTask.mvSet(L"OutputPath2", LR"(<VaultPath>\Released\<Filename> <Revision>)");
    // moPage is bound to the fixture's vault, so the picture needs a page built on the
    // PictureVault.
    COutputFileDetailsPageDlg page(vault.moObject(), moTaskConfig, kConvertTask, moSettings);
    mlOpen(page, moTaskConfig);
    EXPECT_EQ(goLayoutFaults(page), "");
    gvTakePicture(page, L"output-file-details-page");
}
} // namespace
