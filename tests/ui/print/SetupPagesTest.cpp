#include "core/task/HostErrorText.h"
#include "res/PrintDialogs.h"
#include "tests/support/ui/PageTest.h"
#include "tests/ui/print/PrintTestSupport.h"
#include "ui/print/FilesDlg.h"
#include "ui/print/MarginsDlg.h"
#include "ui/print/PaperSizeDlg.h"
#include "ui/print/PrinterDlg.h"

#include <map>

using testing::ElementsAre;
using testing::HasSubstr;

class PrintSetup : public PageTest
{
protected:
    HRESULT mlOpen(CPrintPageDlg& page)
    {
        mvShow(page);
        return page.mlLoad(moTaskConfig);
    }

    template <class Use>
    void mvForEachPage(Use use)
    {
        const auto visit = [&](CPrintPageDlg&& page, const wchar_t* name) {
            SCOPED_TRACE(testing::Message() << name);
            use(page, name);
        };
        visit(CPrinterDlg(), L"printer-page");
        visit(CPaperSizeDlg(), L"paper-size-page");
        visit(CMarginsDlg(), L"margins-page");
        visit(CFilesDlg(moVaultObject, moTaskConfig), L"files-page");
    }
};

TEST_F(PrintSetup, ANewTaskSavesItsDefaults)
{
    moTask.moName = L"Print A3";
    mvForEachPage([&](CPrintPageDlg& page, const wchar_t*) {
        EXPECT_EQ(mlOpen(page), S_FALSE);
        EXPECT_EQ(page.mlSave(moTaskConfig), S_OK);
    });

    gvExpectPrintVariables(moTask, {{L"prseltype", 0L},         {L"prname", L""},
                                    {L"prnamelist", L""},       {L"papsize_A", L""},
                                    {L"papsize_DEF", L""},      {L"usedrwnfo", true},
                                    {L"defpapsize", 10L},       {L"usersizechange", true},
                                    {L"deforientation", 1L},    {L"userorientchange", true},
                                    {L"scalefit", true},        {L"scalevalue", 100L},
                                    {L"userscalechange", true}, {L"margintype", 1L},
                                    {L"headertype", 1L},        {L"footertype", 1L},
                                    {L"marginleft", 0.0F},      {L"footerright", L""},
                                    {L"showprintdlg", true},    {L"autoselectrefstype", 1L},
                                    {L"refversiontype", 2L}});
    EXPECT_EQ(moTask.moGet(L"ErrorLogPath"), _variant_t(LR"(\Logs\Print A3)"));
    EXPECT_EQ(moTask.moVariables.size(), 14U + 8U + 13U + 4U);
}

TEST_F(PrintSetup, StoredValuesComeBackUnchanged)
{
    const PrintVariables stored = {
        {L"prseltype", 2L},          {L"prname", L"Uninstalled"},  {L"prnamelist", L"P1\r\nP2"},
        {L"papsize_A0", L"Wide"},    {L"usedrwnfo", false},        {L"defpapsize", 3L},
        {L"usersizechange", false},  {L"deforientation", 0L},      {L"userorientchange", false},
        {L"scalefit", false},        {L"scalevalue", 75L},         {L"userscalechange", false},
        {L"margintype", 2L},         {L"headertype", 0L},          {L"footertype", 2L},
        {L"margintop", 1.5F},        {L"marginbottom", 2.0F},      {L"marginleft", 3.0F},
        {L"marginright", 4.0F},      {L"headercenter", L"A\r\nB"}, {L"showprintdlg", false},
        {L"autoselectrefstype", 3L}, {L"refversiontype", 0L},      {L"footerleft", L"C"}};
    gvSetPrintVariables(moTask, stored);
    mvForEachPage([&](CPrintPageDlg& page, const wchar_t*) {
        mlOpen(page);
        EXPECT_EQ(page.mlSave(moTaskConfig), S_OK);
    });
    gvExpectPrintVariables(moTask, stored);
}

TEST_F(PrintSetup, FailuresReachTheCallerAndALostWindowWritesNothing)
{
    mvForEachPage([&](CPrintPageDlg& page, std::wstring_view) {
        moVault.moCalls.mvReset();
        moVault.moCalls.mvFailNth("IZvrTaskConfig::mlGetVariable", 2, E_ACCESSDENIED);
        moVault.moCalls.mvFailNth("IZvrTaskConfig::mlSetVariable", 2, E_ACCESSDENIED);
        EXPECT_EQ(mlOpen(page), E_ACCESSDENIED);
        EXPECT_EQ(page.mlSave(moTaskConfig), E_ACCESSDENIED);

        DestroyWindow(page.mhHandle());
        EXPECT_EQ(page.mlSave(moTaskConfig), S_FALSE);
        EXPECT_EQ(moVault.moCalls.mlCount("IZvrTaskConfig::mlSetVariable"), 2);
    });

    moTask.mvSet(L"__printer_margintop", L"wide");
    CMarginsDlg page;
    EXPECT_THROW(mlOpen(page), _com_error);

    CFilesDlg withoutTask(moVaultObject, nullptr);
    EXPECT_EQ(glGuard([&] { mvShow(withoutTask); }), E_POINTER);
}

// Each page reads in its own order, and all but the paper size page stop at a read that fails.
TEST_F(PrintSetup, AFailedReadLeavesTheVariablesAfterItUnread)
{
    struct Reads
    {
        std::vector<std::wstring> moOrder;
        std::wstring moFailing;
        bool mbReadsOn;
    };
    const std::map<std::wstring, Reads> reads = {
        {L"printer-page",
         {{L"prseltype", L"prname", L"prnamelist", L"papsize_A", L"papsize_B", L"papsize_C", L"papsize_D", L"papsize_E",
           L"papsize_A0", L"papsize_A1", L"papsize_A2", L"papsize_A3", L"papsize_A4", L"papsize_DEF"},
          L"papsize_C",
          false}},
        {L"paper-size-page",
         {{L"usedrwnfo", L"defpapsize", L"usersizechange", L"deforientation", L"userorientchange", L"scalefit",
           L"scalevalue", L"userscalechange"},
          L"defpapsize",
          true}},
        {L"margins-page",
         {{L"margintype", L"headertype", L"footertype", L"margintop", L"marginbottom", L"marginright", L"marginleft",
           L"headerleft", L"headercenter", L"headerright", L"footerleft", L"footercenter", L"footerright"},
          L"marginright",
          false}},
        {L"files-page",
         {{L"showprintdlg", L"autoselectrefstype", L"refversiontype", L"ErrorLogPath"}, L"autoselectrefstype", false}},
    };
    const auto variable = [](const std::wstring& name) {
        return name == L"ErrorLogPath" ? name : L"__printer_" + name;
    };

    mvForEachPage([&](CPrintPageDlg& page, const wchar_t* name) {
        const Reads& expected = reads.at(name);
        std::vector<std::wstring> made;
        moVault.moCalls.mvReset();
        moVault.moCalls.mvBefore("IZvrTaskConfig::mlGetVariable",
                                 [&](const standin::Call& call) { made.push_back(call.moSubject); });
        moVault.moCalls.mvFail("IZvrTaskConfig::mlGetVariable", E_ACCESSDENIED, variable(expected.moFailing));
        EXPECT_EQ(mlOpen(page), E_ACCESSDENIED);

        std::vector<std::wstring> wanted;
        for (const std::wstring& read : expected.moOrder)
        {
            wanted.push_back(variable(read));
            if (read == expected.moFailing && !expected.mbReadsOn)
                break;
        }
        EXPECT_EQ(made, wanted);
    });
}

TEST_F(PrintSetup, EachWayOfChoosingThePrinterEnablesItsOwnField)
{
    for (const std::wstring name : {L"Zebra", L"Aardvark"})
        gvSetRegistryText(HKEY_LOCAL_MACHINE, LR"(System\CurrentControlSet\Control\Print\Printers\)" + name, L"Name",
                          name);
    CPrinterDlg page;
    mlOpen(page);
    const auto enabled = [&] {
        return goEnabled(page, {IDC_PRINTER_NAME, IDC_PRINTER_PROMPT_LIST, IDC_PRINTER_PAPER_LIST});
    };

    EXPECT_THAT(goItemTexts(page, IDC_PRINTER_NAME), ElementsAre(L"Aardvark", L"Zebra"));
    EXPECT_THAT(enabled(), ElementsAre(IDC_PRINTER_NAME));
    gvSelect(page, IDC_PRINTER_NAME, L"Zebra");
    gvClick(page, IDC_PRINTER_BY_PAPER);
    EXPECT_THAT(enabled(), ElementsAre(IDC_PRINTER_PAPER_LIST));
    gvClick(page, IDC_PRINTER_PROMPT);
    EXPECT_THAT(enabled(), ElementsAre(IDC_PRINTER_PROMPT_LIST));
    gvType(page, IDC_PRINTER_PROMPT_LIST, L"P1\nP2");

    ASSERT_EQ(page.mlSave(moTaskConfig), S_OK);
    gvExpectPrintVariables(moTask, {{L"prseltype", 1L}, {L"prname", L"Zebra"}, {L"prnamelist", L"P1\r\nP2"}});
}

TEST_F(PrintSetup, PrintersOfPaperSizesAreEditedInPlace)
{
    constexpr int kEditor = 900;
    gvSetPrintVariables(moTask, {{L"prseltype", 2L}, {L"papsize_C", L"Kept"}});
    CPrinterDlg page;
    mlOpen(page);
    const Control list = goItem(page, IDC_PRINTER_PAPER_LIST);
    const auto isEditing = [&] { return GetDlgItem(list.mhHandle(), kEditor) != nullptr; };
    const auto typeAndPress = [&](const wchar_t* text, int key, int modifier = 0) {
        gvType(list, kEditor, text);
        gvPressKey(key, modifier);
    };

    gvClickCell(page, IDC_PRINTER_PAPER_LIST, 0, 0);
    EXPECT_FALSE(isEditing());

    gvClickCell(page, IDC_PRINTER_PAPER_LIST, 0, 1);
    typeAndPress(L"First", VK_TAB);
    typeAndPress(L"Second", VK_DOWN);
    EXPECT_EQ(goItem(list, kEditor).moGetText(), L"Kept");
    gvType(list, kEditor, L"Dropped");
    goItem(list, kEditor).mlSend(WM_TIMER, 100);
    EXPECT_EQ(goRowTexts(page, IDC_PRINTER_PAPER_LIST)[2], L"C|Dropped");
    gvPressKey(VK_ESCAPE);
    EXPECT_FALSE(isEditing());

    gvClickCell(page, IDC_PRINTER_PAPER_LIST, 10, 1);
    typeAndPress(L"Other", VK_TAB, VK_SHIFT);
    typeAndPress(L"Small", VK_RETURN);
    EXPECT_FALSE(isEditing());

    for (const auto& [row, key] : {std::pair{0, VK_UP}, {10, VK_TAB}})
    {
        gvClickCell(page, IDC_PRINTER_PAPER_LIST, row, 1);
        gvPressKey(key);
        EXPECT_FALSE(isEditing());
    }

    gvClickCell(page, IDC_PRINTER_PAPER_LIST, 5, 1);
    gvType(list, kEditor, L"Still open");
    ASSERT_EQ(page.mlSave(moTaskConfig), S_OK);
    EXPECT_THAT(goRowTexts(page, IDC_PRINTER_PAPER_LIST),
                ElementsAre(L"A|First", L"B|Second", L"C|Kept", L"D|", L"E|", L"A0|Still open", L"A1|", L"A2|", L"A3|",
                            L"A4|Small", L"Default|Other"));
    gvExpectPrintVariables(moTask,
                           {{L"papsize_A0", L"Still open"}, {L"papsize_A4", L"Small"}, {L"papsize_DEF", L"Other"}});

    gvClickCell(page, IDC_PRINTER_PAPER_LIST, 1, 1);
    ASSERT_TRUE(isEditing());
    DestroyWindow(moParent.mhHandle());
    EXPECT_FALSE(page.mbExists());
}

TEST_F(PrintSetup, TheScaleIsAnIntegerThatOnlyCountsWithoutFitting)
{
    moTask.mvSet(L"__printer_defpapsize", 11);
    CPaperSizeDlg page;
    mlOpen(page);
    EXPECT_THAT(goItemTexts(page, IDC_PAPER_SIZE),
                ElementsAre(L"A", L"B", L"C", L"D", L"E", L"A0", L"A1", L"A2", L"A3", L"A4"));
    EXPECT_THAT(goEnabled(page, {IDC_PAPER_SCALE, IDC_PAPER_SCALE_SPIN, IDC_PAPER_ALLOW_SCALE}), ElementsAre());

    gvClick(page, IDC_PAPER_SCALE_BY_PERCENT);
    gvType(page, IDC_PAPER_SCALE, L"");
    moPopUps.mvExpectMessage(L"Please enter an integer.");
    EXPECT_EQ(page.mlSave(moTaskConfig), S_FALSE);

    gvType(page, IDC_PAPER_SCALE, L"74");
    gvSpin(page, IDC_PAPER_SCALE_SPIN, Arrow::Up);
    gvClick(page, IDC_PAPER_ALLOW_SCALE);
    gvClick(page, IDC_PAPER_PORTRAIT);
    ASSERT_EQ(page.mlSave(moTaskConfig), S_OK);
    gvExpectPrintVariables(moTask, {{L"defpapsize", 10L},
                                    {L"scalefit", false},
                                    {L"scalevalue", 75L},
                                    {L"userscalechange", false},
                                    {L"usersizechange", true},
                                    {L"deforientation", 0L}});
}

TEST_F(PrintSetup, MarginsAreNumbersEvenWhileTheyAreNotUsed)
{
    CMarginsDlg page;
    mlOpen(page);
    const auto enabled = [&] { return goEnabled(page, {IDC_MARGIN_RIGHT, IDC_HEADER_LEFT, IDC_FOOTER_CENTER}); };
    EXPECT_THAT(enabled(), ElementsAre());

    gvClick(page, IDC_FOOTER_CUSTOM);
    gvType(page, IDC_FOOTER_CENTER, L"Draft");
    gvClick(page, IDC_MARGINS_CUSTOM);
    gvType(page, IDC_MARGIN_TOP, L"wide");
    gvClick(page, IDC_MARGINS_OF_PRINTER);
    EXPECT_THAT(enabled(), ElementsAre(IDC_FOOTER_CENTER));
    moPopUps.mvExpectMessage(L"Please enter a number.");
    EXPECT_FALSE(page.mbReadInput());

    gvClick(page, IDC_MARGINS_CUSTOM);
    gvType(page, IDC_MARGIN_TOP, L"12.5");
    gvClick(page, IDC_FOOTER_NONE);
    ASSERT_EQ(page.mlSave(moTaskConfig), S_OK);
    gvExpectPrintVariables(moTask, {{L"margintype", 2L},
                                    {L"margintop", 12.5F},
                                    {L"headertype", 1L},
                                    {L"footertype", 0L},
                                    {L"footercenter", L"Draft"}});
}

TEST_F(PrintSetup, TheLogFolderIsBrowsedForBelowTheRoot)
{
    moVault.moAddFolder(LR"(Logs\Print)");
    CFilesDlg page(moVaultObject, moTaskConfig);
    mlOpen(page);
    gvClick(page, IDC_FILES_SHOW_DIALOG);
    const auto browseTo = [&](const std::wstring& choice) {
        moVault.moBrowseForFolder = [=](HWND, const std::wstring&) { return choice; };
        gvClick(page, IDC_FILES_BROWSE);
        return goItem(page, IDC_FILES_LOG_FOLDER).moGetText();
    };

    EXPECT_EQ(browseTo(moVault.moRoot()), L"\\");
    moVault.mbRootEndsInBackslash = true;
    EXPECT_EQ(browseTo(moPath(LR"(Logs\Print)")), LR"(\Logs\Print\)");
    EXPECT_EQ(browseTo(L""), LR"(\Logs\Print\)");

    moVault.moCalls.mvFail("IZvrFolder::mlGetLocalPath", E_ZVR_PERMISSION_DENIED);
    moPopUps.mvExpectMessage(goGetHostErrorText(E_ZVR_PERMISSION_DENIED));
    EXPECT_EQ(browseTo(moVault.moRoot()), LR"(\Logs\Print\)");
    EXPECT_FALSE(goItem(page, IDC_FILES_SHOW_DIALOG).mbIsChecked());
}

TEST_F(PrintSetup, TheMacroIsSavedWhenItsDialogIsConfirmed)
{
    CFilesDlg page(moVaultObject, moTaskConfig);
    mlOpen(page);
    const auto leaveMacroBy = [&](int button) {
        moPopUps.mvExpectDialog([=](const Control& dialog) { gvClick(dialog, button); });
        gvClick(page, IDC_FILES_SCRIPT);
        return goToText(moTask.moGet(L"__script"));
    };
    EXPECT_EQ(leaveMacroBy(IDCANCEL), L"");
    EXPECT_THAT(leaveMacroBy(IDOK), HasSubstr(L"PrintOut2"));
}

TEST_F(PrintSetup, Pictures)
{
    moTask.moName = L"Print Drawings";
    gvSetPrintVariables(moTask, {{L"prseltype", 2L},
                                 {L"prname", L"Office Laser"},
                                 {L"prnamelist", L"Office Laser\r\nOffice Colour"},
                                 {L"papsize_A0", L"Workshop Plotter"},
                                 {L"papsize_A3", L"Office Colour"},
                                 {L"papsize_DEF", L"Office Laser"},
                                 {L"scalefit", false},
                                 {L"margintype", 2L},
                                 {L"margintop", 12.5F},
                                 {L"footertype", 2L},
                                 {L"footercenter", L"Uncontrolled copy"}});
    mvForEachPage([&](CPrintPageDlg& page, const wchar_t* name) {
        mlOpen(page);
        EXPECT_EQ(goLayoutFaults(page), "");
        gvTakePicture(page, name);

        const RECT size = page.moGetRect();
        page.mvResize(glWidth(size) * 3 / 2, glHeight(size) * 5 / 4);
        moParent.mvShowPage(page);
        EXPECT_EQ(goLayoutFaults(page), "");
    });
}
