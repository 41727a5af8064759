// A script task all the way, from its setup to its details, through the host's windows and the registered DLL.

#include "platform/win/Files.h"
#include "res/CommonDialogs.h"
#include "standin/host/Browsers.h"
#include "tests/support/cad/CadStandIn.h"
#include "tests/support/host/HostTest.h"
#include "tests/support/session/Macros.h"

using namespace standin;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

namespace
{
// Adds the steps that both launches share, one with files picked in the dialog and one with files
// given beforehand.
class ScriptRound : public HostTest
{
protected:
    void mvRunAndExpectOutputs(Selection& selection, const Texts& sources)
    {
        moHost->moRun(selection);
        EXPECT_EQ(moInstance().mlStatus, ZvrStatus_Done);
        // The script appends its extension to the full name, so "Gearbox.vxtasm" gives
        // "Gearbox.vxtasm.pdf".
        for (const std::wstring& source : sources)
            EXPECT_TRUE(moVault.moFindFile(source + L".pdf")) << source;
    }

    /// Presses a button of the selection dialog, and picks from the browser that it opens.
    void mvBrowse(const Control& dialog, int button, const Texts& offered, int row)
    {
        // The handler has to be in place before the click, because the click is what opens the
        // browser.
        moPopUps.mvExpectDialog([&](const Control& browser) {
            EXPECT_EQ(goRowTexts(browser, IDC_HOST_PATHS), offered);
            gvSelectRows(browser, IDC_HOST_PATHS, {row});
            gvClick(browser, IDOK);
        });
        gvClick(dialog, button);
    }

    // The row that the details show for a file with a single version: name, the task's version
    // over the current one, and folder. For "Parts\Lid.vxtprt" the folder is Parts inside the
    // vault's root.
    std::wstring moRow(const std::wstring& path) const
    {
        return goFileName(path) + L"|1/1|" + goParentFolder(moPath(path));
    }

    CadStandIn moCad;
};
} // namespace

TEST_F(ScriptRound, IsSetUpReopenedLaunchedWithAndWithoutFilesRunAndInspected)
{
    // The part in a subfolder gives the folder browser a second row to pick. The text file must
    // not be among the files offered below.
    moStore(L"Parts\\Lid.vxtprt", "Vextor part\n");
    moStore(L"Notes.txt");
    mvNewTask(TaskKind::Script);
    ASSERT_TRUE(mbSetUp([&](const Control& window) {
        gvSetCheck(window, IDC_MENU_DISPLAY, true);
        gvType(window, IDC_MENU_TEXT, L"Make PDF");
        gvOpenPage(window, L"Script");
        goItem(window, IDC_SCRIPT_TEXT).mvSetText(goMakePdfScript());
        gvClick(window, IDOK);
    }));
    EXPECT_THAT(moConfiguration().moMenuCommands,
                ElementsAre(MenuCommand{3, L"Make PDF", 16385, L"Executes script on selected documents"}));

    // A copy from before the dialog is opened again. Confirming it without a change must write
    // back the same variables and menu commands.
    const Task saved = moConfiguration();
    ASSERT_TRUE(mbSetUp([&](const Control& window) {
        EXPECT_EQ(goItem(window, IDC_MENU_TEXT).moGetText(), L"Make PDF");
        gvOpenPage(window, L"Script");
        EXPECT_THAT(goItem(window, IDC_SCRIPT_TEXT).moGetText(), HasSubstr(L"<Filepath>.pdf"));
        gvClick(window, IDOK);
    }));
    EXPECT_TRUE(moConfiguration().moVariables == saved.moVariables);
    EXPECT_EQ(moConfiguration().moMenuCommands, saved.moMenuCommands);

    // Starts empty and is filled by the launch dialog.
    Selection picked;
    gvShowBrowsersFor(moVault);
    // The browsers' paths begin with this name, so it is set before the launch.
    moVault.moName = L"Vault";
    ASSERT_TRUE(mbLaunch(picked, [&](const Control& dialog) {
        mvBrowse(dialog, IDC_SELECTION_ADD_FILES,
                 {LR"(Vault\Bracket.vxtdrw)", LR"(Vault\Bracket.vxtprt)", LR"(Vault\Gearbox.vxtasm)",
                  LR"(Vault\Parts\Lid.vxtprt)"},
                 2);
        // Row 1 is the Parts folder, which brings in the one file it holds. Row 2 of the file
        // browser above was the assembly.
        mvBrowse(dialog, IDC_SELECTION_ADD_FOLDER, {L"Vault", LR"(Vault\Parts)"}, 1);
        gvClick(dialog, IDOK);
    }));
    mvRunAndExpectOutputs(picked, {L"Gearbox.vxtasm", L"Parts\\Lid.vxtprt"});
    // The file added last is listed first.
    EXPECT_THAT(moShowDetails(),
                Pair(L"Script - Selected Files", ElementsAre(moRow(L"Parts\\Lid.vxtprt"), moRow(L"Gearbox.vxtasm"))));

    Selection given = moSelect({L"Bracket.vxtdrw"});
    // This selection already has its file, so the launch needs no dialog steps.
    ASSERT_TRUE(moHost->mbShowLaunch(given));
    mvRunAndExpectOutputs(given, {L"Bracket.vxtdrw"});
    EXPECT_THAT(moShowDetails().second, ElementsAre(moRow(L"Bracket.vxtdrw")));
}
