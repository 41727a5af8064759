// A convert task all the way, from its setup to its details, through the host's windows and the registered DLL.

#include "res/ConvertDialogs.h"
#include "tests/support/cad/CadStandIn.h"
#include "tests/support/host/HostTest.h"

using testing::ElementsAre;
using testing::EndsWith;
using testing::Pair;

using ConvertRound = HostTest;

// Set-up, launch and run must come in this order, since each works on what the one before it left.
TEST_F(ConvertRound, TheChoicesOfSetupAndLaunchShapeTheOutputs)
{
    const CadStandIn cad;
    mvNewTask(standin::TaskKind::Convert);
    ASSERT_TRUE(mbSetUp([&](const Control& window) {
        gvOpenPage(window, L"Conversion Settings");
        gvSelect(window, IDC_FORMAT, L"STEP (*.step)");
        gvClick(window, IDOK);
    }));

    standin::Selection selection = moSelect({L"Bracket.vxtprt"});
    ASSERT_TRUE(mbLaunch(selection, [&](const Control& window) {
        // The tags and the card variable are filled in for each configuration: Blue has the number
        // P-1001-01 and so gives "P-1001-01 Blue.step" in Export.
        gvType(window, IDC_OUTPUT_PATH, LR"(<Path>\Export\%Number% <Configuration>)");
        gvClick(window, IDOK);
    }));
    moHost->moRun(selection);

    EXPECT_EQ(moInstance().mlStatus, ZvrStatus_Done);
    // One selected part gives a file for each of its two configurations, and the order of the rows
    // is checked too.
    EXPECT_THAT(moShowDetails(),
                Pair(L"Convert - Converted Files", ElementsAre(EndsWith(LR"(\Export\P-1001-01 Blue.step)"),
                                                               EndsWith(LR"(\Export\P-1001-00 Default.step)"))));
}
