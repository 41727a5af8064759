// Where the desktop launcher of the maker's cloud platform is set up, the application has to be started through it.

#include "cad/VXManager.h"

#include "cad/CallThread.h"
#include "cad/Installation.h"
#include "cad/RunningApp.h"
#include "cad/Trace.h"
#include "core/util/SettingsLight.h"
#include "platform/win/Files.h"
#include "platform/win/Text.h"

#include <algorithm>
#include <mutex>
#include <optional>

namespace
{
constexpr wchar_t kLauncherKey[] = LR"(SOFTWARE\Orvellan\VXXConnectors\VXXDesktopLauncher)";
constexpr wchar_t kPlatformKey[] = LR"(Software\Orvellan\VEXTORTESSOR\Servers\Nexaplat)";
constexpr wchar_t kPlatformData[] = L"Nexaplat.dat";
constexpr wchar_t kModeVariable[] = L"VXXDesktopLauncherExtraCommandLineArguments";

// The quote before -Url is not closed: the rest of the line is the argument of -object.
constexpr wchar_t kCommandLineFormat[] = LR"("%s" -run "VXXDesktopLauncher.exe" -object "-Url=%s)"
                                         LR"( --AppName=\"VXXCVXK_AP\" -MyAppsURL=%s -tenant=%s -3DRegistryURL=%s)";

constexpr long kDefaultSearchAttempts = 24;
constexpr DWORD kSearchPause = 5000;
constexpr CadRevision kFirstConnectedRevision{32, 3};

std::wstring goReadText(Registry& key, const wchar_t* name)
{
    std::wstring text;
    key.mbGetString(name, text);
    return text;
}

bool gbIsConnectedModeEnabled()
{
    Registry settings(HKEY_LOCAL_MACHINE, kAddInKey);
    DWORD enabled = 1;
    settings.mbGetDword(L"EnableTaskOnVXC", enabled);
    if (settings.mhGetKey())
        gvTrace(L"EnableTaskOnVXC is %d", enabled != 0);
    return enabled != 0;
}

std::wstring goGetLauncherFolder()
{
    Registry launcher(HKEY_LOCAL_MACHINE, kLauncherKey);
    const std::wstring folder = goReadText(launcher, L"Path");
    if (folder.empty())
        gvTrace(L"VXXDesktopLauncher path is empty");
    else
        gvTrace(L"VXXDesktopLauncher path is: %s", folder.c_str());
    return folder;
}

/// Empty unless both the starter and the launcher that it runs are there.
std::wstring goFindStarter(const std::wstring& folder)
{
    const std::wstring launcher = goJoinPath(folder, L"VXXDesktopLauncher.exe");
    const std::wstring starter = goJoinPath(folder, L"ULVSTART.exe");
    gvTrace(L"VXXDesktopLauncher path is: %s", launcher.c_str());
    gvTrace(L"ULVSTART path is: %s", starter.c_str());
    if (!gbFileExists(launcher) || !gbFileExists(starter))
        return {};
    gvTrace(L"VXXDesktopLauncher.exe and ULVSTART.exe exists");
    return starter;
}

/// Nothing when the user's platform settings cannot be read; empty unless they hold all the addresses and a tenant.
std::optional<std::wstring> goBuildCommandLine(const std::wstring& starter)
{
    Registry platform(HKEY_CURRENT_USER, kPlatformKey);
    if (!platform.mhGetKey())
    {
        gvTrace(L"Could not read from %s", kPlatformKey);
        return std::nullopt;
    }

    const std::wstring space = goReadText(platform, L"SpaceURL");
    const std::wstring myApps = goReadText(platform, L"MyAppsURL");
    const std::wstring registry = goReadText(platform, L"RegistryURL");
    const std::wstring tenant = goReadText(platform, L"Tenant");
    gvTrace(L"SpaceURL: %s, MyAppsURL: %s, RegistryURL: %s, Tenant: %s", space.c_str(), myApps.c_str(),
            registry.c_str(), tenant.c_str());
    if (space.empty() || myApps.empty() || registry.empty() || tenant.empty())
        return L"";
    return goFormat(kCommandLineFormat, starter.c_str(), space.c_str(), myApps.c_str(), tenant.c_str(),
                    registry.c_str());
}

long glGetSearchAttempts()
{
    DWORD setting = 0;
    Registry(HKEY_LOCAL_MACHINE, kAddInKey).mbGetDword(L"TaskOnVXCRetries", setting);
    return setting != 0 ? static_cast<long>(setting) : kDefaultSearchAttempts;
}

bool gbSupportsConnectedTasks(const CadRevision& revision)
{
    gvTrace(L"VX Version: %d:%d", revision.mlMajor, revision.mlMinor);
    const bool supported = revision.mbIsAtLeast(kFirstConnectedRevision);
    gvTrace(L"%s VX version for running Tessor Tasks on VXC", supported ? L"Supported" : L"Unsupported");
    return supported;
}

struct CommandAnswer
{
    HRESULT mlResult;
    VARIANT_BOOL mbAnswer;
};

/// Tells the instance that was started for tasks from one that a user is working in.
bool gbAcceptsTaskWork(const CommandAnswer& answer)
{
    if (answer.mlResult == S_OK)
        gvTrace(L"Success running Command 60029, regression mode = %d", answer.mbAnswer == VARIANT_TRUE);
    else
        gvTrace(L"Failed running Command 60029: %ld", answer.mlResult);
    return SUCCEEDED(answer.mlResult) && answer.mbAnswer == VARIANT_TRUE;
}

/// A CAD process whose call was given up on, while that call has not returned.
struct UnansweredProcess
{
    DWORD mlId;
    std::weak_ptr<const void> moCallThread;
};

/// Whatever session asks: one that would call such a process again would only leave another thread behind.
class UnansweredProcesses
{
public:
    void mvAdd(DWORD processId, const CallThread& calls)
    {
        const std::lock_guard lock(moMutex);
        moProcesses.push_back({processId, calls.moLife()});
    }

    bool mbContains(DWORD processId)
    {
        const std::lock_guard lock(moMutex);
        std::erase_if(moProcesses, [](const UnansweredProcess& each) { return each.moCallThread.expired(); });
        return std::ranges::any_of(moProcesses, [&](const UnansweredProcess& each) { return each.mlId == processId; });
    }

private:
    std::mutex moMutex;
    std::vector<UnansweredProcess> moProcesses;
};

UnansweredProcesses& goUnansweredProcesses()
{
    static UnansweredProcesses processes;
    return processes;
}

ComPtr<IVexdesk> goTakeApplication(CallThread& calls, Waiter& waiter)
{
    // The thread's reference is its apartment's; the session gets one of its own.
    std::optional<ComPtr<IStream>> marshalled = calls.moCall<ComPtr<IStream>>(waiter, [](auto& held) {
        ComPtr<IStream> stream;
        CoMarshalInterThreadInterfaceInStream(__uuidof(IVexdesk), held.moApplication, &stream);
        return stream;
    });
    ComPtr<IVexdesk> application;
    if (marshalled && *marshalled)
        CoGetInterfaceAndReleaseStream(marshalled->Detach(), IID_PPV_ARGS(&application));
    return application;
}
} // namespace

std::wstring VXManager::moGetLauncherCommandLine(REFCLSID classId)
{
    if (!gbIsConnectedModeEnabled())
        return {};
    const std::wstring folder = goGetLauncherFolder();
    if (folder.empty() || !mbHasPlatformData(folder, classId))
        return {};

    // The launcher is told the mode once the user's settings could be read, even when one of them is empty.
    const std::wstring starter = goFindStarter(folder);
    const std::optional<std::wstring> built = starter.empty() ? std::nullopt : goBuildCommandLine(starter);
    if (built)
    {
        gvTrace(L"oCommandLine before backoffice is: %s", built->c_str());
        mvTellLauncherTheMode();
    }
    const std::wstring commandLine = built.value_or(L"");
    gvTrace(L"Final command line is: %s", commandLine.c_str());
    return commandLine;
}

bool VXManager::mbHasPlatformData(const std::wstring& launcherFolder, REFCLSID classId)
{
    const auto isIn = [](const std::wstring& folder) { return gbFileExists(goJoinPath(folder, kPlatformData)); };
    const bool found = isIn(launcherFolder) || isIn(goParentFolder(goUnquotePath(moGetExePath(classId))));
    gvTrace(found ? L"Found %s" : L"Could not find %s", kPlatformData);
    return found;
}

/// The starter and the launcher inherit the variable from this process.
void VXManager::mvTellLauncherTheMode()
{
    mvReadRegressionMode({});
    gvTrace(L"Setting backoffice or regression environment var for VXConnected (in regression mode: %d)",
            mbRegressionMode);
    if (SetEnvironmentVariableW(kModeVariable, mbRegressionMode ? L"/RTessor" : L"/BTessor"))
        gvTrace(L"SetEnvironmentVariable succeeded");
    else
        gvTrace(L"SetEnvironmentVariable failed with error %lu", GetLastError());
}

/// That of the command that the instance taken answered; S_FALSE when no instance has turned up.
HRESULT VXManager::mlFindConnectedInstance()
{
    const long attempts = glGetSearchAttempts();
    gvTrace(L"Retries count is %d", attempts);
    for (long made = 0; made < attempts; ++made)
    {
        gvTrace(L"Attempt %d of %d", made + 1, attempts);
        const std::vector<DWORD> processIds = goListProcesses();
        gvTrace(L"Finding VX process, total process count: %ld", static_cast<long>(processIds.size()));
        HRESULT answered = S_OK;
        for (const DWORD processId : processIds)
            if (mbTakeIfAccepting(processId, answered))
                return answered;
        moWaiter.mvSleep(kSearchPause);
    }
    return S_FALSE;
}

bool VXManager::mbTakeIfAccepting(DWORD processId, HRESULT& answered)
{
    // Held while the process is called, so that its id cannot pass to another process meanwhile.
    UniqueHandle process(OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId));
    const std::wstring name = process ? goGetProcessName(process.get()) : L"";
    if (name.empty())
        return false;
    gvTrace(L"Found process name: %s", name.c_str());
    if (!gbEqualNoCase(name, L"vexdesk.exe"))
        return false;

    gvTrace(L"Found VX process: %ld", processId);
    if (goUnansweredProcesses().mbContains(processId))
    {
        gvTrace(L"VX process %ld has not answered an earlier call yet, passed over", processId);
        return false;
    }

    // Until it is the task's, nothing here can end the process, and a frozen one would never answer.
    CallThread calls(std::move(process));
    if (calls.mbIsGivenUp())
    {
        gvTrace(L"No thread could be made to call VX process %ld, passed over", processId);
        return false;
    }
    const bool accepting = mbAcceptsTaskWork(calls, processId, answered);
    ComPtr<IVexdesk> application = accepting ? goTakeApplication(calls, moWaiter) : nullptr;
    if (calls.mbIsGivenUp())
    {
        gvTrace(L"VX process %ld did not answer within %lu ms, passed over", processId, kForeignCallBound);
        goUnansweredProcesses().mvAdd(processId, calls);
        return false;
    }
    if (!application)
        return false;

    // The watchdog could not end it, and then nothing would bound the calls of the run into it.
    if (!moProcess.mbAdopt(processId))
    {
        gvTrace(L"VX process %ld cannot be opened to be watched and ended (error %lu), passed over", processId,
                GetLastError());
        std::vector<ComPtr<IUnknown>> reference;
        gvSetAside(reference, application.Detach());
        gvReleaseAside(moWaiter, std::move(reference));
        return false;
    }
    moApplication = application;
    gvTrace(L"Found correct VX process: %ld", processId);
    return true;
}

/// False as soon as an answer is missing or says no.
bool VXManager::mbAcceptsTaskWork(CallThread& calls, DWORD processId, HRESULT& answered)
{
    const HRESULT attached = goAttachRunningApp(processId, moWaiter, [&](const std::wstring& name) {
        return calls
            .moCall<HRESULT>(moWaiter, [name](auto& held) { return glLookUpRunningApp(name, &held.moApplication); })
            .value_or(RPC_E_TIMEOUT);
    });
    if (calls.mbIsGivenUp())
        return false;
    if (attached != S_OK)
    {
        gvTrace(L"Failed getting IVexdeskPtr: %ld", attached);
        return false;
    }
    gvTrace(L"Success getting IVexdeskPtr");

    const std::optional<CadRevision> revision = calls.moCall<CadRevision>(moWaiter, [](auto& held) {
        Bstr text;
        return SUCCEEDED(held.moApplication->get_RevisionNumber(text.moOut())) ? goParseRevision(text.moText())
                                                                               : CadRevision{};
    });
    if (!revision || !gbSupportsConnectedTasks(*revision))
        return false;

    const std::optional<CommandAnswer> answer = calls.moCall<CommandAnswer>(moWaiter, [](auto& held) {
        CommandAnswer asked{S_OK, VARIANT_FALSE};
        asked.mlResult = held.moApplication->RunCommand(vxCommand_AcceptsTaskWork, Bstr(L""), &asked.mbAnswer);
        return asked;
    });
    if (answer)
        answered = answer->mlResult;
    return answer && gbAcceptsTaskWork(*answer);
}
