#include "tests/support/host/HostTest.h"

#include "platform/win/Module.h"
#include "res/CommonDialogs.h"

#include <algorithm>

HostTest::~HostTest()
{
    moHost.reset();
    EXPECT_EQ(goFindExport<decltype(DllCanUnloadNow)>(GetModuleHandleW(L"VXTaskAddIn.dll"), "DllCanUnloadNow")(), S_OK);
}

void HostTest::mvNewTask(standin::TaskKind kind)
{
    moHost.emplace(moVault, standin::goCreateRegisteredAddIn(), kind);
    moHost->moOnMessage = [](const std::wstring& text) { ADD_FAILURE() << "Unexpected message: " << text; };
}

bool HostTest::mbSetUp(const Use& use)
{
    moPopUps.mvExpectDialog(use);
    return moHost->mbShowSetup();
}

bool HostTest::mbLaunch(standin::Selection& selection, const Use& use)
{
    moPopUps.mvExpectDialog(use);
    return moHost->mbShowLaunch(selection);
}

std::pair<std::wstring, Texts> HostTest::moShowDetails()
{
    std::pair<std::wstring, Texts> shown;
    moPopUps.mvExpectDialog([&](const Control& window) {
        shown = {window.moGetText(), goRowTexts(window, IDC_DETAILS_LIST)};
        gvClick(window, IDCANCEL);
    });
    moHost->mvShowDetails();
    return shown;
}

void gvOpenPage(const Control& setupWindow, const std::wstring& title)
{
    const Texts titles = goRowTexts(setupWindow, IDC_HOST_PAGE_LIST);
    gvSelectRows(setupWindow, IDC_HOST_PAGE_LIST,
                 {static_cast<int>(std::ranges::find(titles, title) - titles.begin())});
}

std::wstring goShownPage(const standin::Task& configuration)
{
    std::wstring titles;
    for (const standin::SetupPage& page : configuration.moPages)
    {
        if (Control(page.mhWindow).mbIsShown())
            titles += page.moTitle;
    }
    return titles;
}
