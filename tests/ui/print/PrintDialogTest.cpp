/*
 * Runs the print dialog against a test vault and file tree, and compares what it leaves in the
 * task's print variables and in the selection it hands back. mbLaunch starts it, shown when a
 * callback is given to work the controls and hidden otherwise, and returns whether printing goes
 * on. mvSet and mvExpect use short variable names, which carry the prefix __printer_ in the task.
 * Messages and planted failures have to be in place before the action that meets them.
 */
#include "ui/print/PrintDialog.h"

#include "core/task/HostErrorText.h"
#include "platform/sdk/FileRefTree.h"
#include "platform/ui/ListView.h"
#include "platform/win/Files.h"
#include "res/PrintDialogs.h"
#include "standin/host/tree/TreeComponent.h"
#include "standin/host/tree/TreeImages.h"
#include "tests/support/Translations.h"
#include "tests/support/ui/PageTest.h"
#include "tests/ui/print/PrintTestSupport.h"
#include "ui/print/PrintUIDlg.h"

using standin::kTreeWindowId;
using testing::ElementsAre;

namespace
{
// Zero-based columns of the tree. In the row text Notes.txt|Custom|Unsupported File Format|||1|
// the fourth cell is empty, because the check box is an image, and the sixth holds the version 1.
constexpr int kCheckColumn = 3;
constexpr int kVersionColumn = 5;
// A default _variant_t is VT_EMPTY. As an expected value it means that the task has no such
// variable.
const _variant_t kAbsent;

ListView goTree(const Control& dialog)
{
    // The tree is a child of the tab control and not of the dialog, so it takes two lookups to
    // reach it.
    return ListView(goItem(goItem(dialog, IDC_PRINT_TABS), kTreeWindowId).mhHandle());
}

/// Each row as its indented name, after "x " when it is checked, "o " when it is not, and "- " without a box.
Texts goTreeRows(const Control& dialog)
{
    const ListView tree = goTree(dialog);
    const auto cell = [&](int row, int column) {
        LVITEMW item{};
        // The indentation belongs to the row as a whole and is asked for with column 0, while the
        // check box is the image of another column. One call therefore fills either iIndent or
        // iImage, and the other stays zero.
        item.mask = column == 0 ? LVIF_INDENT : LVIF_IMAGE;
        item.iItem = row;
        item.iSubItem = column;
        tree.mlSend(LVM_GETITEMW, 0, &item);
        return item;
    };
    Texts rows;
    for (int row = 0; row < tree.mlGetRowCount(); ++row)
    {
        const int box = cell(row, kCheckColumn).iImage;
        // The image index is the only sign of the state. An image that is neither of the two means
        // a row that cannot be checked.
        const wchar_t* mark = box == standin::kCheckedImage ? L"x " : box == standin::kUncheckedImage ? L"o " : L"- ";
        // One > for each level of indentation: a checked drawing two levels down reads x
        // >>Bracket.vxtdrw.
        rows.push_back(mark + std::wstring(cell(row, 0).iIndent, L'>') + tree.moGetCellText(row, 0));
    }
    return rows;
}

void gvToggle(const Control& dialog, int row)
{
    gvClickCell(goItem(dialog, IDC_PRINT_TABS), kTreeWindowId, row, kCheckColumn);
}

std::wstring goTotal(const Control& dialog)
{
    return goItem(dialog, IDC_PRINT_TOTAL).moGetText();
}

void gvSetLocalWriteTime(const std::wstring& path, const SYSTEMTIME& time)
{
    FILETIME local;
    FILETIME universal;
    // The time is given as local time but files are stamped in universal time. A failed ASSERT
    // leaves only this function, and the calling test runs on.
    ASSERT_TRUE(SystemTimeToFileTime(&time, &local) && LocalFileTimeToFileTime(&local, &universal));
    // A read-only file could not be opened for writing, so its attributes are cleared first.
    ASSERT_TRUE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL));
    const UniqueHandle file =
        goOwnFile(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(SetFileTime(file.get(), nullptr, nullptr, &universal));
}

/// Notes a system command in place of the window, which would wait for the mouse.
struct SystemCommandCatcher : Window
{
    LRESULT mlOnMessage(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != WM_SYSCOMMAND)
            return mlDefault(message, wParam, lParam);
        // The whole value is kept, as its low bits tell which edge or corner is to be dragged.
        mlCommand = wParam;
        return 0;
    }

    WPARAM mlCommand = 0;
};
} // namespace

/// The selection is an assembly, with a part that has a drawing and a newer version, and with a note.
class PrintDialog : public PageTest
{
protected:
    PrintDialog()
    {
        mvStoreSampleFiles();
        standin::File& part = moVault.moGetFile(L"Bracket.vxtprt");
        // Gives the part a second version. The assembly still refers to version 1, so the version
        // it was built with and the latest one differ, which the version tests depend on.
        moVault.mvCheckOut(part);
        moVault.mvCheckIn(part);
        const long noteId = moStore(L"Notes.txt").mlId;
        // Puts a file that cannot be printed into the tree, for the row without a box.
        moVault.moGetFile(L"Gearbox.vxtasm").moVersion().moReferences.push_back({noteId, 1, L"", true});
        // Only the assembly is selected. The part, the drawing and the note get into the tree
        // through references.
        moSelection.emplace(moVault, Texts{L"Gearbox.vxtasm"});
        // Printer settings that the tests start from. A later mvSet replaces single values.
        mvSet({{L"prseltype", 0L}, {L"prname", L"Office Laser"}});
    }

    void mvSet(const PrintVariables& variables) { gvSetPrintVariables(moTask, variables); }
    void mvExpect(const PrintVariables& variables) { gvExpectPrintVariables(moTask, variables); }

    /// The dialog is shown when there is something to do in it.
    bool mbLaunch(const std::function<void(const Control&)>& use = {})
    {
        // An empty function counts as false. No dialog is announced then, and the last argument
        // below keeps the launch hidden.
        if (use)
            moPopUps.mvExpectDialog(use);
        standin::Command command(ZvrCmd_TaskLaunch, moVaultObject, moTaskInstance, moParent.mhHandle());
        // The selection is passed for reading and writing: a confirmed print replaces its items
        // with the checked files.
        return gbRunPrintDialog(moVaultObject, &command, moSelection->moInOut(), use != nullptr);
    }

    void mvPrintIsRefused(const Control& dialog, const std::wstring& message)
    {
        // That the dialog stays open is shown by the steps that follow on it, not here.
        moPopUps.mvExpectMessage(message);
        gvClick(dialog, IDOK);
    }

    Texts moSelectedNames() const
    {
        Texts names;
        for (const standin::SelectedItem& item : moSelection->moItems())
            names.push_back(moVault.moRelativePath(item.moPath));
        return names;
    }

    // Built with the fixture, so the tree control can be created from the start. Being optional,
    // it can be taken away by a test that needs the control to be unavailable.
    std::optional<standin::TreeComponent> moTreeComponent{std::in_place};
    // Optional because it can only be built once the sample files are stored, and because tests
    // replace it with other selections.
    std::optional<standin::Selection> moSelection;
};

TEST_F(PrintDialog, PrintWritesTheChoicesAndTheCheckedFiles)
{
    // The list has a blank line and names in mixed case, and the chosen printer P3 is not in it.
    mvSet({{L"prseltype", 1L},
           {L"prnamelist", L"p2\r\n\r\nP1"},
           {L"prname", L"P3"},
           {L"scalefit", false},
           {L"scalevalue", 80L},
           {L"deforientation", 1L}});
    EXPECT_TRUE(mbLaunch([](const Control& dialog) {
        EXPECT_THAT(goTreeRows(dialog),
                    ElementsAre(L"x Gearbox.vxtasm", L"o >Bracket.vxtprt", L"x >>Bracket.vxtdrw", L"- >Notes.txt"));
        EXPECT_THAT(goRowTexts(goItem(dialog, IDC_PRINT_TABS), kTreeWindowId)[3],
                    testing::StartsWith(L"Notes.txt|Custom|Unsupported File Format|||1|"));
        // The blank line is dropped, P3 is added and the names are sorted without regard to case.
        EXPECT_THAT(goItemTexts(dialog, IDC_PRINT_PRINTER), ElementsAre(L"P1", L"p2", L"P3"));
        EXPECT_EQ(goSelectedText(dialog, IDC_PRINT_PRINTER), L"P3");
        EXPECT_EQ(goToolTip(dialog, IDC_PRINT_LATEST), L"Latest version");
        EXPECT_EQ(goItem(dialog, IDC_PAPER_SCALE).moGetText(), L"80");
        // The assembly and the drawing are checked, with one copy each.
        EXPECT_EQ(goTotal(dialog), L"Total: 2");

        gvType(dialog, IDC_PRINT_COPIES, L"3");
        gvToggle(dialog, 1);
        // The note has no box, so this click must change nothing. The total below is three copies
        // of three files, which is 9; a counted note would make it 12.
        gvToggle(dialog, 3);
        EXPECT_EQ(goTotal(dialog), L"Total: 9");
        gvToggle(dialog, 0);
        gvSelect(dialog, IDC_PRINT_PRINTER, L"p2");
        gvSelect(dialog, IDC_PRINT_PAPER, L"A3");
        gvClick(dialog, IDC_PAPER_PORTRAIT);
        gvType(dialog, IDC_PAPER_SCALE, L"50");
        gvClick(dialog, IDOK);
    }));

    // The margins, header and footer were not used, so their types are written as 0 and margintop
    // is not written at all.
    mvExpect({{L"refversiontype", 0L},
              {L"deforientation", 0L},
              {L"prname", L"p2"},
              {L"defpapsize", 9L},
              {L"copycount", 3L},
              {L"scalevalue", 50L},
              {L"margintype", 0L},
              {L"margintop", kAbsent},
              {L"headertype", 0L},
              {L"footertype", 0L}});
    const standin::File& part = moVault.moGetFile(L"Bracket.vxtprt");
    EXPECT_THAT(moSelectedNames(), ElementsAre(L"Bracket.vxtprt", L"Bracket.vxtdrw"));
    // The assembly was unchecked and is gone from the selection, although the launch began with
    // it. The part comes in version 1, the one the assembly refers to, and not in the newer
    // version 2.
    EXPECT_EQ(moSelection->moItems().at(0),
              (standin::SelectedItem{ZvrObject_File, part.mlId, part.mlFolderId, part.moPath, 1, L"Default"}));
}

TEST_F(PrintDialog, WhatTheTaskHasFixedIsNeitherOfferedNorWritten)
{
    // Each of these settings takes a choice away from the user. With margins, header and footer
    // all settled, nothing is left for the Margins tab.
    mvSet({{L"refversiontype", 1L},
           {L"userorientchange", false},
           {L"usersizechange", false},
           {L"scalefit", false},
           {L"userscalechange", false},
           {L"margintype", 2L},
           {L"headertype", 0L},
           {L"footertype", 2L}});
    EXPECT_TRUE(mbLaunch([](const Control& dialog) {
        EXPECT_THAT(goItemTexts(dialog, IDC_PRINT_TABS), ElementsAre(L"Files"));
        // The list names the controls that are enabled, so an empty one means that all four are
        // disabled. They still show the task's values, whereas the controls below are hidden.
        EXPECT_THAT(goEnabled(dialog, {IDC_PRINT_PRINTER, IDC_PRINT_PAPER, IDC_PAPER_SCALE, IDC_PAPER_SCALE_SPIN}),
                    ElementsAre());
        for (const int id : {IDC_PRINT_LATEST, IDC_PRINT_VERSION_LABEL, IDC_PAPER_PORTRAIT})
            EXPECT_FALSE(goItem(dialog, id).mbIsShown()) << id;
        gvClick(dialog, IDOK);
    }));
    mvExpect({{L"copycount", 1L}});
    // Counts the calls as well, since writing a fixed setting again with its old value would not
    // show in the variables.
    EXPECT_EQ(moVault.moCalls.mlCount("IZvrTaskInstance::mlSetVariable"), 1);
}

TEST_F(PrintDialog, ThePrinterFollowsThePaperAndCancelWritesNothing)
{
    // With this printer selection each paper size has its own printer, so choosing A3 moves from
    // Small to Large. The printer list shrinks to that one name and cannot be changed by hand.
    mvSet({{L"prseltype", 2L}, {L"papsize_A4", L"Small"}, {L"papsize_A3", L"Large"}});
    EXPECT_FALSE(mbLaunch([](const Control& dialog) {
        EXPECT_EQ(goSelectedText(dialog, IDC_PRINT_PRINTER), L"Small");
        gvSelect(dialog, IDC_PRINT_PAPER, L"A3");
        EXPECT_THAT(goItemTexts(dialog, IDC_PRINT_PRINTER), ElementsAre(L"Large"));
        EXPECT_FALSE(goItem(dialog, IDC_PRINT_PRINTER).mbIsEnabled());
        gvClick(dialog, IDCANCEL);
    }));
    EXPECT_EQ(moVault.moCalls.mlCount("IZvrTaskInstance::mlSetVariable"), 0);
    // Cancel also leaves the selection as it was, without the files that were checked in the tree.
    EXPECT_THAT(moSelectedNames(), ElementsAre(L"Gearbox.vxtasm"));
}

TEST_F(PrintDialog, TheOtherVersionOfReferencesKeepsTheChecks)
{
    EXPECT_FALSE(mbLaunch([&](const Control& dialog) {
        EXPECT_EQ(goTree(dialog).moGetCellText(1, kVersionColumn), L"1");
        // The part is checked by mouse and the drawing below is unchecked with the space bar, so
        // both ways of changing a box have to survive the switch.
        gvToggle(dialog, 1);
        gvSelectRows(goItem(dialog, IDC_PRINT_TABS), kTreeWindowId, {2});
        gvPressKey(VK_SPACE);
        // Switching the version reads the tree anew, which is why the version cell changes from 1
        // to 2. The checks have to be carried over to the new rows.
        gvClick(dialog, IDC_PRINT_LATEST);
        EXPECT_EQ(goTree(dialog).moGetCellText(1, kVersionColumn), L"2");
        EXPECT_THAT(goTreeRows(dialog),
                    ElementsAre(L"x Gearbox.vxtasm", L"x >Bracket.vxtprt", L"o >>Bracket.vxtdrw", L"- >Notes.txt"));

        const std::wstring why = goGetHostErrorText(E_ZVR_PERMISSION_DENIED);
        // The listing now fails while the tree is being read again. The one click gives two
        // messages, first the failed reading with its reason and then the reason alone, and the
        // dialog can still be cancelled.
        moVault.moCalls.mvFail("IZvrBatchListing::mlGetItems", E_ZVR_PERMISSION_DENIED);
        moPopUps.mvExpectMessage(L"Failed to read information about selected files.\n" + why);
        moPopUps.mvExpectMessage(why);
        gvClick(dialog, IDC_PRINT_AS_BUILT);
        gvClick(dialog, IDCANCEL);
    }));
}

TEST_F(PrintDialog, EachCheckedFileIsPrintedInTheVersionOfReferencesThatWasChosen)
{
    const standin::File& part = moVault.moGetFile(L"Bracket.vxtprt");
    for (const auto& [button, version] : {std::pair{IDC_PRINT_AS_BUILT, 1L}, std::pair{IDC_PRINT_LATEST, 2L}})
    {
        // A print under a prompting task fixes its choice in the instance.
        mvSet({{L"refversiontype", 2L}});
        // The print of the previous turn has replaced the items with the checked files, so each
        // turn needs a new selection.
        moSelection.emplace(moVault, Texts{L"Gearbox.vxtasm"});
        EXPECT_TRUE(mbLaunch([&](const Control& dialog) {
            gvClick(dialog, button);
            gvToggle(dialog, 1);
            EXPECT_EQ(goTree(dialog).moGetCellText(1, kVersionColumn), std::to_wstring(version));
            gvClick(dialog, IDOK);
        }));
        // The files come in the order of the tree's rows.
        EXPECT_THAT(moSelectedNames(), ElementsAre(L"Gearbox.vxtasm", L"Bracket.vxtprt", L"Bracket.vxtdrw"));
        EXPECT_EQ(moSelection->moItems().at(1), (standin::SelectedItem{ZvrObject_File, part.mlId, part.mlFolderId,
                                                                       part.moPath, version, L"Default"}));
    }
}

TEST_F(PrintDialog, APrintAfterRefusedOnesWritesWhatIsShownThen)
{
    mvSet({{L"refversiontype", 2L}, {L"margintop", 12.4F}, {L"headerleft", L"Stored"}});
    EXPECT_TRUE(mbLaunch([&](const Control& dialog) {
        // Zero copies is the first of three refusals, after each of which the same dialog has to
        // be usable again.
        gvType(dialog, IDC_PRINT_COPIES, L"0");
        mvPrintIsRefused(dialog, L"Enter number of copies to print.");
        gvType(dialog, IDC_PRINT_COPIES, L"2");

        // This attempt fails in the middle of writing. What it may have left in the task must not
        // show in the result of the last attempt.
        moVault.moCalls.mvFail("IZvrTaskInstance::mlSetVariable", E_ZVR_PERMISSION_DENIED, L"__printer_defpapsize");
        mvPrintIsRefused(dialog, goGetHostErrorText(E_ZVR_PERMISSION_DENIED));
        moVault.moCalls.mvReset();

        // Unchecks the assembly and the drawing, the two files checked at the start, so nothing
        // remains to print. Checking the drawing again afterwards makes it the only file of the
        // final selection.
        gvToggle(dialog, 0);
        gvToggle(dialog, 2);
        mvPrintIsRefused(dialog, L"Please select at least one file.");
        gvToggle(dialog, 2);

        gvClick(dialog, IDC_PRINT_AS_BUILT);
        gvSelect(dialog, IDC_PRINT_TABS, L"Margins");
        // The fields open up only after the button of their section has been clicked, even though
        // the header already holds a stored text.
        EXPECT_THAT(goEnabled(dialog, {IDC_MARGIN_TOP, IDC_HEADER_LEFT, IDC_FOOTER_LEFT}), ElementsAre());
        EXPECT_EQ(goItem(dialog, IDC_MARGIN_RIGHT).moGetText(), L"");
        gvClick(dialog, IDC_MARGINS_CUSTOM);
        gvType(dialog, IDC_MARGIN_LEFT, L"15");
        gvClick(dialog, IDC_HEADER_USE);
        gvType(dialog, IDC_HEADER_RIGHT, L"Typed");
        gvClick(dialog, IDOK);
    }));
    // The stored 12.4 is written as the whole number 12 and the right margin, left empty, as 0.
    // The header keeps its stored left text beside the typed right one. The footer was not
    // switched on, so only its type is written.
    mvExpect({{L"refversiontype", 0L},
              {L"margintype", 1L},
              {L"margintop", 12L},
              {L"marginleft", 15L},
              {L"marginright", 0L},
              {L"headertype", 2L},
              {L"headerleft", L"Stored"},
              {L"headerright", L"Typed"},
              {L"footertype", 0L},
              {L"footerleft", kAbsent}});
    EXPECT_THAT(moSelectedNames(), ElementsAre(L"Bracket.vxtdrw"));
}

TEST_F(PrintDialog, OnlyPromptedSectionsAreShownAndAFailedWriteIsTold)
{
    // Both sections are fixed by the task and stay hidden. The footer type is not set, so the
    // footer is the one section that is offered.
    mvSet({{L"margintype", 2L}, {L"headertype", 2L}});
    moVault.moCalls.mvFail("IZvrTaskInstance::mlSetVariable", E_ZVR_PERMISSION_DENIED, L"__printer_footertype");
    EXPECT_TRUE(mbLaunch([&](const Control& dialog) {
        gvSelect(dialog, IDC_PRINT_TABS, L"Margins");
        // The tree belongs to the Files tab and has to disappear with it.
        EXPECT_FALSE(goTree(dialog).mbIsShown());
        for (const int id : {IDC_MARGINS_CUSTOM, IDC_MARGIN_TOP, IDC_HEADER_USE, IDC_HEADER_LEFT})
            EXPECT_FALSE(goItem(dialog, id).mbIsShown()) << id;
        // The footer moves up to where the margins would begin, so no gap is left by the hidden
        // sections.
        EXPECT_EQ(goItem(dialog, IDC_FOOTER_GROUP).moGetRect().top, goItem(dialog, IDC_MARGINS_GROUP).moGetRect().top);
        EXPECT_EQ(goLayoutFaults(dialog), "");

        // A failed write to these sections is told with the name of the section, but the print
        // goes on all the same. A refused paper size, in contrast, keeps the dialog open.
        moPopUps.mvExpectMessage(L"These settings could not be written to the task:\nCustom footer\n\n" +
                                 goGetHostErrorText(E_ZVR_PERMISSION_DENIED));
        gvClick(dialog, IDOK);
    }));
    mvExpect({{L"margintype", 2L}, {L"headertype", 2L}});
}

TEST_F(PrintDialog, ASectionThatCannotBeSwitchedOffLeavesTheOthersTheirChoice)
{
    // The margins are not used here, so the write that fails is the one that sets their type to 0.
    // Header and footer still get theirs.
    moVault.moCalls.mvFail("IZvrTaskInstance::mlSetVariable", E_ZVR_PERMISSION_DENIED, L"__printer_margintype");
    EXPECT_TRUE(mbLaunch([&](const Control& dialog) {
        moPopUps.mvExpectMessage(L"These settings could not be written to the task:\nPaper margins\n\n" +
                                 goGetHostErrorText(E_ZVR_PERMISSION_DENIED));
        gvClick(dialog, IDOK);
    }));
    mvExpect({{L"margintype", kAbsent}, {L"headertype", 0L}, {L"footertype", 0L}});
}

TEST_F(PrintDialog, AMarginThatCannotBeWrittenIsNamedAndTheSectionsAfterItAreWritten)
{
    // One failure in the margins and one in the header, to show that the writing goes on within a
    // section and from one section to the next.
    moVault.moCalls.mvFail("IZvrTaskInstance::mlSetVariable", E_ZVR_PERMISSION_DENIED, L"__printer_margintop");
    moVault.moCalls.mvFail("IZvrTaskInstance::mlSetVariable", E_ZVR_PERMISSION_DENIED, L"__printer_headercenter");
    EXPECT_TRUE(mbLaunch([&](const Control& dialog) {
        gvSelect(dialog, IDC_PRINT_TABS, L"Margins");
        gvClick(dialog, IDC_MARGINS_CUSTOM);
        gvType(dialog, IDC_MARGIN_TOP, L"10");
        gvType(dialog, IDC_MARGIN_RIGHT, L"15");
        gvClick(dialog, IDC_HEADER_USE);
        gvType(dialog, IDC_HEADER_LEFT, L"Left");
        gvClick(dialog, IDC_FOOTER_USE);
        gvType(dialog, IDC_FOOTER_RIGHT, L"Page");
        // Both fields are listed in a single message with their sections, and the reason they
        // share is given once.
        moPopUps.mvExpectMessage(L"These settings could not be written to the task:\nPaper margins - Top\n"
                                 L"Custom header - Center section\n\n" +
                                 goGetHostErrorText(E_ZVR_PERMISSION_DENIED));
        gvClick(dialog, IDOK);
    }));
    // Around the two missing fields everything is written: the empty bottom margin as 0, the empty
    // right header as an empty text and the footer in full.
    mvExpect({{L"margintype", 1L},
              {L"margintop", kAbsent},
              {L"marginbottom", 0L},
              {L"marginright", 15L},
              {L"headertype", 2L},
              {L"headerleft", L"Left"},
              {L"headercenter", kAbsent},
              {L"headerright", L""},
              {L"footertype", 2L},
              {L"footerright", L"Page"},
              {L"copycount", 1L}});
}

// The printer page keeps a task without the variable on a fixed printer, and so does the dialog, at Print too.
TEST_F(PrintDialog, ATaskThatNeverChoseHowToFindItsPrinterPrintsOnItsFixedOne)
{
    // The fixture's constructor has set both, so they are taken out again.
    for (const wchar_t* name : {L"__printer_prseltype", L"__printer_prname"})
        moTask.moVariables.erase(name);
    EXPECT_TRUE(mbLaunch([](const Control& dialog) {
        EXPECT_FALSE(goItem(dialog, IDC_PRINT_PRINTER).mbIsEnabled());
        gvClick(dialog, IDOK);
    }));
    // The hidden launch has to behave like the shown one: no printer name is written and no
    // message appears.
    EXPECT_TRUE(mbLaunch());
    mvExpect({{L"prname", kAbsent}, {L"copycount", 1L}});
    EXPECT_THAT(moPopUps.moMessages(), testing::IsEmpty());
}

TEST_F(PrintDialog, AHiddenLaunchTakesTheDefaultsAndGoesOnWhenTheyAreRefused)
{
    // A printer is to be chosen here, but there is neither a list nor a name, so the launch has
    // none to take. The paper size is a text that does not convert.
    mvSet({{L"prseltype", 1L}, {L"prname", L""}, {L"autoselectrefstype", 3L}, {L"defpapsize", L"large"}});
    moPopUps.mvExpectMessage(L"No printer selected.");
    // The message does not stop the launch. Printing goes on with the selection as it was, without
    // the references.
    EXPECT_TRUE(mbLaunch());
    EXPECT_EQ(moPopUps.moMessages().at(0).moCaption, L"Print");
    EXPECT_THAT(moSelectedNames(), ElementsAre(L"Gearbox.vxtasm"));

    // Nobody is shown the default that stands for a paper size that cannot be converted, so the task keeps its own.
    mvSet({{L"prnamelist", L"P2\nP1"}});
    EXPECT_TRUE(mbLaunch());
    // The first printer in sorted order is taken, P1, although the list names P2 first. The margin
    // type stays absent, whereas a shown dialog would write 0 for unused margins.
    mvExpect({{L"prname", L"P1"}, {L"defpapsize", L"large"}, {L"copycount", 1L}, {L"margintype", kAbsent}});
    EXPECT_THAT(moSelectedNames(), ElementsAre(L"Gearbox.vxtasm", L"Bracket.vxtprt", L"Bracket.vxtdrw"));
}

TEST_F(PrintDialog, AHiddenLaunchLeavesToTheTaskWhatItCouldNotRead)
{
    const auto launchWithout = [&](const PrintVariables& unread) {
        mvSet(unread);
        // Clears the failures of the previous call before new ones are planted, one for each name.
        moVault.moCalls.mvReset();
        for (const auto& [name, value] : unread)
            moVault.moCalls.mvFail("IZvrTaskInstance::mlGetVariable", standin::E_ZVR_IO_ERROR, L"__printer_" + name);
        EXPECT_TRUE(mbLaunch());
        // The stored values have to come through unchanged, though the launch could not read them.
        // The copy count is written in the same launch, which shows that writing did take place.
        mvExpect(unread);
        mvExpect({{L"copycount", 1L}});
    };
    // Selects the printer by choice and turns off fitting to the page, so that the printer name
    // and the scale are in use.
    mvSet({{L"prseltype", 1L}, {L"scalefit", false}});
    launchWithout({{L"deforientation", 1L},
                   {L"defpapsize", 6L},
                   {L"refversiontype", 1L},
                   {L"scalevalue", 80L},
                   {L"autoselectrefstype", 3L}});
    // The same 3 for autoselectrefstype brought in the references in the test before. Unread, it
    // leaves just the selected assembly.
    EXPECT_THAT(moSelectedNames(), ElementsAre(L"Gearbox.vxtasm"));
    launchWithout({{L"prname", L"Plotter"}});
}

TEST_F(PrintDialog, AShownLaunchTellsWhatItCouldNotReadBeforeItsDefaultsArePrinted)
{
    const std::wstring told = L"Some of the task's print settings could not be read; the dialog shows defaults in "
                              L"their place.\n" +
                              goGetHostErrorText(standin::E_ZVR_IO_ERROR);
    const auto failRead = [&](const std::wstring& name) {
        // Keeps one failure at a time, so each launch tells of exactly one setting.
        moVault.moCalls.mvReset();
        moVault.moCalls.mvFail("IZvrTaskInstance::mlGetVariable", standin::E_ZVR_IO_ERROR, L"__printer_" + name);
    };
    mvSet({{L"defpapsize", 6L}});
    // These settings lie in different parts of the dialog, yet each gives the same message,
    // announced before the dialog itself appears.
    for (const wchar_t* name : {L"deforientation", L"refversiontype", L"autoselectrefstype", L"headerleft"})
    {
        failRead(name);
        moPopUps.mvExpectMessage(told);
        EXPECT_FALSE(mbLaunch([](const Control& dialog) { gvClick(dialog, IDCANCEL); })) << name;
    }

    // Here the default is printed after all. The user has been told and sees A4 in place of the
    // stored size, so OK may write 10 over the 6, which a hidden launch must not do.
    failRead(L"defpapsize");
    moPopUps.mvExpectMessage(told);
    EXPECT_TRUE(mbLaunch([](const Control& dialog) {
        EXPECT_EQ(goSelectedText(dialog, IDC_PRINT_PAPER), L"A4");
        gvClick(dialog, IDOK);
    }));
    mvExpect({{L"defpapsize", 10L}});

    // The translation holds until the end of the test. It replaces the explanation, and the host's
    // reason still follows on its own line.
    const ScopedTranslations german("VXTaskAddIn|TS|200|Einige Druckeinstellungen fehlen.");
    failRead(L"deforientation");
    moPopUps.mvExpectMessage(L"Einige Druckeinstellungen fehlen.\n" + goGetHostErrorText(standin::E_ZVR_IO_ERROR));
    EXPECT_FALSE(mbLaunch([](const Control& dialog) { gvClick(dialog, IDCANCEL); }));
}

TEST_F(PrintDialog, ASelectedFolderChecksItsOwnFilesOnly)
{
    moStore(LR"(Plans\Floor.dwg)");
    // Lies one folder deeper and must not be taken along when Plans is selected.
    moStore(LR"(Plans\Old\Roof.dwg)");
    moSelection.emplace(moVault, Texts{L"Plans"});
    EXPECT_TRUE(mbLaunch());
    EXPECT_THAT(moSelectedNames(), ElementsAre(LR"(Plans\Floor.dwg)"));
}

TEST_F(PrintDialog, TheListingGetsTheDateOfEachLocalCopyInEvenSeconds)
{
    const std::wstring present = moPath(L"Gearbox.vxtasm");
    const std::wstring missing = moPath(L"Bracket.vxtprt");
    // Without a local copy the listing is to get 0 as the date, not an error.
    ASSERT_TRUE(gbDeleteFile(missing));
    // The fields are year, month, weekday, day, hour, minute, second and millisecond, so this is 1
    // January 2020 at 12:00:01.900. The weekday is ignored in the conversion.
    gvSetLocalWriteTime(present, {2020, 1, 0, 1, 12, 0, 1, 900});
    moSelection.emplace(moVault, Texts{present, missing});

    EXPECT_TRUE(mbLaunch());
    // A DATE counts days, with the time as a fraction, so .5 is noon. The 1.9 seconds go down to 0
    // and not up to 2.
    constexpr DATE kNewYearAtNoon = 43831.5;
    EXPECT_DOUBLE_EQ(moVault.moLocalDates.at(present), kNewYearAtNoon);
    EXPECT_EQ(moVault.moLocalDates.at(missing), 0);
}

TEST_F(PrintDialog, WithoutItsSurroundingsTheLaunchIsCancelled)
{
    moPopUps.mvExpectMessage(L"ZvrCmd struct is NULL");
    EXPECT_FALSE(gbRunPrintDialog(moVaultObject, nullptr, moSelection->moInOut(), true));

    // Built on the task's configuration instead of an instance, so the command is there but the
    // instance cannot be obtained from it.
    standin::Command command(ZvrCmd_TaskLaunch, moVaultObject, moTaskConfig);
    moPopUps.mvExpectMessage(L"Failed to get IZvrTaskInstance ptr from ZvrCmd");
    EXPECT_FALSE(gbRunPrintDialog(moVaultObject, &command, moSelection->moInOut(), true));

    const std::wstring noTree = L"Could not create the IXRefTreeListCtrl control.\n";
    // The control exists but cannot get the utility it needs. A first message with any text is
    // accepted, and the second has to name the control.
    moVault.moCalls.mvFail("IZvrUtilityFactory::mlCreateUtility");
    moPopUps.mvExpectAnyMessage();
    moPopUps.mvExpectMessage(noTree + goGetHostErrorText(E_FAIL));
    EXPECT_FALSE(mbLaunch());

    // Without the component the class is not registered. This comes last, as no launch after it
    // could create the tree.
    moTreeComponent.reset();
    moPopUps.mvExpectMessage(noTree + goGetHostErrorText(REGDB_E_CLASSNOTREG));
    EXPECT_FALSE(mbLaunch());
}

TEST_F(PrintDialog, AWalkOutlastsARebuildAndItemsAnswerForTheirFile)
{
    const standin::Command command(ZvrCmd_TaskLaunch, moVaultObject, moTaskInstance);
    // Built directly instead of through gbRunPrintDialog, so that the test can call the methods by
    // which the tree asks for its items while the dialog is open.
    PrintUIDlg owner(command, *moSelection->moInOut(), true);
    mlRun(owner, [&](const Control& dialog) {
        gvClick(dialog, IDC_PRINT_LATEST);
        ComPtr<IUnknown> position;
        ComPtr<IFileRefItem> assembly;
        // The position is taken before the version is switched, which builds the items anew, and
        // is used after it. A walk that has already begun must still find the root.
        owner.mlGetRootPosition(&position);
        gvClick(dialog, IDC_PRINT_AS_BUILT);
        // An object that is not a position is turned down with an error and not used as one.
        EXPECT_EQ(owner.mlGetNextRootItem(moVaultObject, &assembly), E_NOINTERFACE);
        EXPECT_EQ(owner.mlGetNextRootItem(position, &assembly), S_OK);

        ComPtr<IFileRefItem> part;
        long quantity = 0;
        long attached = 0;
        long latest = 0;
        assembly->mlGetReferencePosition(&position);
        assembly->mlGetNextReference(position, &part, &quantity);
        part->mlGetId(kZvrTreeAttachedVersion, &attached);
        part->mlGetId(kZvrTreeVersion, &latest);
        // The assembly refers to one piece of the part in version 1, while the vault already holds
        // version 2.
        EXPECT_EQ(std::tuple(quantity, attached, latest), std::tuple(1, 1, 2));

        // Both start with the opposite of the expected result, so a call that filled in nothing
        // would be noticed.
        long checked = 1;
        long hasCheck = 0;
        // A check set on the name column asks for a refresh of the checks but does not tick the
        // file's own box, as the next call shows.
        EXPECT_EQ(part->mlSetCheck(ZvrTreeCol_Name, TRUE), S_ZVR_REFRESH_CHECKS);
        part->mlGetCheck(ZvrTreeCol_Check, &checked, &hasCheck);
        EXPECT_EQ(std::tuple(checked, hasCheck), std::tuple(0, 1));
        gvClick(dialog, IDCANCEL);
    });
}

TEST_F(PrintDialog, TheTabKeyLeadsThroughTheTreeWhileItIsShown)
{
    mbLaunch([](const Control& dialog) {
        // Returns the id of the control that has the focus after the key.
        const auto pressTab = [] {
            gvPressKey(VK_TAB);
            return GetDlgCtrlID(GetFocus());
        };
        const Control tabs = goItem(dialog, IDC_PRINT_TABS);
        tabs.mvFocus();
        EXPECT_EQ(pressTab(), kTreeWindowId);
        EXPECT_EQ(pressTab(), IDC_PAPER_PORTRAIT);

        // The tree is hidden on this tab, so the same key now passes it by and goes straight to
        // the orientation.
        gvSelect(dialog, IDC_PRINT_TABS, L"Margins");
        tabs.mvFocus();
        EXPECT_EQ(pressTab(), IDC_PAPER_PORTRAIT);
        gvClick(dialog, IDCANCEL);
    });
}

TEST_F(PrintDialog, TheGripInTheCornerResizesTheDialog)
{
    mbLaunch([](const Control& dialog) {
        dialog.mvResize(900, 900);
        const RECT area = dialog.moGetClientRect();
        SystemCommandCatcher catcher;
        // Attached after resizing, so it sees only what the click causes. Other messages go on to
        // the dialog, which can therefore still be cancelled.
        catcher.mvAttach(dialog.mhHandle());
        // Looks for the child under the last pixel of the client area, where the grip has to lie
        // after the change of size.
        gvClickAt(Control(ChildWindowFromPoint(dialog.mhHandle(), {area.right - 1, area.bottom - 1})), {1, 1});
        // The command and the corner are added into one value, which tells Windows to drag the
        // bottom right corner.
        EXPECT_EQ(catcher.mlCommand, SC_SIZE + WMSZ_BOTTOMRIGHT);
        gvClick(dialog, IDCANCEL);
    });
}

TEST_F(PrintDialog, Pictures)
{
    mvSet({{L"prseltype", 1L},
           {L"prnamelist", L"Office Colour"},
           {L"scalefit", false},
           {L"scalevalue", 100L},
           {L"margintop", 10L},
           {L"marginbottom", 10L},
           {L"marginleft", 20L},
           {L"marginright", 10L},
           {L"footercenter", L"Uncontrolled copy"}});
    mbLaunch([](const Control& dialog) {
        // Goes through both tabs and checks the layout of each. A null name skips the picture and
        // leaves the check.
        const auto checkBothTabs = [&](const wchar_t* filesPicture, const wchar_t* marginsPicture) {
            for (const auto& [tab, picture] : {std::pair{L"Files", filesPicture}, {L"Margins", marginsPicture}})
            {
                gvSelect(dialog, IDC_PRINT_TABS, tab);
                EXPECT_EQ(goLayoutFaults(dialog), "");
                if (picture)
                    gvTakePicture(dialog, picture);
            }
        };
        gvSelect(dialog, IDC_PRINT_TABS, L"Margins");
        gvClick(dialog, IDC_MARGINS_CUSTOM);
        gvClick(dialog, IDC_FOOTER_USE);
        checkBothTabs(L"print-dialog-files", L"print-dialog-margins");

        const RECT start = dialog.moGetRect();
        const int treeWidth = glWidth(goTree(dialog).moGetRect());
        dialog.mvPlace({0, 0, glWidth(start) + 300, glHeight(start) + 100});
        // The tree has to take up the whole extra width of 300.
        EXPECT_EQ(glWidth(goTree(dialog).moGetRect()), treeWidth + 300);
        checkBothTabs(nullptr, nullptr);

        // A size of 1 by 1 is held at the dialog's least size, where the layout still has to fit
        // on both tabs.
        dialog.mvResize(1, 1);
        EXPECT_GE(glHeight(dialog.moGetRect()), 540);
        checkBothTabs(nullptr, nullptr);
        gvClick(dialog, IDCANCEL);
    });
}
