// A print task all the way, from its setup to its print jobs, through the host's windows and the registered DLL.

#include "platform/win/Files.h"
#include "res/PrintDialogs.h"
#include "standin/vault/LocalFiles.h"
#include "tests/support/cad/CadStandIn.h"
#include "tests/support/host/HostTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

namespace
{
constexpr wchar_t kColour[] = L"Office Colour";
constexpr wchar_t kPlotter[] = L"Workshop Plotter";

class PrintRound : public HostTest
{
protected:
    /// The setup begins on the printer page. Both dialogs are confirmed afterwards.
    std::vector<Record> moPrint(const std::wstring& path, const Use& setUp, const Use& launch)
    {
        mvNewTask(standin::TaskKind::Print);
        // The checks in this helper are EXPECTs because an ASSERT can only return from a void
        // function. After a failure the helper therefore goes on and still returns the jobs it
        // finds.
        EXPECT_TRUE(mbSetUp([&](const Control& window) {
            gvOpenPage(window, L"Printer");
            setUp(window);
            gvClick(window, IDOK);
        }));
        standin::Selection selection = moSelect({path});
        EXPECT_TRUE(mbLaunch(selection, [&](const Control& dialog) {
            launch(dialog);
            gvClick(dialog, IDOK);
        }));
        moHost->moRun(selection);
        EXPECT_EQ(moInstance().mlStatus, ZvrStatus_Done);
        return moCad.moJournal(L"print");
    }

    // Matches a job that has at least these settings and comes from this file. Other keys in the
    // record are ignored, so empty settings check the source alone.
    testing::Matcher<Record> moJobOf(const std::wstring& path, Record settings) const
    {
        // The settings are a copy, so one record can serve as the expectation for several files.
        settings[L"source"] = moPath(path);
        return testing::IsSupersetOf(settings);
    }

    CadStandIn moCad;
};
} // namespace

TEST_F(PrintRound, AFixedPrinterPrintsAsTheAdministratorChose)
{
    const auto setUp = [](const Control& window) {
        gvType(window, IDC_PRINTER_NAME, kColour);
        gvOpenPage(window, L"Paper Size, Scale and Orientation");
        gvSelect(window, IDC_PAPER_SIZE, L"A3");
        gvClick(window, IDC_PAPER_PORTRAIT);
        // The percentage is typed only after scaling by percent has been chosen.
        gvClick(window, IDC_PAPER_SCALE_BY_PERCENT);
        gvType(window, IDC_PAPER_SCALE, L"75");
        gvOpenPage(window, L"Margins");
        gvClick(window, IDC_MARGINS_CUSTOM);
        // The margin is typed as 12.5 and reaches the job divided by a thousand, as 0.0125.
        gvType(window, IDC_MARGIN_TOP, L"12.5");
        gvClick(window, IDC_HEADER_CUSTOM);
        gvType(window, IDC_HEADER_LEFT, L"Draft");
        gvClick(window, IDC_FOOTER_CUSTOM);
        gvType(window, IDC_FOOTER_RIGHT, L"Page");
        gvOpenPage(window, L"Files");
        gvClick(window, IDC_FILES_SELECT_MODELS);
    };
    // Margins, header and footer are each one text with parts split by bars. The top margin is the
    // first of four. Headers and footers run left, centre, right, so a left header is "Draft||"
    // and a right footer "||Page". The choice of A3 arrives as paper 8.
    const Record settings = {{L"printer", kColour},   {L"paper", L"8"},      {L"orientation", L"portrait"},
                             {L"scale", L"75"},       {L"copies", L"1"},     {L"margins", L"0.0125|0|0|0"},
                             {L"header", L"Draft||"}, {L"footer", L"||Page"}};
    // The launch adds nothing, so the dialog is confirmed as it opens and the jobs show the set-up
    // alone. The part is printed after the assembly that refers to it.
    EXPECT_THAT(moPrint(L"Gearbox.vxtasm", setUp, [](const Control&) {}),
                ElementsAre(moJobOf(L"Gearbox.vxtasm", settings), moJobOf(L"Bracket.vxtprt", settings)));
}

TEST_F(PrintRound, APromptedPrinterPrintsAsTheUserChose)
{
    const auto setUp = [](const Control& window) {
        gvClick(window, IDC_PRINTER_PROMPT);
        // The printers on offer are given one to a line, and the launch dialog then lets the user
        // pick among them.
        gvType(window, IDC_PRINTER_PROMPT_LIST, std::wstring(kColour) + L"\n" + kPlotter);
        gvOpenPage(window, L"Paper Size, Scale and Orientation");
        // The set-up names no percentage, so the 50 in the job can only come from the launch
        // dialog.
        gvClick(window, IDC_PAPER_SCALE_BY_PERCENT);
    };
    const auto launch = [](const Control& dialog) {
        gvSelect(dialog, IDC_PRINT_PRINTER, kPlotter);
        gvSelect(dialog, IDC_PRINT_PAPER, L"A2");
        gvClick(dialog, IDC_PAPER_PORTRAIT);
        gvType(dialog, IDC_PAPER_SCALE, L"50");
        gvType(dialog, IDC_PRINT_COPIES, L"3");
        // The margin, header and footer steps that follow work on this tab, so it has to be
        // selected first.
        gvSelect(dialog, IDC_PRINT_TABS, L"Margins");
        gvClick(dialog, IDC_MARGINS_CUSTOM);
        gvType(dialog, IDC_MARGIN_LEFT, L"15");
        gvClick(dialog, IDC_HEADER_USE);
        gvType(dialog, IDC_HEADER_CENTER, L"Mine");
        gvClick(dialog, IDC_FOOTER_USE);
        gvType(dialog, IDC_FOOTER_LEFT, L"Today");
    };
    // The left margin is the third of the four: 15 becomes 0.015 there. A2 arrives as paper 66.
    const Record settings = {{L"printer", kPlotter}, {L"paper", L"66"},      {L"orientation", L"portrait"},
                             {L"scale", L"50"},      {L"copies", L"3"},      {L"margins", L"0|0|0.015|0"},
                             {L"header", L"|Mine|"}, {L"footer", L"Today||"}};
    // Without a choice on the Files page, the part's drawing is printed along with the part.
    EXPECT_THAT(moPrint(L"Bracket.vxtprt", setUp, launch),
                ElementsAre(moJobOf(L"Bracket.vxtprt", settings), moJobOf(L"Bracket.vxtdrw", settings)));
    EXPECT_THAT(moShowDetails(), Pair(L"Print - Printed Files", ElementsAre(HasSubstr(kPlotter), HasSubstr(kPlotter))));
}

TEST_F(PrintRound, ByPaperSizeADrawingHasThePrinterOfItsPaperAndAModelTheDefaultOne)
{
    const auto setUp = [](const Control& window) {
        // Rows are counted from zero and depend on the order of the paper list, so a change to
        // that list moves these numbers.
        constexpr int kRowOfA3 = 8;
        constexpr int kRowOfDefault = 10;
        gvClick(window, IDC_PRINTER_BY_PAPER);
        for (const auto& [row, printer] : {std::pair{kRowOfA3, +kPlotter}, {kRowOfDefault, kColour}})
        {
            // The click has to leave the focus on the cell's editor, because the next line finds
            // the editor through GetFocus. Return then ends the edit before the next row is
            // clicked.
            gvClickCell(window, IDC_PRINTER_PAPER_LIST, row, 1);
            Control(GetFocus()).mvSetText(printer);
            gvPressKey(VK_RETURN);
        }
    };
    // A3 is chosen for both files, yet it decides the printer of the drawing only. The part goes
    // to the printer in the default row.
    const auto launch = [](const Control& dialog) { gvSelect(dialog, IDC_PRINT_PAPER, L"A3"); };
    EXPECT_THAT(moPrint(L"Bracket.vxtprt", setUp, launch),
                ElementsAre(moJobOf(L"Bracket.vxtprt", {{L"printer", kColour}}),
                            moJobOf(L"Bracket.vxtdrw", {{L"printer", kPlotter}, {L"paper", L"8"}})));
}

// The assembly was built with the part's first version, and the task asks for the latest of each reference.
TEST_F(PrintRound, TheLatestVersionOfAReferenceIsTheOneThatIsPrinted)
{
    standin::File& part = moVault.moGetFile(L"Bracket.vxtprt");
    moVault.mvCheckOut(part);
    // The added line makes the content differ from the first version, so the two can be told apart
    // after the run. The file is checked out before it is written and checked in afterwards, which
    // makes the new version.
    const std::string revised = goReadFile(part.moPath).value() + "card Finish = galvanised\n";
    standin::gvWriteLocalFile(part.moPath, revised);
    moVault.mvCheckIn(part);

    const auto setUp = [](const Control& window) {
        gvType(window, IDC_PRINTER_NAME, kColour);
        gvOpenPage(window, L"Files");
        gvClick(window, IDC_FILES_SELECT_MODELS);
        gvClick(window, IDC_FILES_VERSION_LATEST);
    };
    EXPECT_THAT(moPrint(L"Gearbox.vxtasm", setUp, [](const Control&) {}),
                ElementsAre(moJobOf(L"Gearbox.vxtasm", {}), moJobOf(L"Bracket.vxtprt", {})));
    // The jobs above are matched by source only. Which version was used shows here: fetching the
    // one that the assembly was built with would have put the old content back in the local file.
    EXPECT_EQ(goReadFile(part.moPath), revised);
}
