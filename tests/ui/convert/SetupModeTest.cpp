/*
 * Checks the page where the format, the configurations, the sheets and the 3D PDF themes and views
 * are chosen: what each format shows or enables, and which numbers and paths the save writes. A
 * test opens the page with mvOpen, changes it through mvChooseFormat, gvClick or gvType, and
 * compares the variables named in mvExpectSaved. The page lives for the whole test, so later steps
 * start from the choices made by earlier ones. Some tests load it again with mlLoad or clear the
 * task's variables, to tell what the page remembers from what the task still holds.
 */
#include "core/task/HostErrorText.h"
#include "platform/win/Text.h"
#include "tests/ui/convert/ConvertPageTest.h"

#include <set>

namespace
{
// Asked when primary views are switched on but none is chosen, both on leaving the page and on
// changing its 3D PDF tab.
constexpr wchar_t kConfirmNoViews[] = L"Are you sure you don't want to specify view(s) to publish at this time?";

class SetupMode : public ConvertPageTest
{
protected:
    void mvOpen() { ASSERT_EQ(mlOpen(moPage, moTaskConfig, 0), S_OK); }
    // IsWindowVisible is true only if the parent windows are visible too, so a control on a tab
    // that is not in front counts as hidden.
    bool mbIsShown(int id) const { return IsWindowVisible(goItem(moPage, id).mhHandle()); }

    // Variables that are not listed are not compared; {} stands for one that must be absent.
    void mvExpectSaved(const Variables& expected)
    {
        ASSERT_EQ(moPage.mlSave(moTaskConfig), S_OK);
        mvExpectVariables(expected);
    }

    CConversionSettingsPageDlg moPage{moVaultObject, moTaskConfig, false};
};

TEST_F(SetupMode, NewTaskStoresTheDefaults)
{
    mvOpen();
    EXPECT_EQ(goSelectedText(moPage, IDC_FORMAT), L"<Prompt the user>");
    EXPECT_FALSE(mbIsShown(IDC_OUTPUT_PATH));
    // No configuration or sheet is chosen by name, so neither name is written, and OutputPath is
    // left to the other page.
    mvExpectSaved({{L"FileFormat", 0L},
                   {L"SourceRefs", 6L},
                   {L"OutputConfs", 3L},
                   {L"FileConfs", 5L},
                   {L"OutputSheets", 3L},
                   {L"FileSheets", 5L},
                   {L"Asm3DPDFThemePath", L"theme.xml"},
                   {L"AsmThemeAndViewsChecks", 13L},
                   {L"AsmPrimaryViews", 0L},
                   {L"Part3DPDFThemePath", L"theme.xml"},
                   {L"PartThemeAndViewsChecks", 13L},
                   {L"PartPrimaryViews", 0L},
                   {L"StepVersion", 203L},
                   {L"NamedConf", {}},
                   {L"NamedSheet", {}},
                   {L"OutputPath", {}}});
}

TEST_F(SetupMode, StoredSettingsSurviveAnUntouchedPage)
{
    // These values differ from the defaults of a new task, so a control that failed to load would
    // show up in the save.
    const Variables stored = {{L"FileFormat", 23L},
                              {L"SourceRefs", 1L},
                              {L"OutputConfs", 8L},
                              {L"NamedConf", L"Flat*"},
                              {L"FileConfs", 3L},
                              {L"OutputSheets", 5L},
                              {L"FileSheets", 4L},
                              {L"Asm3DPDFThemePath", LR"(<VaultPath>\Themes\theme.xml)"},
                              {L"AsmThemeAndViewsChecks", 10L},
                              {L"AsmPrimaryViews", 1096L},
                              {L"Part3DPDFThemePath", LR"(D:\theme.xml)"},
                              {L"PartThemeAndViewsChecks", 5L}};
    mvSetVariables(stored);
    mvOpen();
    // The message gives the position in the list, not the stored number: format 23 is at index 11.
    EXPECT_EQ(moPage.mlSend(kGetFormatIndexMessage), 11);
    // With the variables cleared, whatever the save is found to write must come from the page
    // itself and cannot be left over from the setup.
    moTask.moVariables.clear();
    mvExpectSaved(stored);
}

TEST_F(SetupMode, EachFormatHasItsTabsAndOptions)
{
    // Numbers of the formats that have no options dialog; their button is disabled.
    const std::set<long> withoutOptions = {0, 1, 2, 4, 7, 11, 12, 14, 15, 21};
    mvOpen();
    // Taken before a format is chosen: controls come and go with the format, but the page must
    // keep this height.
    const int height = glHeight(moPage.moGetRect());
    for (const auto& [format, name] : goGetOutputFormats())
    {
        SCOPED_TRACE(format);
        mvChooseFormat(moPage, format);
        EXPECT_EQ(goItem(moPage, IDC_FORMAT_OPTIONS).mbIsEnabled(), !withoutOptions.contains(format));
        EXPECT_EQ(mbIsShown(IDC_3DPDF_TABS), format == kFormat3dPdf);
        EXPECT_EQ(mbIsShown(IDC_CONTENT_TABS), format != kFormat3dPdf);
        EXPECT_EQ(goLayoutFaults(moPage), "");
        EXPECT_EQ(glHeight(moPage.moGetRect()), height);
    }
}

TEST_F(SetupMode, OptionsButtonOpensTheFormatsDialog)
{
    mvOpen();
    mvChooseFormat(moPage, kFormatStep);
    moPopUps.mvExpectDialog([](const Control& dialog) {
        EXPECT_EQ(dialog.moGetText(), L"Advanced Scripting Options (STEP)");
        gvClick(dialog, IDOK);
    });
    gvClick(moPage, IDC_FORMAT_OPTIONS);
    // The dialog's OK writes its own values to the task at once. FileFormat is still absent
    // because the page has not been saved.
    mvExpectVariables({{L"StepVersion", 203L}, {L"FileFormat", {}}});
}

TEST_F(SetupMode, ConfigurationsShareAFileOnlyWhereTheyCan)
{
    mvOpen();
    mvChooseFormat(moPage, kFormatOvisto);
    EXPECT_FALSE(goItem(moPage, IDC_CONFS_NAME).mbIsEnabled());
    gvClick(moPage, IDC_CONFS_NAMED);
    gvClick(moPage, IDC_CONFS_ONE_FILE);
    gvClick(moPage, IDC_CONFS_ALLOW);
    // The name "Default" is offered by the page, as nothing was typed into the box.
    mvExpectSaved({{L"OutputConfs", 8L}, {L"NamedConf", L"Default"}, {L"FileConfs", 3L}});

    // STL has no choice of this kind, so the save writes 5, though 3 was stored a moment ago.
    mvChooseFormat(moPage, kFormatStl);
    EXPECT_FALSE(mbIsShown(IDC_CONFS_MULTI_BOX));
    mvExpectSaved({{L"FileConfs", 5L}});

    mvChooseFormat(moPage, kFormatOvisto);
    // The last active configuration is a single one, so there is nothing to join in one file and
    // the number is 5 again.
    gvClick(moPage, IDC_CONFS_LAST_ACTIVE);
    EXPECT_FALSE(goItem(moPage, IDC_CONFS_ONE_FILE).mbIsEnabled());
    mvExpectSaved({{L"OutputConfs", 4L}, {L"FileConfs", 5L}});
}

TEST_F(SetupMode, PaperSpaceBelongsToDxfAndDwg)
{
    mvOpen();
    gvSelect(moPage, IDC_CONTENT_TABS, L"Sheets");
    mvChooseFormat(moPage, kFormatDwg);
    gvClick(moPage, IDC_SHEETS_ONE_FILE);
    gvClick(moPage, IDC_SHEETS_PAPER_SPACE);
    // Paper space adds 8 to the number: 3 becomes 11 here, and 5 becomes 13 further down.
    mvExpectSaved({{L"FileSheets", 11L}});

    mvChooseFormat(moPage, kFormatPdf);
    EXPECT_FALSE(mbIsShown(IDC_SHEETS_PAPER_SPACE));
    // The box below moves up into the place of the hidden one, so that no gap is left. The 8 is
    // also taken out of the saved number.
    EXPECT_EQ(goItem(moPage, IDC_SHEETS_MULTI_ALLOW).moGetRect().top,
              goItem(moPage, IDC_SHEETS_PAPER_SPACE).moGetRect().top);
    mvExpectSaved({{L"FileSheets", 3L}});

    mvChooseFormat(moPage, kFormatDxf);
    // For the last active sheet the box is hidden as well, but DXF still has paper space, so the
    // earlier choice is saved: 5 + 8 = 13.
    gvClick(moPage, IDC_SHEETS_LAST_ACTIVE);
    EXPECT_FALSE(mbIsShown(IDC_SHEETS_PAPER_SPACE));
    mvExpectSaved({{L"OutputSheets", 5L}, {L"FileSheets", 13L}});
}

// The page falls back to "<Prompt the user>", which offers no paper space, for a format that it does not know; the
// task's choice stays for the format that the task names.
TEST_F(SetupMode, AFormatThatThePageDoesNotKnowLeavesThePaperSpaceChoiceAsStored)
{
    mvSetVariables({{L"FileFormat", 99L}, {L"FileSheets", 11L}});
    mvOpen();
    // Index 0 is the fallback entry. If the save removed the 8 as it does for PDF, 3 would be
    // stored instead of 11.
    EXPECT_EQ(moPage.mlSend(kGetFormatIndexMessage), 0);
    mvExpectSaved({{L"FileSheets", 11L}});
}

TEST_F(SetupMode, ThemeFolderIsStoredBelowThePlaceholder)
{
    mvOpen();
    mvChooseFormat(moPage, kFormat3dPdf);
    // The root is recognised in capitals too, and blanks at the end are dropped on saving, while
    // the example still shows them.
    gvType(moPage, IDC_ASM_THEME, goToUpper(moVault.moRoot()) + L"\\Themes  ");
    EXPECT_EQ(goItem(moPage, IDC_ASM_THEME_EXAMPLE).moGetText(), L"Example: " + moPath(L"Themes") + L"  ");

    gvSelect(moPage, IDC_3DPDF_TABS, L"Part");
    // The menu entry puts <VaultPath> into the box, and the save adds the separator and the file
    // name to it.
    moPopUps.mvExpectMenu(L"Vault Root Folder Path");
    gvClick(moPage, IDC_PART_THEME_MENU);
    mvExpectSaved({{L"Asm3DPDFThemePath", LR"(<VaultPath>\Themes\theme.xml)"},
                   {L"Part3DPDFThemePath", LR"(<VaultPath>\theme.xml)"}});
}

TEST_F(SetupMode, AThemeFolderKeepsTheFileNameInItsOwnName)
{
    // Only the last part of the path is taken off. A folder whose name contains theme.xml must
    // come through whole, and a bare file name gives an empty folder.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {LR"(D:\Themes\theme.xml.d\theme.xml)", LR"(D:\Themes\theme.xml.d\)"},
        {LR"(\\server\theme.xml\Gray\theme.xml)", LR"(\\server\theme.xml\Gray\)"},
        {L"theme.xml", L""},
    };
    mvOpen();
    for (const auto& [stored, folder] : cases)
    {
        mvSetVariables({{L"FileFormat", 1L}, {L"Asm3DPDFThemePath", stored}});
        ASSERT_EQ(moPage.mlLoad(moTaskConfig, 0), S_OK);
        moParent.mvShowPage(moPage);
        EXPECT_EQ(goItem(moPage, IDC_ASM_THEME).moGetText(), folder);
        mvExpectSaved({{L"Asm3DPDFThemePath", stored}});
    }
}

// The run takes the stored path as it stands, so what the page shows as its folder is no reason to rewrite it.
TEST_F(SetupMode, AThemePathIsShownAsItsFolderAndWrittenBackAsItWasUntilTheUserChangesIt)
{
    // The file name is recognised after either separator, in any case and with a blank behind it.
    // It has to be the whole last part, though: mytheme.xml is no match, so that path is shown in
    // full.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"D:/Themes/theme.xml", L"D:/Themes/"},
        {LR"(D:\Themes\theme.xml )", LR"(D:\Themes\)"},
        {LR"(D:\Themes\THEME.XML)", LR"(D:\Themes\)"},
        {LR"(D:\Themes\mytheme.xml)", LR"(D:\Themes\mytheme.xml)"},
        {L"Theme.Xml", L""},
    };
    mvOpen();
    for (const auto& [stored, folder] : cases)
    {
        SCOPED_TRACE(testing::Message() << L"'" << stored << L"'");
        mvSetVariables({{L"FileFormat", 1L}, {L"Asm3DPDFThemePath", stored}});
        // From the second round on, the box still holds the folder typed in the round before. The
        // load must replace it and also forget that the user changed it, or the save would rewrite
        // the stored path.
        ASSERT_EQ(moPage.mlLoad(moTaskConfig, 0), S_OK);
        moParent.mvShowPage(moPage);
        EXPECT_EQ(goItem(moPage, IDC_ASM_THEME).moGetText(), folder);
        mvExpectSaved({{L"Asm3DPDFThemePath", stored}});

        gvType(moPage, IDC_ASM_THEME, LR"(E:\Gray)");
        // Once the box is changed, the path is built anew from the folder and theme.xml, whatever
        // spelling was stored.
        mvExpectSaved({{L"Asm3DPDFThemePath", LR"(E:\Gray\theme.xml)"}});
    }
    // A folder typed with a separator at its end, of either kind, takes the file name after it.
    gvType(moPage, IDC_ASM_THEME, L"E:/Gray/");
    mvExpectSaved({{L"Asm3DPDFThemePath", L"E:/Gray/theme.xml"}});
}

TEST_F(SetupMode, ViewButtonsToggleTheirBits)
{
    mvOpen();
    mvChooseFormat(moPage, kFormat3dPdf);
    // Switching the primary views on adds 2 to the default checks: 13 + 2 = 15.
    gvClick(moPage, IDC_ASM_PRIMARY_VIEWS);
    for (const int view :
         {IDC_ASM_VIEW_FRONT, IDC_ASM_VIEW_BACK, IDC_ASM_VIEW_TOP, IDC_ASM_VIEW_ISOMETRIC, IDC_ASM_VIEW_BACK})
        gvClick(moPage, view);
    // The back view is clicked twice and so is off again. Front, top and isometric leave three
    // bits, 256 + 16 + 4 = 276, and the part's views are not touched.
    mvExpectSaved({{L"AsmPrimaryViews", 276L}, {L"AsmThemeAndViewsChecks", 15L}, {L"PartPrimaryViews", 0L}});

    // Switching them off disables the buttons and stores 0 in place of the 276.
    gvClick(moPage, IDC_ASM_PRIMARY_VIEWS);
    EXPECT_FALSE(goItem(moPage, IDC_ASM_VIEW_TOP).mbIsEnabled());
    mvExpectSaved({{L"AsmPrimaryViews", 0L}});
}

TEST_F(SetupMode, LeavingIncompleteViewsIsConfirmed)
{
    mvOpen();
    mvChooseFormat(moPage, kFormat3dPdf);
    // The answer 0 lets the user leave and 1 keeps the page. There is no question as long as the
    // primary views are off.
    EXPECT_EQ(moPage.mlSend(kAskToLeaveMessage), 0);
    gvClick(moPage, IDC_ASM_PRIMARY_VIEWS);

    moPopUps.mvExpectMessage(kConfirmNoViews, IDNO);
    EXPECT_EQ(moPage.mlSend(kAskToLeaveMessage), 1);
    moPopUps.mvExpectMessage(kConfirmNoViews, IDNO);
    // Changing the tab asks the same question: No brings the assembly's tab back, Yes lets the
    // part's tab come to the front.
    gvSelect(moPage, IDC_3DPDF_TABS, L"Part");
    EXPECT_TRUE(mbIsShown(IDC_ASM_THEME));

    moPopUps.mvExpectMessage(kConfirmNoViews, IDYES);
    gvSelect(moPage, IDC_3DPDF_TABS, L"Part");
    EXPECT_TRUE(mbIsShown(IDC_PART_THEME));
    EXPECT_EQ(goLayoutFaults(moPage), "");
}

TEST_F(SetupMode, EachFormatWhoseOptionsFailShowsItsTextAndTheSaveGoesOn)
{
    // StepVersion and PdfInColor are options of two different formats, so each round expects two
    // messages, once for reading and once for writing.
    const std::tuple<const char*, const wchar_t*, const wchar_t*> cases[] = {
        {"IZvrTaskConfig::mlGetVariable", L"StepVersion", L"PdfInColor"},
        {"IZvrTaskConfig::mlSetVariable", L"StepVersion", L"PdfInColor"},
    };
    mvOpen();
    for (const auto& [call, variable, another] : cases)
    {
        SCOPED_TRACE(call);
        // Both are cleared in each round: the variables, so that contains() sees only this save,
        // and the failures, so that those of the reads do not reach into the round for the writes.
        moTask.moVariables.clear();
        moVault.moCalls.mvReset();
        moVault.moCalls.mvFail(call, E_ACCESSDENIED, variable);
        moVault.moCalls.mvFail(call, E_ACCESSDENIED, another);
        moPopUps.mvExpectMessage(goGetHostErrorText(E_ACCESSDENIED));
        moPopUps.mvExpectMessage(goGetHostErrorText(E_ACCESSDENIED));
        // A failed option is told by message and does not change the result; the other formats and
        // the page's own values are still written.
        EXPECT_EQ(moPage.mlSave(moTaskConfig), S_OK);
        for (const wchar_t* written : {L"StlQuality", L"Dxf_Version", L"FileFormat", L"SourceRefs", L"OutputConfs"})
            EXPECT_TRUE(moTask.moVariables.contains(written)) << written;
        EXPECT_FALSE(moTask.moVariables.contains(variable));
    }
}

TEST_F(SetupMode, SaveReportsEveryFailureOfItsOwnValues)
{
    mvOpen();
    for (const wchar_t* variable : {L"FileFormat", L"FileSheets", L"PartPrimaryViews"})
    {
        moVault.moCalls.mvReset();
        moVault.moCalls.mvFail("IZvrTaskConfig::mlSetVariable", E_ACCESSDENIED, variable);
        // Unlike the options of the formats, a failure among the page's own values comes back as
        // the result of the save.
        EXPECT_EQ(moPage.mlSave(moTaskConfig), E_ACCESSDENIED) << variable;
    }

    // The reset also starts the count anew; without it the writes of the loop above would be
    // counted below. A destroyed page has to fail before its first write.
    moVault.moCalls.mvReset();
    moParent.mvDestroy();
    EXPECT_HRESULT_FAILED(moPage.mlSave(moTaskConfig));
    EXPECT_EQ(moVault.moCalls.mlCount("IZvrTaskConfig::mlSetVariable"), 0);
}

TEST_F(SetupMode, Picture)
{
    const auto take = [&](const std::wstring& name) {
        EXPECT_EQ(goLayoutFaults(moPage), "") << name;
        gvTakePicture(moPage, L"conversion-settings-" + name);
    };
    // 15 includes the 2 for the primary views and 276 holds three views, so the assembly's picture
    // shows its buttons in use.
    mvSetVariables({{L"AsmThemeAndViewsChecks", 15L},
                    {L"AsmPrimaryViews", 276L},
                    {L"Asm3DPDFThemePath", LR"(D:\Themes\Assembly\theme.xml)"}});
    mvOpen();
    take(L"configurations");
    mvChooseFormat(moPage, kFormatDwg);
    gvSelect(moPage, IDC_CONTENT_TABS, L"Sheets");
    take(L"sheets");
    mvChooseFormat(moPage, kFormat3dPdf);
    take(L"assembly");
    gvSelect(moPage, IDC_3DPDF_TABS, L"Part");
    take(L"part");
}
} // namespace
