#include "ui/common/ScriptPageDlg.h"

#include "platform/win/Text.h"
#include "res/CommonDialogs.h"
#include "tests/support/Translations.h"
#include "tests/support/ui/PageTest.h"
#include "ui/common/InstalledVersions.h"
#include "ui/common/ScriptResource.h"

using testing::ElementsAre;

namespace
{
constexpr wchar_t kRestart[] = L"You must restart the task property dialog box in order to see the new user interface.";
constexpr wchar_t kConfirmReset[] = L"Are you sure you want to discard any changes you have made to the script?";

std::wstring goTemplate(e_taskKind kind)
{
    return goLoadScriptResource(glGetScriptResourceId(kind));
}

class ScriptPage : public PageTest
{
protected:
    void mvInstall(const std::wstring& productName)
    {
        const std::wstring key = goFormat(LR"(Software\Classes\Installer\Products\%032d)", ++mlProducts);
        gvSetRegistryText(HKEY_LOCAL_MACHINE, key, L"ProductName", productName);
    }

    void mvOpen(CScriptPageDlg& page)
    {
        page.mlLoad(moTaskConfig);
        mvShow(page);
    }

    /// Does what the convert and print pages do behind their button.
    void mvUseDialog(std::function<void(const Control&)> use)
    {
        CScriptPageDlg dialog(false, kPrintTask);
        dialog.mlLoad(moTaskConfig);
        if (mlRun(dialog, std::move(use)) == IDOK)
        {
            EXPECT_EQ(dialog.mlSave(moTaskConfig), S_OK);
        }
    }

    std::wstring moStoredScript() const { return goToText(moTask.moGet(L"__script")); }

    CScriptPageDlg moPage{true, kScriptTask};
    int mlProducts = 0;
};
} // namespace

TEST(InstalledVersions, OnlyReleasesOfTheApplicationItselfCount)
{
    EXPECT_THAT(goFindCadVersions({L"Vextor 2020 SP03", L"VEXTOR 2020 SP05", L"vextor  2012 X64 Edition Beta1",
                                   L"Vextor 2009 x64 Alpha", L"Vextor 2008 Pre-release", L"Vextor 2007 SP1",
                                   L"Vextor 2021 Composer SP1", L"Vextor 2022 sp1", L"Vextor SP1", L"Vextor", L"",
                                   L"Other 2020 SP1"}),
                ElementsAre(CadVersion{L"Vextor 2020", 2020}, CadVersion{L"Vextor 2012", 2012},
                            CadVersion{L"Vextor 2009", 2009}, CadVersion{L"Vextor 2008", 2008}));
}

TEST_F(ScriptPage, ANewTaskIsAScriptTaskWithTheEmptyMacro)
{
    mvOpen(moPage);
    EXPECT_THAT(goItemTexts(moPage, IDC_SCRIPT_KIND), ElementsAre(L"File Conversion", L"General", L"Printing"));
    EXPECT_EQ(goSelectedText(moPage, IDC_SCRIPT_KIND), L"General");
    EXPECT_THAT(goItemTexts(moPage, IDC_SCRIPT_VERSION), ElementsAre(L"<Use default>"));

    ASSERT_EQ(moPage.mlSave(moTaskConfig), S_OK);
    EXPECT_EQ(moStoredScript(), goTemplate(kScriptTask));
    EXPECT_EQ(moTask.moGet(L"__vx_version"), _variant_t(0L));
    EXPECT_EQ(moTask.moGet(L"__type"), _variant_t(3L));
}

TEST_F(ScriptPage, TheStoredVersionIsSelectedWhileItIsInstalled)
{
    const ScopedTranslations translations("VXTaskAddIn|TS|1|Zuletzt benutzte");
    mvInstall(L"Vextor 2022 SP01");
    mvInstall(L"Vextor 2020 SP03");
    for (const auto& [stored, saved] : {std::pair{2022L, 2022L}, {2020L, 2020L}, {0L, 0L}})
    {
        moTask.mvSet(L"__vx_version", stored);
        CScriptPageDlg page(true, kScriptTask);
        mvOpen(page);
        EXPECT_THAT(goItemTexts(page, IDC_SCRIPT_VERSION),
                    ElementsAre(L"Vextor 2020", L"Vextor 2022", L"Zuletzt benutzte"));
        page.mlSave(moTaskConfig);
        EXPECT_EQ(glToLong(moTask.moGet(L"__vx_version")), saved);
    }
}

TEST_F(ScriptPage, AStoredReleaseThatThisMachineLacksIsKeptUntilAnotherIsChosen)
{
    const ScopedTranslations translations("VXTaskAddIn|TS|199|%s (hier nicht installiert)");
    mvInstall(L"Vextor 2020 SP03");
    moTask.mvSet(L"__vx_version", 2019L);
    mvOpen(moPage);
    EXPECT_THAT(goItemTexts(moPage, IDC_SCRIPT_VERSION),
                ElementsAre(L"<Use default>", L"Vextor 2019 (hier nicht installiert)", L"Vextor 2020"));
    EXPECT_EQ(goSelectedText(moPage, IDC_SCRIPT_VERSION), L"Vextor 2019 (hier nicht installiert)");
    moPage.mlSave(moTaskConfig);
    EXPECT_EQ(moTask.moGet(L"__vx_version"), _variant_t(2019L));

    gvSelect(moPage, IDC_SCRIPT_VERSION, L"Vextor 2020");
    moPage.mlSave(moTaskConfig);
    EXPECT_EQ(moTask.moGet(L"__vx_version"), _variant_t(2020L));

    moTask.mvSet(L"__vx_version", 2019L);
    mvUseDialog([](const Control& dialog) {
        gvSelect(dialog, IDC_SCRIPT_VERSION, L"<Use default>");
        gvClick(dialog, IDOK);
    });
    EXPECT_EQ(moTask.moGet(L"__vx_version"), _variant_t(0L));
}

TEST_F(ScriptPage, AScriptKeepsItsLengthAndLineEnds)
{
    std::wstring longScript;
    while (longScript.size() < 200'000)
        longScript += L"Debug.Print \"\u00C4 \u65E5\u672C " + std::to_wstring(longScript.size()) + L"\"\r\n";

    const struct
    {
        std::wstring moStored;
        std::wstring moAfterAppending;
    } cases[] = {
        {longScript, longScript + L"'x"},
        {L"a\nb\n", L"a\nb\n'x"},
        {L"a\r\nb\nc\r", L"a\r\nb\r\nc\r\n'x"},
        {L"{\\rtf1 a}", L"{\\rtf1 a}'x"},
    };
    for (const auto& script : cases)
    {
        moTask.mvSet(L"__script", script.moStored);
        CScriptPageDlg page(true, kScriptTask);
        mvOpen(page);
        page.mlSave(moTaskConfig);
        EXPECT_TRUE(moStoredScript() == script.moStored) << script.moStored.size();

        const Control editor = goItem(page, IDC_SCRIPT_TEXT);
        editor.mlSend(EM_SETSEL, INT_MAX, INT_MAX);
        for (const wchar_t character : {L'\'', L'x'})
            editor.mlSend(WM_CHAR, character, 1);
        page.mlSave(moTaskConfig);
        EXPECT_TRUE(moStoredScript() == script.moAfterAppending) << script.moStored.size();
    }
}

TEST_F(ScriptPage, AChosenPlaceholderReplacesTheSelectionAndCanBeUndone)
{
    moTask.mvSet(L"__script", L"Open NAME here");
    mvOpen(moPage);
    const Control editor = goItem(moPage, IDC_SCRIPT_TEXT);
    editor.mlSend(EM_SETSEL, 5, 9);
    for (const wchar_t* choice : {L"", L"Source File Path"})
    {
        moPopUps.mvExpectMenu(choice);
        gvClick(moPage, IDC_SCRIPT_INSERT);
    }
    EXPECT_EQ(moPopUps.moMenuEntries().size(), 7U);
    EXPECT_EQ(editor.moGetText(), L"Open <Filepath> here");
    editor.mlSend(EM_UNDO);
    EXPECT_EQ(editor.moGetText(), L"Open NAME here");
}

TEST_F(ScriptPage, AnotherKindBringsItsTemplate)
{
    moTask.mvSet(L"__script", L"mine");
    mvOpen(moPage);
    moPopUps.mvExpectMessage(kRestart);
    gvSelect(moPage, IDC_SCRIPT_KIND, L"File Conversion");
    moPage.mlSave(moTaskConfig);
    EXPECT_TRUE(moStoredScript() == goTemplate(kConvertTask));
    EXPECT_EQ(moTask.moGet(L"__type"), _variant_t(1L));
}

TEST_F(ScriptPage, EveryFailedWriteIsReported)
{
    mvOpen(moPage);
    for (const wchar_t* variable : {L"__script", L"__vx_version", L"__type"})
    {
        moVault.moCalls.mvReset();
        moVault.moCalls.mvFail("IZvrTaskConfig::mlSetVariable", E_ACCESSDENIED, variable);
        EXPECT_EQ(moPage.mlSave(moTaskConfig), E_ACCESSDENIED) << variable;
    }

    moVault.moCalls.mvReset();
    moParent.mvDestroy();
    EXPECT_EQ(moPage.mlSave(moTaskConfig), S_FALSE);
}

TEST_F(ScriptPage, WhatCouldNotBeReadIsNotOverwrittenUnlessItIsEdited)
{
    moTask.mvSet(L"__script", L"mine");
    moTask.mvSet(L"__vx_version", 2020);
    moVault.moCalls.mvFail("IZvrTaskConfig::mlGetVariable", E_ACCESSDENIED, L"__script");
    EXPECT_EQ(moPage.mlLoad(moTaskConfig), E_ACCESSDENIED);
    mvShow(moPage);
    EXPECT_EQ(moPage.mlSave(moTaskConfig), S_OK);
    EXPECT_EQ(moStoredScript(), L"mine");

    gvType(moPage, IDC_SCRIPT_TEXT, L"new");
    moPage.mlSave(moTaskConfig);
    EXPECT_EQ(moStoredScript(), L"new");
    EXPECT_EQ(moTask.moGet(L"__vx_version"), _variant_t(2020L));
}

TEST_F(ScriptPage, AnUnknownKindIsKeptAndOneThatIsNoNumberIsRaised)
{
    moTask.mvSet(L"__type", 7);
    mvOpen(moPage);
    moPage.mlSave(moTaskConfig);
    EXPECT_EQ(moTask.moGet(L"__type"), _variant_t(7L));

    moTask.mvSet(L"__type", L"x");
    EXPECT_THROW(moPage.mlLoad(moTaskConfig), _com_error);
}

TEST_F(ScriptPage, TheDialogOffersResetOnlyForAScriptThatDiffersFromItsTemplate)
{
    moTask.mvSet(L"__type", 1);
    mvUseDialog([&](const Control& dialog) {
        EXPECT_EQ(goSelectedText(dialog, IDC_SCRIPT_KIND), L"File Conversion");
        EXPECT_EQ(goItem(dialog, IDC_SCRIPT_TEXT).mlSend(EM_GETSEL), 0);
        EXPECT_FALSE(goItem(dialog, IDC_SCRIPT_RESET).mbIsEnabled());
        gvType(dialog, IDC_SCRIPT_TEXT, L"a\nb");
        moPopUps.mvExpectMessage(kConfirmReset, IDNO);
        gvClick(dialog, IDC_SCRIPT_RESET);
        gvClick(dialog, IDOK);
    });
    EXPECT_EQ(moStoredScript(), L"a\r\nb");

    mvUseDialog([&](const Control& dialog) {
        moPopUps.mvExpectMessage(kConfirmReset, IDYES);
        gvClick(dialog, IDC_SCRIPT_RESET);
        EXPECT_FALSE(goItem(dialog, IDC_SCRIPT_RESET).mbIsEnabled());
        gvClick(dialog, IDOK);
    });
    EXPECT_TRUE(moStoredScript() == goTemplate(kConvertTask));

    mvUseDialog([&](const Control& dialog) {
        EXPECT_FALSE(goItem(dialog, IDC_SCRIPT_RESET).mbIsEnabled());
        gvType(dialog, IDC_SCRIPT_TEXT, L"discarded");
        gvClick(dialog, IDCANCEL);
    });
    EXPECT_TRUE(moStoredScript() == goTemplate(kConvertTask));
}

TEST_F(ScriptPage, TheDialogChangesTheScriptForAnotherKindAtOK)
{
    moTask.mvSet(L"__script", L"mine");
    mvUseDialog([&](const Control& dialog) {
        gvSelect(dialog, IDC_SCRIPT_KIND, L"General");
        EXPECT_EQ(goItem(dialog, IDC_SCRIPT_TEXT).moGetText(), L"mine");
        moPopUps.mvExpectMessage(kRestart);
        gvClick(dialog, IDOK);
    });
    EXPECT_EQ(moStoredScript(), goTemplate(kScriptTask));
    EXPECT_EQ(moTask.moGet(L"__type"), _variant_t(3L));
}

TEST_F(ScriptPage, Picture)
{
    mvOpen(moPage);
    EXPECT_EQ(goLayoutFaults(moPage), "");
    gvTakePicture(moPage, L"script-page");
    moPage.mvResize(glWidth(moPage.moGetRect()) - 40, glHeight(moPage.moGetRect()) - 100);
    EXPECT_EQ(goLayoutFaults(moPage), "");

    mvUseDialog([](const Control& dialog) {
        EXPECT_EQ(goLayoutFaults(dialog), "");
        gvTakePicture(dialog, L"script-dialog");

        const int editorWidth = glWidth(goItem(dialog, IDC_SCRIPT_TEXT).moGetRect());
        dialog.mvResize(glWidth(dialog.moGetRect()) + 200, glHeight(dialog.moGetRect()) + 100);
        EXPECT_EQ(glWidth(goItem(dialog, IDC_SCRIPT_TEXT).moGetRect()), editorWidth + 200);
        EXPECT_EQ(goLayoutFaults(dialog), "");
        gvTakePicture(dialog, L"script-dialog-resized");
        gvClick(dialog, IDCANCEL);
    });
}
