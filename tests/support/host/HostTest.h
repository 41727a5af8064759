#pragma once

#include "standin/host/Host.h"
#include "standin/host/HostWindows.h"
#include "tests/support/ui/UiTest.h"
#include "tests/support/vault/VaultFixture.h"

/// The sample vault and a host with the registered DLL, at whose windows the test sits. Its suite takes LOCK desktop.
/// The test fails when the DLL could not be unloaded afterwards.
class HostTest : public VaultFixture
{
protected:
    using Use = std::function<void(const Control& window)>;

    HostTest() { mvStoreSampleFiles(); }
    ~HostTest() override;

    /// Starts afresh, with a new add-in and a task that has not been set up.
    void mvNewTask(standin::TaskKind kind);

    // `use` runs in the first dialog that appears, and has to end it. The result is whether the host goes on.
    bool mbSetUp(const Use& use);
    bool mbLaunch(standin::Selection& selection, const Use& use);

    /// The title of the details window, and the rows of its page.
    std::pair<std::wstring, Texts> moShowDetails();

    standin::Task& moConfiguration() { return moHost->moConfiguration; }
    standin::Task& moInstance() { return moHost->moInstance; }

    PopUps moPopUps;
    std::optional<standin::Host> moHost;
};

/// Chooses a page in the list of the setup window.
void gvOpenPage(const Control& setupWindow, const std::wstring& title);

/// The title of the page that the setup window shows.
std::wstring goShownPage(const standin::Task& configuration);
