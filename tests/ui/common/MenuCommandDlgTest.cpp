#include "ui/common/MenuCommandDlg.h"

#include "res/CommonDialogs.h"
#include "tests/support/ui/PageTest.h"

using MenuCommandPage = PageTest;

TEST_F(MenuCommandPage, ANewTaskHasTheDefaultsOfItsKind)
{
    const struct
    {
        e_taskKind mlKind;
        bool mbDisplayed;
        const wchar_t* moMenuText;
        const wchar_t* moStatusText;
    } cases[] = {
        {kConvertTask, true, L"Convert Files", L"Converts Vextor files from one format to another"},
        {kPrintTask, true, L"Print Files", L"Prints selected documents with Vextor"},
        {kScriptTask, false, L"Execute Script", L"Executes script on selected documents"},
    };
    for (const auto& expected : cases)
    {
        CMenuCommandDlg page(expected.mlKind);
        mvShow(page);
        ASSERT_EQ(page.mlLoad(moTaskConfig), S_OK);
        EXPECT_EQ(goItem(page, IDC_MENU_DISPLAY).mbIsChecked(), expected.mbDisplayed);
        EXPECT_EQ(goItem(page, IDC_MENU_TEXT).moGetText(), expected.moMenuText);
        EXPECT_EQ(goItem(page, IDC_MENU_STATUS).moGetText(), expected.moStatusText);
        EXPECT_EQ(goItem(page, IDC_MENU_TEXT).mbIsEnabled(), expected.mbDisplayed);
        EXPECT_EQ(goItem(page, IDC_MENU_STATUS).mbIsEnabled(), expected.mbDisplayed);
    }
}

TEST_F(MenuCommandPage, StoredValuesAreEditedAndSavedAsTyped)
{
    moTask.mvSet(L"__menucmd_display", false);
    moTask.moMenuCommands = {{1, L"To PDF"}};
    CMenuCommandDlg page(kConvertTask);
    mvShow(page);
    page.mlLoad(moTaskConfig);
    EXPECT_FALSE(goItem(page, IDC_MENU_DISPLAY).mbIsChecked());
    EXPECT_EQ(goItem(page, IDC_MENU_TEXT).moGetText(), L"To PDF");
    EXPECT_EQ(goItem(page, IDC_MENU_STATUS).moGetText(), L"");

    gvClick(page, IDC_MENU_DISPLAY);
    gvType(page, IDC_MENU_TEXT, std::wstring(300, L'x'));
    gvType(page, IDC_MENU_STATUS, L" Makes a PDF ");
    ASSERT_EQ(page.mlSave(moTaskConfig), S_OK);

    EXPECT_EQ(moTask.moGet(L"__menucmd_display"), _variant_t(true));
    EXPECT_TRUE(page.mbIsDisplayed());
    EXPECT_EQ(page.moGetMenuText(), std::wstring(255, L'x'));
    EXPECT_EQ(page.moGetStatusText(), L" Makes a PDF ");
}

TEST_F(MenuCommandPage, ABlankMenuTextIsRefusedOnlyWhileTheCommandIsOffered)
{
    CMenuCommandDlg page(kPrintTask);
    mvShow(page);
    page.mlLoad(moTaskConfig);
    gvType(page, IDC_MENU_TEXT, L"  ");
    goItem(page, IDC_MENU_STATUS).mvFocus();

    moPopUps.mvExpectMessage(L"Please enter menu command.");
    EXPECT_EQ(page.mlSave(moTaskConfig), S_FALSE);
    EXPECT_EQ(GetFocus(), goItem(page, IDC_MENU_TEXT).mhHandle());
    EXPECT_TRUE(moTask.moVariables.empty());

    gvClick(page, IDC_MENU_DISPLAY);
    EXPECT_EQ(page.mlSave(moTaskConfig), S_OK);
    EXPECT_EQ(moTask.moGet(L"__menucmd_display"), _variant_t(false));
}

TEST_F(MenuCommandPage, TheHostsFailuresReachTheCaller)
{
    CMenuCommandDlg page(kConvertTask);
    mvShow(page);
    moVault.moCalls.mvFail("IZvrTaskConfig::mlGetMenuCommands", E_ACCESSDENIED);
    EXPECT_EQ(page.mlLoad(moTaskConfig), E_ACCESSDENIED);
    EXPECT_TRUE(goItem(page, IDC_MENU_DISPLAY).mbIsChecked());
    EXPECT_EQ(goItem(page, IDC_MENU_TEXT).moGetText(), L"");

    gvType(page, IDC_MENU_TEXT, L"Convert");
    moVault.moCalls.mvFail("IZvrTaskConfig::mlSetVariable", E_ABORT);
    EXPECT_EQ(page.mlSave(moTaskConfig), E_ABORT);

    moParent.mvDestroy();
    EXPECT_EQ(page.mlSave(moTaskConfig), S_FALSE);
}

TEST_F(MenuCommandPage, Picture)
{
    CMenuCommandDlg page(kConvertTask);
    mvShow(page);
    page.mlLoad(moTaskConfig);
    EXPECT_EQ(goLayoutFaults(page), "");
    gvTakePicture(page, L"menu-command-page");
}
