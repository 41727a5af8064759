// The setup of a task, and its closing button, on the registered DLL.

#include "core/util/SettingsLight.h"
#include "platform/win/Text.h"
#include "res/CommonDialogs.h"
#include "res/PrintDialogs.h"
#include "tests/support/host/HostTest.h"

using namespace standin;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace
{
// Runs the setup of script, convert and print tasks through a host and checks which pages come,
// what the OK stores, and what is left when an input or a call fails. Some tests send the host's
// calls directly, with mvOpen and then moPressOk; others hand mbSetUp a callback that works the
// controls of a shown window. Either way the outcome is read from moConfiguration(), which holds
// the task's variables, pages and menu commands. Failing calls are set in moVault.moCalls after
// the opening that has to succeed, and message boxes are announced to moPopUps before the press
// that raises them.
constexpr TaskKind kKinds[] = {TaskKind::Script, TaskKind::Convert, TaskKind::Print};
constexpr char kWrite[] = "IZvrTaskConfig::mlSetVariable";
constexpr wchar_t kPaperPage[] = L"Paper Size, Scale and Orientation";

class Setup : public HostTest
{
protected:
    /// Opens the setup of a task of that kind on a window of the test's own.
    void mvOpen(TaskKind kind)
    {
        mvNewTask(kind);
        // The kind has to be stored before the opening, because the pages follow from this
        // variable. It is also the one variable of a task not yet saved, so a count of 1 further
        // down means that nothing was written.
        moConfiguration().mvSet(L"__type", static_cast<long>(kind));
        // A fatal assertion leaves only this helper, so the calling test still runs on after a
        // failed opening.
        ASSERT_EQ(moHost->moOpenSetup(moParent.mhHandle()).mlResult, S_OK);
    }

    Texts moTitles()
    {
        Texts titles;
        for (const SetupPage& page : moConfiguration().moPages)
            titles.push_back(page.moTitle);
        return titles;
    }

    /// The title of the page that refuses, or "accepted".
    std::wstring moPressOk()
    {
        const Reply reply = moHost->moPressSetupButton(kOkButton);
        // A refusal is looked for first, so its page title is given whatever the result code says.
        return reply.mbCancel ? reply.moText : reply.mlResult == S_OK ? L"accepted" : L"failed";
    }

    PrivateRegistry moRegistry;
    ParentWindow moParent;
};
} // namespace

TEST_F(Setup, EachKindHasItsPagesAndItsMenuCommand)
{
    // The kinds are plain numbers so that 7, which has no pages of its own, can be tried as well:
    // it gets the pages of a script task and, like 3, no menu command.
    const std::tuple<long, Texts, std::vector<MenuCommand>> cases[] = {
        {1,
         {L"Menu Command", L"Conversion Settings", L"File Card", L"Output File Details"},
         {{1, L"Convert Files", 16385, L"Converts Vextor files from one format to another"}}},
        {2,
         {L"Menu Command", L"Printer", kPaperPage, L"Margins", L"Files"},
         {{2, L"Print Files", 16385, L"Prints selected documents with Vextor"}}},
        {3, {L"Menu Command", L"Script"}, {}},
        {7, {L"Menu Command", L"Script"}, {}},
    };
    for (const auto& [kind, titles, menu] : cases)
    {
        SCOPED_TRACE(kind);
        mvOpen(static_cast<TaskKind>(kind));
        EXPECT_EQ(moTitles(), titles);
        EXPECT_EQ(moConfiguration().mlFlags, 23);

        // These names are answered with S_OK but save nothing, the lower-case "ok" included.
        for (const wchar_t* button : {L"Cancel", L"ok", L""})
            EXPECT_EQ(moHost->moPressSetupButton(button).mlResult, S_OK);
        EXPECT_EQ(moConfiguration().moVariables.size(), 1U);

        EXPECT_EQ(moPressOk(), L"accepted");
        EXPECT_GT(moConfiguration().moVariables.size(), 2U);
        EXPECT_EQ(moConfiguration().moMenuCommands, menu);
    }
}

TEST_F(Setup, ANewConvertTaskStoresTheDefaultsOfItsPages)
{
    // The literals choose the variant's type along with its value: 0L makes a VT_I4 and true a
    // VT_BOOL.
    const std::pair<const wchar_t*, _variant_t> defaults[] = {
        {L"__menucmd_display", true},
        {L"FileFormat", 0L},
        {L"SourceRefs", 6L},
        {L"OutputConfs", 3L},
        {L"FileConfs", 5L},
        {L"OutputSheets", 3L},
        {L"FileSheets", 5L},
        {L"AsmThemeAndViewsChecks", 13L},
        {L"PartPrimaryViews", 0L},
        {L"PdfInColor", true},
        {L"Dxf_Version", 3L},
        {L"SheetMetalOptions", 2175L},
        {L"StepVersion", 203L},
        {L"StlQuality", 1L},
        {L"FileCardData", L""},
        {L"ErrorLogPath", LR"(\Logs\Convert)"},
        {L"OutputPath", LR"(<Path>\<Filename>_<Extension>_<Configuration>)"},
        {L"OutputPath2", L""},
        {L"RefToSource", false},
        {L"ReplaceOutput", true},
        {L"PromptOutput", true},
        {L"UsedVariables", L""},
    };
    mvOpen(TaskKind::Convert);
    EXPECT_EQ(moPressOk(), L"accepted");
    // Only the listed variables are compared. Another one that the OK stores does not fail the
    // test, so a new default needs a row of its own.
    for (const auto& [name, value] : defaults)
        gvExpectVariable(moConfiguration(), name, value);
}

TEST_F(Setup, AnotherKindOnTheScriptPageBringsItsMacroAndThenItsPages)
{
    mvNewTask(TaskKind::Script);
    // This has to be registered before mbSetUp, which runs the whole exchange. The handler picks
    // the kind in the first window; the callback below then finds the printer's pages in place.
    moPopUps.mvExpectDialog([&](const Control& window) {
        gvOpenPage(window, L"Script");
        moPopUps.mvExpectAnyMessage();
        gvSelect(window, IDC_SCRIPT_KIND, L"Printing");
        gvClick(window, IDOK);
    });
    EXPECT_FALSE(mbSetUp([&](const Control& window) {
        EXPECT_THAT(moTitles(), testing::Contains(L"Printer"));
        gvClick(window, IDCANCEL);
    }));
    // The second window was cancelled, so the macro found here was stored by the OK of the first.
    EXPECT_THAT(goToText(moConfiguration().moGet(L"__script")), HasSubstr(L"[__printer_prname]"));
}

TEST_F(Setup, InvalidInputKeepsTheWindowOpenOnItsPageUntilItIsCorrected)
{
    // The last column counts the menu commands after the refused OK: 0 where the menu page itself
    // refuses, 1 where a later page does, since the menu has been saved by then. The cases share
    // one window and build on each other's corrections, so their order matters.
    const std::tuple<const wchar_t*, int, const wchar_t*, const wchar_t*, size_t> cases[] = {
        {L"Menu Command", IDC_MENU_TEXT, L" ", L"Please enter menu command.", 0},
        {kPaperPage, IDC_PAPER_SCALE, L"", L"Please enter an integer.", 1},
        {L"Margins", IDC_MARGIN_TOP, L"wide", L"Please enter a number.", 1},
    };
    mvNewTask(TaskKind::Print);
    EXPECT_TRUE(mbSetUp([&](const Control& window) {
        gvSetCheck(window, IDC_MENU_DISPLAY, true);
        gvOpenPage(window, kPaperPage);
        gvClick(window, IDC_PAPER_SCALE_BY_PERCENT);
        gvOpenPage(window, L"Margins");
        gvClick(window, IDC_MARGINS_CUSTOM);

        for (const auto& [page, field, input, message, menuCommands] : cases)
        {
            gvOpenPage(window, page);
            gvType(window, field, input);
            // Another page is in front when OK is pressed, so finding the faulty one shown
            // afterwards proves that the refusal brought it up.
            gvOpenPage(window, L"Files");
            moPopUps.mvExpectMessage(message);
            gvClick(window, IDOK);

            EXPECT_EQ(goShownPage(moConfiguration()), page);
            // The menu command may already be stored, but this printer setting must wait until no
            // page refuses.
            EXPECT_FALSE(moConfiguration().moVariables.contains(L"__printer_prseltype"));
            EXPECT_EQ(moConfiguration().moMenuCommands.size(), menuCommands);
            // The same "12" passes as menu text, as an integer and as a number, and is the margin
            // found stored at the end.
            gvType(window, field, L"12");
        }
        gvClick(window, IDOK);
    }));
    EXPECT_EQ(goToText(moConfiguration().moGet(L"__printer_margintop")), L"12");
}

// The user is told why, once, also when only one format's options could not be written and the rest was saved.
TEST_F(Setup, APageThatCannotBeSavedRefusesWithTheHostsText)
{
    // The third column names the variables whose write fails, separated by blanks, and the fourth
    // is what moPressOk must give. PdfInColor alone still ends as accepted, but with FileFormat
    // beside it the page refuses.
    const std::tuple<TaskKind, const char*, const wchar_t*, const wchar_t*> cases[] = {
        {TaskKind::Script, kWrite, L"__menucmd_display", L"Menu Command"},
        {TaskKind::Script, "IZvrTaskConfig::mlSetMenuCommands", L"", L"Menu Command"},
        {TaskKind::Script, kWrite, L"__type", L"Script"},
        {TaskKind::Convert, kWrite, L"FileFormat", L"Conversion Settings"},
        {TaskKind::Convert, kWrite, L"PdfInColor", L"accepted"},
        {TaskKind::Convert, kWrite, L"PdfInColor FileFormat", L"Conversion Settings"},
        {TaskKind::Convert, kWrite, L"FileCardData", L"File Card"},
        {TaskKind::Convert, kWrite, L"UsedVariables", L"Output File Details"},
        {TaskKind::Print, kWrite, L"__printer_papsize_DEF", L"Printer"},
        {TaskKind::Print, kWrite, L"__printer_scalefit", kPaperPage},
        {TaskKind::Print, kWrite, L"__printer_footerright", L"Margins"},
        {TaskKind::Print, kWrite, L"ErrorLogPath", L"Files"},
    };
    for (const auto& [kind, call, variable, page] : cases)
    {
        SCOPED_TRACE(testing::Message() << static_cast<int>(kind) << " " << variable);
        mvOpen(kind);
        const std::vector<std::wstring> subjects = goSplit(variable, L" ");
        // A row that names no variable still needs one pass, or no call would be made to fail.
        for (const std::wstring& each : subjects.empty() ? std::vector<std::wstring>{L""} : subjects)
            moVault.moCalls.mvFail(call, E_ZVR_PERMISSION_DENIED, each);
        // One box is announced for each case, even where two writes fail with the same text.
        moPopUps.mvExpectMessage(L"You don't have permission to perform this action.");
        EXPECT_EQ(moPressOk(), page);
        moVault.moCalls.mvReset();
        if (page != std::wstring(L"accepted"))
        {
            // A refused setup stays open, so a second press saves it without another opening.
            EXPECT_EQ(moPressOk(), L"accepted");
        }
    }
    // The last case failed on this very variable, so the second press must have written it.
    EXPECT_TRUE(moConfiguration().moVariables.contains(L"ErrorLogPath"));
}

// Each format's options stand for a failure of their own. The refusal does not repeat the box just before it, but the
// user is told why the setup stays open also when another box came between.
TEST_F(Setup, EachFormatThatCannotBeSavedIsToldAndARefusalSaysWhyUnlessItsTextIsTheLastBox)
{
    const std::wstring denied = L"You don't have permission to perform this action.";
    const std::wstring badAngle = L"Please enter angle tolerance value greater than or equal to 0.49999943 and less "
                                  L"than or equal to 30.0000057";
    // An angle of 1.0 is within the limits and 31.0 is above them. In the second row three writes
    // fail but two boxes come, as the last one already gave the refusal's text. In the third,
    // badAngle comes between, so the refusal tells denied again.
    const std::tuple<const wchar_t*, double, const wchar_t*, Texts> cases[] = {
        {L"PdfInColor StepVersion", 1.0, L"accepted", {denied, denied}},
        {L"PdfInColor StepVersion FileFormat", 1.0, L"Conversion Settings", {denied, denied}},
        {L"PdfInColor FileFormat", 31.0, L"Conversion Settings", {denied, badAngle, denied}},
        {L"FileFormat", 31.0, L"Conversion Settings", {badAngle, denied}},
    };
    for (const auto& [variables, angle, page, told] : cases)
    {
        SCOPED_TRACE(testing::Message() << variables << L" " << angle);
        mvOpen(TaskKind::Convert);
        // Set after the opening, so that it is the OK that meets the value.
        moConfiguration().mvSet(L"StlCustomAngle", angle);
        for (const std::wstring& each : goSplit(variables, L" "))
            moVault.moCalls.mvFail(kWrite, E_ZVR_PERMISSION_DENIED, each);
        for (size_t box = 0; box < told.size(); ++box)
            moPopUps.mvExpectAnyMessage();

        // The list still holds the boxes of earlier cases, so this case's begin at this index.
        const size_t before = moPopUps.moMessages().size();
        EXPECT_EQ(moPressOk(), page);
        Texts shown;
        for (size_t box = before; box < moPopUps.moMessages().size(); ++box)
            shown.push_back(moPopUps.moMessages()[box].moText);
        EXPECT_EQ(shown, told);
        moVault.moCalls.mvReset();
    }
}

TEST_F(Setup, IsSavedAsItsOwnKindAfterTheLaunchAndTheDetailsOfOtherTasks)
{
    Selection selection = moSelect({L"Bracket.vxtprt"});
    for (const TaskKind kind : kKinds)
    {
        mvOpen(kind);
        // A script task has no menu command by default; ticking the box gives each kind one, whose
        // id then shows the kind it was saved as.
        Control(GetDlgItem(moConfiguration().moPages[0].mhWindow, IDC_MENU_DISPLAY)).mvCheck(true);
        const Task setUp = moConfiguration();

        for (const long otherKind : {1L, 3L})
        {
            moConfiguration().mvSet(L"__type", otherKind);
            EXPECT_EQ(moHost->moOpenLaunch(moParent.mhHandle(), selection).mlResult, S_OK);
        }
        // The details get a kind that differs from the setup's: 1 for a print task, 2 for the
        // others.
        moInstance().mvSet(L"__type", kind == TaskKind::Print ? 1 : 2);
        EXPECT_EQ(moHost->moOpenDetails(moParent.mhHandle()).mlResult, S_OK);

        // The loop left __type at 3. This puts back the variables as they were after the opening,
        // while the pages must have stayed alive throughout.
        moConfiguration().moVariables = setUp.moVariables;
        for (const SetupPage& page : setUp.moPages)
            EXPECT_TRUE(IsWindow(page.mhWindow)) << page.moTitle;
        EXPECT_EQ(moPressOk(), L"accepted");
        EXPECT_TRUE(moConfiguration().moVariables.contains(kind == TaskKind::Script ? L"__script" : L"ErrorLogPath"));
        EXPECT_THAT(moConfiguration().moMenuCommands,
                    ElementsAre(testing::Field(&MenuCommand::mlCommandId, static_cast<long>(kind))));
    }
}

TEST_F(Setup, PagesEndWithTheNextSetupWithTheAddInOrWithTheHostsWindow)
{
    for (const TaskKind kind : kKinds)
    {
        mvOpen(kind);
        const size_t pageCount = moTitles().size();
        moHost->moOpenSetup(moParent.mhHandle());
        // Pages left over from the first opening would double this count.
        EXPECT_EQ(goChildren(moParent).size(), pageCount);

        // What can no longer be read is not saved as blanks.
        ParentWindow shortLived;
        moHost->moOpenSetup(shortLived.mhHandle());
        // Destroying a window destroys its children, so the pages are gone while the setup has not
        // been closed.
        shortLived.mvDestroy();
        EXPECT_EQ(moPressOk(), L"Menu Command");
        EXPECT_EQ(moConfiguration().moVariables.size(), 1U);

        moHost->moOpenSetup(moParent.mhHandle());
        // The next round relies on mvNewTask for a new host, since mvOpen uses moHost right after
        // it.
        moHost.reset();
        EXPECT_THAT(goChildren(moParent), IsEmpty());
    }
}

TEST_F(Setup, AFailureIsReturnedAndLeavesNoPageToSaveOverTheTask)
{
    mvOpen(TaskKind::Script);
    EXPECT_EQ(moHost->moOpenSetup(nullptr).mlResult, E_INVALIDARG);
    for (const char* call :
         {"IZvrTaskConfig::mlSetSetupPages", "IZvrTaskConfig::mlGetVariable", "IZvrTaskConfig::mlSetTaskFlags"})
    {
        moVault.moCalls.mvFail(call, E_ZVR_PERMISSION_DENIED);
        EXPECT_EQ(moHost->moOpenSetup(moParent.mhHandle()).mlResult, E_ZVR_PERMISSION_DENIED) << call;
        moVault.moCalls.mvReset();
    }
    // The opening at the top succeeded, so this also shows that its pages cannot be saved after
    // the failed ones. The reply is left unchecked, as only the stored variables matter.
    moPressOk();
    EXPECT_EQ(moConfiguration().moVariables.size(), 1U);

    moConfiguration().mvSet(L"__type", 2);
    // A text where a number is expected makes the load of a page fail, and the conversion's error
    // comes back from the opening.
    moConfiguration().mvSet(L"__printer_headertype", L"no number");
    EXPECT_EQ(moHost->moOpenSetup(moParent.mhHandle()).mlResult, DISP_E_TYPEMISMATCH);
    moPressOk();
    EXPECT_FALSE(moConfiguration().moVariables.contains(L"__printer_margintop"));
}

TEST_F(Setup, EveryDialogWorksWithoutTheIconLibrary)
{
    gvSetRegistryText(HKEY_LOCAL_MACHINE, kProductKey, L"Location", moFolder.moPath());
    for (const TaskKind kind : kKinds)
    {
        Selection selection = moSelect({L"Bracket.vxtdrw"});
        mvNewTask(kind);
        moHost->mvSetUp();
        EXPECT_TRUE(moHost->mbLaunch(selection));
        EXPECT_EQ(moShowDetails().second.size(), 1U);
    }
    // GetModuleHandleW finds only modules already loaded and loads none itself, so null here means
    // that the library is not in the process after the dialogs have run.
    EXPECT_FALSE(GetModuleHandleW(L"Pictavo.dll"));
}
