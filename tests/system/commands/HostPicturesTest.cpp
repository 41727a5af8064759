#include "tests/support/host/HostTest.h"

using HostWindows = HostTest;

TEST_F(HostWindows, PictureOfEach)
{
    const PrivateRegistry registry;
    const auto look = [](const Control& window, const wchar_t* name) {
        EXPECT_EQ(goLayoutFaults(window), "") << name;
        gvTakePicture(window, name);
    };

    mvNewTask(standin::TaskKind::Convert);
    mbSetUp([&](const Control& window) {
        gvOpenPage(window, L"Conversion Settings");
        look(window, L"host-setup");
        gvClick(window, IDOK);
    });
    standin::Selection selection = moSelect({L"."});
    mbLaunch(selection, [&](const Control& window) {
        look(window, L"host-launch");
        gvClick(window, IDOK);
    });
    moPopUps.mvExpectDialog([&](const Control& window) {
        look(window, L"host-details");
        gvClick(window, IDCANCEL);
    });
    moHost->mvShowDetails();
}
