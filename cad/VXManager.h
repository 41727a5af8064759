#pragma once

#include "cad/CadProcess.h"
#include "cad/CadRevision.h"
#include "core/task/TaskValues.h"
#include "platform/com/DispatchSink.h"
#include "platform/sdk/Cad.h"
#include "platform/win/ScopeGuard.h"

#include <atomic>
#include <map>
#include <string>

class CallThread;
class CVXDocument;
class ZvrManager;
struct IZvrTaskInstance;
struct TranslatedText;

/// The session with the CAD application: it starts it hidden, has it run macros, learns from its events what they
/// write, keeps it healthy and stops it.
///
/// It belongs to the task's thread. The watchdog's thread touches only the process and the product-type flag. Events
/// come one at a time, in a multi-threaded apartment on other threads, and the stop waits for the one under way, up to
/// a bound.
class VXManager
{
public:
    explicit VXManager(Waiter& waiter = goSystemWaiter());
    VXManager(const VXManager&) = delete;
    VXManager& operator=(const VXManager&) = delete;

    /// Leaves a running application as it is, apart from no longer listening to it.
    ~VXManager();

    // ---- Before a run ----

    /// Switches the user's start-up add-ins of the application off, or back to what they were.
    void mvSwitchAddIns(bool restore);

    /// The release year 0 asks for whichever release is registered. A setting that cannot be read is raised.
    void mvReadSheetConfSettings(ZvrManager& vault, e_taskKind kind, IZvrTaskInstance* instance, long releaseYear);

    // ---- The application's life. A failure leaves a last error for the user. ----

    /// After a failure the application may be running all the same, so a stop is due in any case.
    HRESULT mlStart();

    /// After a prior failure the application is terminated without being asked, since it may not answer any more.
    HRESULT mlStop(HRESULT prior = S_OK);
    HRESULT mlRestart(HRESULT prior);

    /// Runs the procedure "main", trying again in a new application when the call fails. A failure is raised.
    void mvRunMacro(const std::wstring& macro);

    /// After each job: restarts an application that has grown too old or too large. A failure is raised.
    void mvCheckHealth();

    /// "vx" and the release year; empty when the application does not tell. Raises E_POINTER unless it is started.
    std::wstring moGetReleaseText();

    /// Empty while the application is not started.
    const ComPtr<IVexdesk>& moGetApplication() const { return moApplication; }

    /// The last error, without the release year 0 that stands for any release.
    const std::wstring& moStripZeroSuffix();

    // ---- The installation ----

    /// As it is registered, which may be in quotes. The class's registration also tells the release year.
    std::wstring moGetExePath(REFCLSID classId);

    /// The command line that starts the application through the platform's launcher; empty for a direct start.
    std::wstring moGetLauncherCommandLine(REFCLSID classId);

    void mvReadRegressionMode(const std::wstring& exePath);
    bool mbIsRegressionMode() const { return mbRegressionMode; }

    /// 0 when none is known.
    long mlGetProductLevel() const;

    // ---- For the document sinks ----

    /// What an output holds, by the task's settings; the given name is that of the active configuration or sheet.
    std::wstring moAllConfigurationsText(const std::wstring& name) const;
    std::wstring moAllSheetsText(const std::wstring& name) const;

    bool mbIsOneFilePerFlatPattern() const { return mbOneFilePerFlatPattern; }
    void mvCountOutput() { ++mlInstanceAge; }

    /// Hands a sink over to the caller, who disconnects it; null for a sink that the session does not hold. For a
    /// handler that holds the event gate.
    ObjectPtr<CVXDocument> moRemoveDocument(const CVXDocument* sink);

private:
    class ApplicationSink;

    /// Which of a document's sheets, or of its configurations, an output file holds.
    struct NameSettings
    {
        std::wstring moNamed;
        long mlFileMode = 0;
        long mlOutputMode = 0;

        void mvRead(IZvrTaskInstance* instance, const wchar_t* fileMode, const wchar_t* outputMode,
                    const wchar_t* named);
        std::wstring moNamesText(const std::wstring& ownName, const TranslatedText& all) const;
    };

    /// The default value that an add-in's key had. The number 1 is kept as the text "1".
    struct AddInValue
    {
        std::wstring moText;
        DWORD mlType = REG_SZ;
    };

    /// How one try of a macro went.
    struct MacroOutcome
    {
        HRESULT mlStatus = S_OK;
        bool mbSucceeded = false;
        long mlError = vxMacroError_None;
    };

    /// Sets the last error, with the release year in place of its "%d", and passes the result through.
    HRESULT mlFail(HRESULT result, const TranslatedText& text);

    /// The watchdog runs while the result lives. Without it, a call to an application that is frozen or shows a dialog
    /// would never return.
    auto moWatchScope()
    {
        mvStartWatchdog();
        return ScopeGuard([this] { mvStopWatchdog(); });
    }

    // Start.cpp
    HRESULT mlFindClass(CLSID& classId);
    HRESULT mlLaunch(REFCLSID classId);
    std::wstring moGetDirectCommandLine(REFCLSID classId);
    HRESULT mlAttachToOwnProcess();
    HRESULT mlPrepareApplication();
    HRESULT mlApplySettings();
    HRESULT mlHideApplication();

    // Stop.cpp
    HRESULT mlCloseApplication();
    bool mbEndProcess(bool askedToExit);
    void mvLeaveApplication();

    // Installation.cpp
    std::wstring moGetInstallFolder(REGSAM view) const;

    // ConnectedMode.cpp
    bool mbHasPlatformData(const std::wstring& launcherFolder, REFCLSID classId);
    void mvTellLauncherTheMode();
    HRESULT mlFindConnectedInstance();
    bool mbTakeIfAccepting(DWORD processId, HRESULT& answered);
    bool mbAcceptsTaskWork(CallThread& calls, DWORD processId, HRESULT& answered);

    // RunMacro.cpp
    MacroOutcome moRunWithRestarts(const std::wstring& path);
    MacroOutcome moTryMacro(const std::wstring& path, long triesLeft);

    // Health.cpp
    HRESULT mlRenewApplication();
    bool mbHasOutgrownBaseline();
    void mvStartWatchdog();
    void mvStopWatchdog();
    static unsigned __stdcall mlWatchdog(void* session);
    void mvWatch();

    // Events.cpp
    HRESULT mlConnectEvents();

    /// Shuts later events out, and waits up to the bound for the handlers under way. False when one of them has not
    /// come back: it is inside a call that the application does not answer, and nothing may call the application any
    /// more. The handler is given up on, and touches nothing of the session when it comes back.
    bool mbShutOutHandlers();

    /// With `leftReferences`, the application is not called, and the references to it that the sinks held are added
    /// there instead of being let go of: even that is a call.
    void mvDisconnectEvents(std::vector<ComPtr<IUnknown>>* leftReferences = nullptr);
    void mvOnAppEvent(DISPID event, EventGate& gate);
    HRESULT mlOnAppEvent22(EventGate& gate) { return mlHookDocuments(gate); }
    HRESULT mlOnAppEvent7(EventGate& gate) { return mlHookDocuments(gate); }
    HRESULT mlOnAppEvent12(EventGate& gate) { return mlHookDocuments(gate); }
    HRESULT mlHookDocuments(EventGate& gate);
    void mvHookDocument(EventGate& gate, IModelDoc2* document, const ComPtr<IUnknown>& identity);
    void mvLogUnhooked(HRESULT result) const;

    // StartUpAddIns.cpp
    LSTATUS mbDisableAddIns(const std::wstring& keyPath);
    void mvDisableAddIn(const std::wstring& keyPath);
    void mvRestoreAddIns();

    static inline std::atomic<bool> zmbProductTypeErrorDetected = false;

    Waiter& moWaiter;
    std::wstring moLastError;

    ZvrManager* moVault = nullptr;
    e_taskKind mlTaskKind = kUnknownTask;
    long mlVXVersion = 0;
    NameSettings moSheets;
    NameSettings moConfigurations;
    bool mbOneFilePerFlatPattern = false;
    std::map<std::wstring, AddInValue> moSwitchedOffAddIns;

    CadProcess moProcess;
    ComPtr<IVexdesk> moApplication;
    ComPtr<ITypeLib> moTypeLibrary;
    CadRevision moRevision;
    bool mbRegressionMode = false;
    bool mbForceRegressionMode = false;

    std::shared_ptr<EventGate> moEventGate;
    ObjectPtr<DispatchSink> moApplicationSink;
    std::map<IUnknown*, ObjectPtr<CVXDocument>> moDocuments;

    /// A document that a failed hooking pass left without a sink (null: one after it, not yet walked), and why.
    struct UnhookedDocument
    {
        ComPtr<IUnknown> moIdentity;
        HRESULT mlResult;
    };
    std::vector<UnhookedDocument> moUnhooked;

    /// What has been settled is handed back, for the caller to let go of outside the gate's hold.
    std::vector<UnhookedDocument> moTrackUnhooked(const std::vector<ComPtr<IUnknown>>& walked, HRESULT result);
    bool mbHandlerGivenUp = false; ///< By the last stop, which has logged it.

    bool mbFirstJob = false;
    std::atomic<long> mlInstanceAge = 0; ///< Jobs and outputs since the start.
    long mlConsequentRestarts = 0;       ///< Restarts since the last macro ended.
    size_t mlWorkingSetBaseline = 0;

    UniqueHandle moWatchdogStop;
    UniqueHandle moWatchdogThread;
};
