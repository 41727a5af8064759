#pragma once

#include "platform/ui/Window.h"
#include "platform/win/Handles.h"
#include "standin/host/Host.h"
#include "tests/support/vault/VaultFixture.h"

inline constexpr standin::TaskKind kTaskKinds[] = {standin::TaskKind::Convert, standin::TaskKind::Print,
                                                   standin::TaskKind::Script};

std::string goNameKind(standin::TaskKind kind);

/// For its scope, this thread's windows are on a desktop of their own, where they take the focus from no other test.
class PrivateDesktop
{
public:
    PrivateDesktop();
    ~PrivateDesktop();

private:
    HDESK mhShared;
    Unique<HDESK, &CloseDesktop> moDesktop;
};

/// The sample vault, a task, and a host with the registered DLL. The pages go onto a window that is never shown, and
/// the add-in's own dialogs are confirmed.
class UnseenHost : private PrivateDesktop, public VaultFixture
{
protected:
    /// The task has been set up, with other values than the defaults on every page.
    explicit UnseenHost(standin::TaskKind kind);
    ~UnseenHost() override { mvReleaseAddIn(); }

    /// Checks that the add-in leaves nothing behind, and starts afresh with another and the task as it was set up.
    void mvRenewAddIn();

    // One command each. The result is whether the add-in has accepted it.
    /// Only an attended opening hears what the pages tell as they open.
    bool mbOpenSetup(bool attended = false);
    bool mbConfirmSetup();
    bool mbOpenLaunch(const std::vector<std::wstring>& paths = {L"Gearbox.vxtasm", L"Bracket.vxtdrw"});
    bool mbConfirmLaunch();
    bool mbOpenDetails();

    standin::Task moStored;
    std::vector<std::wstring> moMessages;        ///< that the latest confirmation of the setup or the launch showed
    std::vector<std::wstring> moOpeningMessages; ///< that the latest attended opening showed
    bool mbSetupRefused = false;                 ///< by the latest confirmation, with the cancel flag
    std::wstring moRefusingTitle;                ///< of the page that refused it
    Window moParent;
    std::optional<standin::Host> moHost;

private:
    void mvReleaseAddIn();
    std::unique_ptr<standin::Attendant> moAttendOpening();

    standin::TaskKind mlKind;
    bool mbHasLaunchPage = false;
};

/// Gives the names of the variables in which two tasks differ.
std::vector<std::wstring> goDifferences(const standin::Task& left, const standin::Task& right);
