#include "tests/support/macro/MacroFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
constexpr wchar_t kPart[] = L"Bracket.vxtprt";
constexpr wchar_t kDrawing[] = L"Bracket.vxtdrw";

constexpr wchar_t kFixed[] = L"Office Laser";
constexpr wchar_t kColour[] = L"Office Colour";
constexpr wchar_t kPlotter[] = L"Workshop Plotter";

const Variable kByPaperSize = {L"__printer_prseltype", 2};
const Variable kTasksPaper = {L"__printer_usedrwnfo", false};

class PrintMacro : public MacroFixture
{
protected:
    PrintMacro()
        : MacroFixture(
              kPrintTask,
              {{L"ErrorLogPath", LR"(\Logs\Print)"}, {L"__printer_prname", kFixed}, {L"__printer_usedrwnfo", true}})
    {
    }

    void mvExpectJob(const std::wstring& source, const std::wstring& confOrSheet, const Variables& variables,
                     const Record& job)
    {
        EXPECT_THAT(moRunCleanly(source, variables, confOrSheet).moJobs, ElementsAre(goHolds(job)));
    }

    void mvExpectLog(const std::wstring& source, const std::wstring& confOrSheet, const Variables& variables,
                     const std::wstring& entry)
    {
        const Outcome outcome = moRun(source, variables, confOrSheet);
        EXPECT_EQ(outcome.moLog, entry + L"\n");
        EXPECT_THAT(outcome.moJobs, IsEmpty()) << entry;
        EXPECT_EQ(outcome.mbLeftOpen, entry.starts_with(L"Error while printing")) << entry;
    }
};
} // namespace

TEST_F(PrintMacro, TheTaskSetsThePage)
{
    mvExpectJob(kPart, L"", {},
                {{L"printer", kFixed},
                 {L"configuration", L"Default"},
                 {L"copies", L"1"},
                 {L"paper", L"9"},
                 {L"scale", L"fit"},
                 {L"margins", L"printer"}});
    mvExpectJob(kPart, L"Blue",
                {{L"__printer_copycount", 3},
                 {L"__printer_defpapsize", 9},
                 {L"__printer_deforientation", 0},
                 {L"__printer_scalefit", false},
                 {L"__printer_scalevalue", 75},
                 {L"__printer_margintype", 1},
                 {L"__printer_margintop", 12.5},
                 {L"__printer_marginbottom", 2},
                 {L"__printer_marginleft", 3},
                 {L"__printer_marginright", 4},
                 {L"__printer_headertype", 2},
                 {L"__printer_headerleft", L"12\" [pipe]"},
                 {L"__printer_headercenter", L"\u56F3"},
                 {L"__printer_headerright", L"right"},
                 {L"__printer_footertype", 1},
                 {L"__printer_footerleft", L"unused"}},
                {{L"configuration", L"Blue"},
                 {L"copies", L"3"},
                 {L"paper", L"8"},
                 {L"orientation", L"portrait"},
                 {L"scale", L"75"},
                 {L"margins", L"0.0125|0.002|0.003|0.004"},
                 {L"header", L"12\" [pipe]|\u56F3|right"},
                 {L"footer", L""}});
    mvExpectJob(kDrawing, L"Sheet3",
                {kTasksPaper,
                 {L"__printer_deforientation", 1},
                 {L"__printer_footertype", 2},
                 {L"__printer_footerleft", L"a"},
                 {L"__printer_footercenter", L"b"},
                 {L"__printer_footerright", L"c"}},
                {{L"sheets", L"Sheet3"}, {L"orientation", L"landscape"}, {L"header", L""}, {L"footer", L"a|b|c"}});
}

TEST_F(PrintMacro, EachPaperHasItsPrinterAndItsCode)
{
    const std::pair<std::wstring, std::wstring> papers[] = {
        {L"A", L"262"},  {L"A", L"262"}, {L"B", L"263"}, {L"C", L"24"}, {L"D", L"25"},  {L"E", L"26"},  {L"A0", L"260"},
        {L"A1", L"261"}, {L"A2", L"66"}, {L"A3", L"8"},  {L"A4", L"9"}, {L"A4", L"77"}, {L"DEF", L"9"},
    };
    int id = 0;
    for (const auto& [size, code] : papers)
    {
        const Variable printer((L"__printer_papsize_" + size).c_str(), kPlotter);
        mvExpectJob(kDrawing, L"", {kByPaperSize, kTasksPaper, {L"__printer_defpapsize", id++}, printer},
                    {{L"printer", kPlotter}, {L"paper", code}});
    }
}

TEST_F(PrintMacro, TheDefaultPrinterCountsOnlyWhenPrintersGoByPaperSize)
{
    moStore(L"Import.igs", "Vextor part\n");
    const Variable leftover = {L"__printer_papsize_DEF", kColour};
    mvExpectJob(kPart, L"", {kByPaperSize, leftover}, {{L"printer", kColour}});
    mvExpectJob(L"Import.igs", L"", {kByPaperSize}, {{L"printer", kFixed}});
    mvExpectJob(kPart, L"", {{L"__printer_prseltype", 0}, leftover}, {{L"printer", kFixed}});
    mvExpectJob(kPart, L"", {{L"__printer_prseltype", 1}, leftover}, {{L"printer", kFixed}});
}

TEST_F(PrintMacro, ANamedSheetGivesPaperAndPrinter)
{
    const Variables printers = {kByPaperSize, {L"__printer_papsize_A3", kPlotter}};
    mvExpectJob(kDrawing, L"sheet1", printers,
                {{L"sheets", L"Sheet1"}, {L"printer", kPlotter}, {L"paper", L"8"}, {L"orientation", L"landscape"}});
    mvExpectJob(kDrawing, L"Sheet2", printers,
                {{L"sheets", L"Sheet2"}, {L"printer", kFixed}, {L"paper", L"9"}, {L"orientation", L"portrait"}});

    moStore(L"Large.DRW", "Vextor drawing\n[sheet A2]\npaper = 9\n[sheet A1]\npaper = 10\n[sheet A0]\npaper = 11\n"
                          "[sheet C]\npaper = 3\n");
    for (const auto& [sheet, code] : Record{{L"A2", L"66"}, {L"A1", L"261"}, {L"A0", L"260"}, {L"C", L"24"}})
        mvExpectJob(L"Large.DRW", sheet, {}, {{L"printer", kFixed}, {L"paper", code}});

    mvExpectJob(
        kDrawing, L"", {{L"__printer_defpapsize", 8}, {L"__printer_deforientation", 0}},
        {{L"sheets", L"Sheet1|Sheet2|Sheet3"}, {L"printer", kFixed}, {L"paper", L"66"}, {L"orientation", L"portrait"}});
}

TEST_F(PrintMacro, FailuresAreLogged)
{
    moStore(L"Damaged.vxtasm");
    moStore(L"Jammed.vxtprt", "Vextor part\nquirk = print refuse\n");
    moStore(L"Broken.vxtprt", "Vextor part\nquirk = print fail 80070005\n");
    const Variable noPrinter = {L"__printer_prname", L""};

    mvExpectLog(L"Damaged.vxtasm", L"", {},
                L"Method call ModelDoc2::OpenDoc6 for document 'Damaged.vxtasm' failed. Error code 12 returned.");
    mvExpectLog(kPart, L"", {noPrinter}, L"Could not print document 'Bracket.vxtprt'. No printer was selected.");
    mvExpectLog(kPart, L"Blue", {noPrinter},
                L"Could not print document 'Bracket.vxtprt' and configuration 'Blue'. No printer was selected.");
    mvExpectLog(kDrawing, L"Sheet1", {kTasksPaper, kByPaperSize},
                L"Could not print document 'Bracket.vxtdrw' and sheet 'Sheet1'. No printer was selected.");
    mvExpectLog(kPart, L"", {{L"__printer_prname", L"Gone"}},
                L"The printer 'Gone' for the Document  'Bracket.vxtprt' is not a valid printer.");
    mvExpectLog(kDrawing, L"No such sheet", {},
                L"The printer '' for the Document  'Bracket.vxtdrw' is not a valid printer.");
    mvExpectLog(
        L"Jammed.vxtprt", L"", {},
        L"Could not print file 'Jammed.vxtprt'. The following errors occured: \nThe printer refused the job.\n");
    mvExpectLog(L"Broken.vxtprt", L"", {},
                L"Error while printing file 'Broken.vxtprt': \n"
                L"An unexpected error occurred while executing the generated script. Script syntax error?\n"
                L"Error number: 70\nError description: 'Permission denied'\n");
    mvExpectLogInNetworkFolder();
}
