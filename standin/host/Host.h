#pragma once

#include "standin/host/Attendant.h"
#include "standin/host/tree/TreeComponent.h"
#include "standin/vault/Command.h"
#include "standin/vault/Objects.h"

namespace standin
{
/// Numbered as the task variable "__type" numbers them.
enum class TaskKind
{
    Convert = 1,
    Print = 2,
    Script = 3
};

std::wstring goTaskName(TaskKind kind);

/// What the add-in answered to a command, and what it left in the command's record.
struct Reply
{
    HRESULT mlResult = S_OK;
    bool mbCancel = false;
    std::wstring moText{}; ///< the title of the page that it handed over or that refused; otherwise as it was sent
    HWND mhPage = nullptr; ///< the page that it handed over at a launch or for the details
};

/// False when the add-in has cancelled or refused; its failure is raised.
bool gbIsAccepted(const Reply& reply);

std::wstring goDescribeRefusal(const std::wstring& pageTitle);

inline constexpr wchar_t kOkButton[] = L"OK";
inline constexpr wchar_t kCancelButton[] = L"Cancel";

/// The add-in as a host gets it: from its registered DLL.
ComPtr<IZvrAddIn5> goCreateRegisteredAddIn();

/// Plays the vault host to an add-in, for one task after another, as a task server keeps the add-in that it has loaded
/// for every task that it runs. The vault must outlive it.
class Host
{
public:
    /// Has the add-in describe itself. The task is new: it becomes one of that kind when it is first set up.
    Host(Vault& vault, IZvrAddIn5* addIn, TaskKind kind);
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    ~Host();

    /// Goes on with a new task of that kind, and the same add-in, which keeps whatever it kept of the last.
    void mvNewTask(TaskKind kind);

    Task moConfiguration;
    Task moInstance; ///< made from the configuration by each launch

    // ---- With a person at the screen. A dialog that cannot be opened is raised; false means cancelled. ----

    /// A new task is first given its kind, as an administrator would do it, and the one choice for which its pages have
    /// no useful default: PDF as the format, or a printer. A change of kind opens the setup again.
    bool mbShowSetup();
    bool mbShowLaunch(Selection& selection);
    void mvShowDetails();

    // ---- With nobody there: the same dialogs, and the add-in's own, are confirmed unseen. ----

    MessageListener moOnMessage; ///< hears the message boxes, which are dismissed

    /// Raises unless the setup is accepted.
    void mvSetUp();
    bool mbLaunch(Selection& selection);

    // ---- The commands one by one. A dialog's pages are children of `parent`. ----

    /// The pages arrive in the configuration, and stay there until a button has closed the dialog.
    Reply moOpenSetup(HWND parent);
    Reply moPressSetupButton(std::wstring_view button);
    Reply moOpenLaunch(HWND parent, Selection& selection);
    Reply moPressLaunchButton(std::wstring_view button);
    Reply moOpenDetails(HWND parent);

    /// Runs the instance and ends it: one that the add-in has not declared done or failed is cancelled or has failed.
    Reply moRun(Selection& selection);

private:
    void mvDescribeAddIn();
    void mvChooseKind();
    Reply moSend(e_commandType type, HWND parent, std::wstring_view text, Selection* selection = nullptr);

    Vault& moVault;
    TaskKind mlKind;
    TreeComponent moTreeComponent;
    ComPtr<IZvrAddIn5> moAddIn;
    std::vector<long> moHooks;   // the types of command that the add-in asked for
    std::wstring moRefusingPage; // of the latest "OK" of a setup
};
} // namespace standin
