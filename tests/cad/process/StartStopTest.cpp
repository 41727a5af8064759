#include "tests/cad/process/SessionFixture.h"

#include "core/util/SettingsLight.h"
#include "platform/win/Files.h"
#include "platform/win/ScopeGuard.h"

#include <thread>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

namespace
{
class StartStop : public SessionFixture
{
protected:
    /// The application that the session starts next stays out of the running object table, and `object` is entered
    /// under its name instead, once it has started; the entry lasts as long as the result.
    auto moEnterInPlaceOfNext(IUnknown* object)
    {
        moCad.mvSetQuirks(L"start refuse");
        const size_t number = mlCountStarts() + 1;
        moWaiter.moOnSleep = [this, number, object](DWORD) {
            const std::vector<std::wstring> processes = moJournal(L"start", L"process");
            if (mlEntry != 0 || processes.size() < number)
                return;
            ComPtr<IMoniker> name;
            glCheck(CreateItemMoniker(L"!", (L"Vextor_PID_" + processes[number - 1]).c_str(), &name));
            glCheck(moRunningObjects->Register(0, object, name, &mlEntry));
        };
        return ScopeGuard([this] {
            moWaiter.moOnSleep = nullptr;
            moRunningObjects->Revoke(std::exchange(mlEntry, 0));
        });
    }

private:
    ComPtr<IRunningObjectTable> moRunningObjects = [] {
        ComPtr<IRunningObjectTable> table;
        glCheck(GetRunningObjectTable(0, &table));
        return table;
    }();
    DWORD mlEntry = 0;
};

/// An application object whose interfaces have no classes to marshal them, as when the application is damaged.
class Unregistered final : public IUnknown
{
public:
    STDMETHODIMP QueryInterface(REFIID id, void** answer) override
    {
        *answer = id == IID_IUnknown ? this : nullptr;
        return *answer ? S_OK : REGDB_E_CLASSNOTREG;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return 1; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
};

/// Calls the application from a thread of its own, which returns only when the application has ended.
std::thread goCallUntilItEnds(IVexdesk* application)
{
    IStream* stream = nullptr;
    glCheck(CoMarshalInterThreadInterfaceInStream(__uuidof(IVexdesk), application, &stream));
    return std::thread([stream] {
        glCheck(CoInitializeEx(nullptr, COINIT_MULTITHREADED));
        const ScopeGuard uninitialize([] { CoUninitialize(); });
        ComPtr<IVexdesk> hanging;
        Bstr release;
        Bstr servicePack;
        Bstr build;
        if (SUCCEEDED(CoGetInterfaceAndReleaseStream(stream, IID_PPV_ARGS(&hanging))))
            hanging->GetVersionTexts(release.moOut(), servicePack.moOut(), build.moOut());
    });
}
} // namespace

TEST_F(StartStop, TheApplicationWorksHiddenInBatchModeAndExitsWhenAsked)
{
    ASSERT_EQ(moSession.mlStart(), S_OK);
    VARIANT_BOOL visible = VARIANT_TRUE;
    VARIANT_BOOL suppressesPrompts = VARIANT_FALSE;
    moSession.moGetApplication()->get_Visible(&visible);
    moSession.moGetApplication()->GetUserPreferenceToggle(vxSuppressPrompts, &suppressesPrompts);
    EXPECT_FALSE(visible);
    EXPECT_TRUE(suppressesPrompts);
    EXPECT_THAT(moJournal(L"start", L"arguments"), ElementsAre(L"/B"));

    EXPECT_EQ(moSession.mlStop(), S_OK);
    EXPECT_THAT(moCad.moJournal(L"exit"), SizeIs(1));
    EXPECT_FALSE(moSession.moGetApplication());

    // The process is forgotten: there is nothing left to terminate and wait for.
    moWaiter.mlTimeOutsLeft = 1;
    EXPECT_EQ(moSession.mlStop(E_FAIL), S_OK);
    EXPECT_EQ(moWaiter.mlTimedOut, 0u);
}

TEST_F(StartStop, APathWithBlanksStartsNoOtherProgram)
{
    const std::wstring program = moFolder.moWrite(LR"(Cad Files\VEXDESK.EXE)", "");
    CopyFileW(goBuiltPath(LR"(programs\cad\VEXDESK.EXE)").c_str(), program.c_str(), FALSE);
    CopyFileW(program.c_str(), moFolder.moPath(L"Cad.exe").c_str(), FALSE);
    RegDeleteTreeW(HKEY_LOCAL_MACHINE, kCadSetupKey);

    const std::wstring server = LR"(SOFTWARE\Classes\CLSID\{61EA4C6D-D30E-4F60-84C1-D372360C4892}\LocalServer32)";
    for (const std::wstring& registered : {program, L'"' + program + L'"'})
    {
        gvSetRegistryText(HKEY_LOCAL_MACHINE, server, nullptr, registered);
        EXPECT_EQ(moSession.mlStart(), S_OK);
        moSession.mlStop();
    }
    EXPECT_THAT(moJournal(L"start", L"arguments"), ElementsAre(L"/B", L"/B"));
}

// The stand-in knows no such switch and does not serve, but the process it was given to has started.
TEST_F(StartStop, ARegisteredCommandLineKeepsItsOwnSwitchesOutsideTheQuotes)
{
    const std::wstring program = moFolder.moWrite(LR"(Cad Files\VEXDESK.EXE)", "");
    CopyFileW(goBuiltPath(LR"(programs\cad\VEXDESK.EXE)").c_str(), program.c_str(), FALSE);
    RegDeleteTreeW(HKEY_LOCAL_MACHINE, kCadSetupKey);
    mvTraceToFile();
    gvSetRegistryText(HKEY_LOCAL_MACHINE,
                      LR"(SOFTWARE\Classes\CLSID\{61EA4C6D-D30E-4F60-84C1-D372360C4892}\LocalServer32)", nullptr,
                      program + L" /Automation");

    moWaiter.mbSkipSleeps = true;
    EXPECT_EQ(moSession.mlStart(), E_FAIL);
    const std::wstring text = moTrace();
    EXPECT_THAT(text, testing::HasSubstr(L"with cmdline: \"" + program + L"\" /Automation /B"));
    EXPECT_THAT(text, testing::Not(testing::HasSubstr(L"CreateProcess ID: 0\t")));
}

TEST_F(StartStop, AnApplicationThatNeverRegistersIsGivenUpAfter120AttemptsAndARestartGoesOn)
{
    moCad.mvSetQuirks(L"start refuse");
    moWaiter.mbSkipSleeps = true;
    const HRESULT started = moSession.mlStart();
    EXPECT_EQ(started, E_FAIL);
    EXPECT_EQ(moSession.moStripZeroSuffix(), L"Failed to start Vextor 2026.");
    EXPECT_EQ(moWaiter.moSleeps, std::vector<DWORD>(120, 1000));

    moCad.mvSetQuirks(L"");
    moWaiter.mbSkipSleeps = false;
    EXPECT_EQ(moSession.mlRestart(started), S_OK);
    EXPECT_THAT(moCad.moRunning(), SizeIs(1));
}

TEST_F(StartStop, AnApplicationObjectThatCannotBeHadFailsTheStartAsAnApplicationThatDidNotStart)
{
    Unregistered object;
    const auto entry = moEnterInPlaceOfNext(&object);
    EXPECT_EQ(moSession.mlStart(), E_FAIL);
    EXPECT_EQ(moSession.moStripZeroSuffix(), L"Failed to start Vextor 2026.");
}

TEST_F(StartStop, AnApplicationThatIsSlowToRegisterIsWaitedFor)
{
    // As long as a start can take on a busy machine, and longer than a tenth of the attempts' pauses.
    moCad.mvSetQuirks(L"start delay 13000");
    EXPECT_EQ(moSession.mlStart(), S_OK);
    EXPECT_EQ(moSession.mlStop(), S_OK);
}

TEST_F(StartStop, EachStepOfTheStartFailsWithItsOwnText)
{
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"RevisionNumber", L"Failed to get Vextor revision number."},
        {L"SetUserPreferenceIntegerValue", L""},
        {L"Advise", L"Failed to attach event handlers to Vextor."},
        {L"GetWindowHandle", L"Failed to set Vextor main window as invisible."},
    };
    for (const auto& [call, text] : cases)
    {
        moCad.mvSetQuirks(call + L" fail 80070005");
        EXPECT_EQ(moSession.mlStart(), E_ACCESSDENIED) << call;
        EXPECT_EQ(moSession.moStripZeroSuffix(), text);
        moSession.mlStop(E_ACCESSDENIED);
    }
    EXPECT_THAT(moCad.moJournal(L"exit"), IsEmpty()) << "after a failure the application is not asked";
}

TEST_F(StartStop, AnApplicationThatDoesNotExitIsTerminatedAndOneThatSurvivesThatIsReported)
{
    moCad.mvSetQuirks(L"exit hang");
    moWaiter.mlLongestRealWait = 1000;
    ASSERT_EQ(moSession.mlStart(), S_OK);
    moWaiter.mlTimeOutsLeft = 1;
    EXPECT_EQ(moSession.mlRestart(S_OK), S_OK);
    EXPECT_EQ(moWaiter.mlTimedOut, 11'000u);
    EXPECT_THAT(moCad.moRunning(), SizeIs(1));

    moWaiter.mlTimeOutsLeft = 2;
    EXPECT_EQ(moSession.mlRestart(S_OK), E_FAIL);
    EXPECT_EQ(moWaiter.mlTimedOut, 11'000u + 11'000u + 46'000u);
    EXPECT_EQ(moSession.moStripZeroSuffix(), L"Failed to close Vextor application.");
    EXPECT_EQ(mlCountStarts(), 2u);
    while (!moCad.moRunning().empty())
        Sleep(1);
}

// The application answers from another process than the one that the session ends, and freezes, as a process that
// does not end would be.
TEST_F(StartStop, AStopThatCannotEndTheApplicationMakesNoCallThatCouldHoldItUp)
{
    moCad.mvSetQuirks(L"once GetVersionTexts hang");
    const ComPtr<IVexdesk> elsewhere = moCad.moStart();
    const DWORD elsewhereId = moCad.moRunning().front();
    {
        const auto entry = moEnterInPlaceOfNext(elsewhere);
        ASSERT_EQ(moSession.mlStart(), S_OK);
    }
    std::thread frozen = goCallUntilItEnds(elsewhere);
    while (moCad.moJournal(L"quirk").empty())
        Sleep(1);

    ProcessRescue rescue(elsewhereId, 60'000);
    moWaiter.mlTimeOutsLeft = 1;
    EXPECT_EQ(moSession.mlStop(E_FAIL), E_FAIL);
    EXPECT_EQ(moSession.moStripZeroSuffix(), L"Failed to close Vextor application.");
    EXPECT_FALSE(rescue.mbWasNeeded());
    rescue.mvEnd();
    frozen.join();
}

// From a host in the multi-threaded apartment, where a hooking pass runs on a thread of its own while another thread
// opens a part, and is caught inside the application's freeze. Neither a stop that cannot end that application nor the
// end of a session that was never stopped waits for the pass beyond its bound, and the pass, once the application
// has gone, touches nothing of the session that let go of it.
TEST_F(StartStop, AStopOrTheEndOfASessionGivesUpOnAHookingPassThatTheApplicationFreezesIn)
{
    for (const bool stopped : {true, false})
    {
        // A quirk happens once for each journal, and both cases share one.
        const std::wstring part = stopped ? L"Stopped.vxtprt" : L"Ended.vxtprt";
        moStore(part,
                stopped ? "Vextor part\nquirk = once GetType hang" : "Vextor part\nquirk = once GetType delay 3600000");
        std::thread([&] {
            ASSERT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
            const ScopeGuard uninitialize([] { CoUninitialize(); });
            const long objectsBefore = ModuleLock::mzlCount();
            const size_t quirksBefore = moCad.moJournal(L"quirk").size();
            moCad.mvSetQuirks(L"");
            const ComPtr<IVexdesk> elsewhere = moCad.moStart();
            const DWORD elsewhereId = moCad.moRunning().back();
            auto session = std::make_unique<VXManager>(moWaiter);
            session->mvReadSheetConfSettings(moVaultLayer, kScriptTask, moTaskInstance, kCadReleaseYear);
            {
                const auto entry = moEnterInPlaceOfNext(elsewhere);
                ASSERT_EQ(session->mlStart(), S_OK);
            }
            const DWORD ownId = moCad.moRunning().back();
            std::thread opening([elsewhere, path = moPath(part)] {
                CoInitializeEx(nullptr, COINIT_MULTITHREADED);
                const ScopeGuard leave([] { CoUninitialize(); });
                long error = 0;
                ComPtr<IModelDoc2> document;
                elsewhere->LoadFile4(Bstr(path), Bstr(L""), nullptr, &error, &document);
            });
            while (moCad.moJournal(L"quirk").size() == quirksBefore)
                Sleep(1);

            ProcessRescue rescue(elsewhereId, 60'000);
            moWaiter.mlTimeOutsLeft = 100;
            if (stopped)
                EXPECT_EQ(session->mlStop(E_FAIL), E_FAIL);
            else
                session.reset();
            moWaiter.mlTimeOutsLeft = 0;
            EXPECT_FALSE(rescue.mbWasNeeded()) << stopped;
            EXPECT_THAT(goReadFile(moBuilder.moGetErrorLogPath()).value_or(""),
                        HasSubstr("Waiting for an event handler"));

            rescue.mvEnd();
            ProcessRescue(ownId, 0).mvEnd();
            opening.join();
            for (int waited = 0; ModuleLock::mzlCount() != objectsBefore && waited < 60'000; waited += 10)
                Sleep(10);
            EXPECT_EQ(ModuleLock::mzlCount(), objectsBefore) << "the hooking pass has not come back";
            session.reset();
            EXPECT_THAT(goReadFile(moBuilder.moGetErrorLogPath()).value_or(""), Not(HasSubstr("Attaching")));
            DeleteFileW(moBuilder.moGetErrorLogPath().c_str());
        }).join();
    }
}

// Whatever the application is asked while it is made ready, it may freeze on, and nothing else would end it.
TEST_F(StartStop, AnApplicationThatFreezesWhileItIsMadeReadyIsTerminatedAfter1800Rounds)
{
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"RevisionNumber", L"Failed to get Vextor revision number."},
        {L"Interactive", L"Failed to set Vextor main window as invisible."},
    };
    for (const auto& [call, text] : cases)
    {
        moCad.mvSetQuirks(L"once " + call + L" hang");
        const size_t quirksBefore = moCad.moJournal(L"quirk").size();
        std::atomic<bool> started = false;
        std::atomic<bool> rescued = false;
        std::thread clock([&] {
            // A start that ends before its freeze leaves nothing to rescue, and fails the test by its text.
            for (; moCad.moJournal(L"quirk").size() == quirksBefore; Sleep(1))
                if (started)
                    return;
            ProcessRescue rescue(moCad.moRunning().front(), 60'000);
            moWaiter.mlTimeOutsLeft = 1800;
            while (!started)
                Sleep(1);
            rescued = rescue.mbWasNeeded();
        });
        const HRESULT result = moSession.mlStart();
        started = true;
        clock.join();
        // Rounds that had begun before the freeze took their real time, and leave their time-outs unused.
        moWaiter.mlTimeOutsLeft = 0;
        EXPECT_TRUE(FAILED(result)) << call;
        EXPECT_EQ(moSession.moStripZeroSuffix(), text);
        EXPECT_FALSE(rescued) << call;
        moSession.mlStop(result);
    }
}

TEST_F(StartStop, AnApplicationThatFreezesWhileItClosesIsTerminatedAfter1800Rounds)
{
    moCad.mvSetQuirks(L"CloseDocuments hang");
    ASSERT_EQ(moSession.mlStart(), S_OK);
    moWaiter.mlTimeOutsLeft = 1800;
    EXPECT_EQ(moSession.mlStop(), S_OK);
    EXPECT_EQ(moWaiter.mlTimedOut, 1'800'000u);
}

TEST_F(StartStop, TheLaunchersInstanceIsToldFromOneThatIsTooOldOrAUsersOwn)
{
    gvEnterLauncher();
    const ComPtr<IVexdesk> usersOwn = moCad.moStart();
    moCad.mvSetQuirks(L"start revision 32.2");
    const ComPtr<IVexdesk> tooOld = moCad.moStart(L"/BTessor");
    const std::vector<DWORD> others = moCad.moRunning();

    moCad.mvSetQuirks(L"start revision 32.3");
    ASSERT_EQ(moSession.mlStart(), S_OK);
    EXPECT_EQ(moSession.mlStop(), S_OK);
    EXPECT_EQ(moCad.moRunning(), others);

    for (const auto& other : {usersOwn, tooOld})
        other->Quit();
    while (!moCad.moRunning().empty())
        Sleep(1);
}

TEST_F(StartStop, TheSearchForTheLaunchersInstanceEndsAfterItsAttempts)
{
    // A starter whose launcher is no program.
    moFolder.moWrite(L"Nexaplat.dat", "");
    moFolder.moWrite(L"VXXDesktopLauncher.exe", "");
    CopyFileW(goBuiltPath(LR"(programs\launcher\ULVSTART.exe)").c_str(), moFolder.moPath(L"ULVSTART.exe").c_str(),
              FALSE);
    gvEnterLauncher(moFolder.moPath());
    moWaiter.mbSkipSleeps = true;
    for (const auto& [setting, attempts] : {std::pair{0, 24}, {2, 2}, {-1, 0}})
    {
        gvSetRegistryDword(HKEY_LOCAL_MACHINE, kAddInKey, L"TaskOnVXCRetries", setting);
        moWaiter.moSleeps.clear();
        EXPECT_EQ(moSession.mlStart(), E_FAIL);
        EXPECT_EQ(moWaiter.moSleeps, std::vector<DWORD>(attempts, 5000));
        EXPECT_EQ(moSession.moStripZeroSuffix(), L"Failed to start Vextor 2026.");
    }
}
