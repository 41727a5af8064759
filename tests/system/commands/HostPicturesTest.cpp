#include "tests/support/host/HostTest.h"
#include "tests/support/vault/PictureVault.h"

using HostWindows = HostTest;

TEST_F(HostWindows, PictureOfEach)
{
    const PrivateRegistry registry;
    const auto look = [](const Control& window, const wchar_t* name) {
        EXPECT_EQ(goLayoutFaults(window), "") << name;
        gvTakePicture(window, name);
    };

    PictureVault vault;
    for (const wchar_t* name : {L"Bracket.vxtdrw", L"Bracket.vxtprt", L"Gearbox.vxtasm"})
        vault.moState().moStoreFile(name, "content");
    moHost.emplace(vault.moState(), standin::goCreateRegisteredAddIn(), standin::TaskKind::Convert);

    mbSetUp([&](const Control& window) {
        gvOpenPage(window, L"Conversion Settings");
        look(window, L"host-setup");
        gvClick(window, IDOK);
    });
    standin::Selection selection(vault.moState(), {L"."});
    mbLaunch(selection, [&](const Control& window) {
        look(window, L"host-launch");
        gvClick(window, IDOK);
    });
    moPopUps.mvExpectDialog([&](const Control& window) {
        look(window, L"host-details");
        gvClick(window, IDCANCEL);
    });
    moHost->mvShowDetails();
    moHost.reset();
}
