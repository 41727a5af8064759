// Script tasks through the registered DLL, at the speed of the real clock.

#include "platform/win/Files.h"
#include "platform/win/Module.h"
#include "platform/win/ScopeGuard.h"
#include "platform/win/Text.h"
#include "standin/host/Host.h"
#include "tests/support/Folders.h"
#include "tests/support/PrivateRegistry.h"
#include "tests/support/cad/CadStandIn.h"
#include "tests/support/session/Machine.h"
#include "tests/support/session/Macros.h"
#include "tests/support/vault/VaultFixture.h"

#include <gmock/gmock.h>

using standin::StatusReport;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace
{
class ScriptTask : public VaultFixture
{
protected:
    ScriptTask()
    {
        mvStoreSampleFiles();
        moHost.emplace(moVault, standin::goCreateRegisteredAddIn(), standin::TaskKind::Script);
        moInstance().mvSet(L"__type", 3);
        moInstance().mvSet(L"__script", goMakePdfScript());
    }

    // The host has to go before the DLL is asked, because DllCanUnloadNow answers S_OK only when
    // nothing still uses the DLL. The DLL itself must still be loaded here, or there would be no
    // module to find the export in.
    ~ScriptTask() override
    {
        EXPECT_THAT(moCad.moRunning(), IsEmpty());
        moHost.reset();
        const auto canUnload = GetProcAddress(GetModuleHandleW(L"VXTaskAddIn.dll"), "DllCanUnloadNow");
        EXPECT_EQ(static_cast<HRESULT>(canUnload()), S_OK);
    }

    standin::Task& moInstance() { return moHost->moInstance; }

    standin::Reply moRun()
    {
        standin::Selection selection = moSelect({L"Bracket.vxtprt", L"Gearbox.vxtasm", L"Bracket.vxtdrw"});
        return moHost->moRun(selection);
    }

    /// The outputs that are in the vault and checked in.
    std::vector<std::wstring> moOutputs()
    {
        // An output still checked out is passed over, so it shows up in a comparison as a missing
        // file.
        std::vector<std::wstring> outputs;
        for (const auto& [id, file] : moVault.moFiles())
            if (file.moPath.ends_with(L".pdf") && !file.moCheckOut)
                outputs.push_back(moVault.moRelativePath(file.moPath));
        return outputs;
    }

    // Exactly one report is allowed, so a run that was also suspended on its way does not pass.
    // ElementsAre fixes the order in which the vault lists the outputs as well.
    void mvExpectDone()
    {
        EXPECT_THAT(moInstance().moReports, ElementsAre(StatusReport{ZvrStatus_Done}));
        EXPECT_THAT(moOutputs(), ElementsAre(L"Bracket.vxtprt.pdf", L"Gearbox.vxtasm.pdf", L"Bracket.vxtdrw.pdf"));
    }

    CadStandIn moCad;
    // Optional so that it can be built after the sample files are stored, and released while the
    // rest of the fixture is still alive.
    std::optional<standin::Host> moHost;
};
} // namespace

TEST_F(ScriptTask, TheApplicationHasTheTasksStlQualityAndNoAddInsAndTheRegistryIsThenAsBefore)
{
    const std::wstring exportKey = LR"(SOFTWARE\Vextor\Vextor 2026\Export Settings)";
    const std::wstring addInKey = LR"(Software\Vextor\AddInsStartup\Toolbox)";
    gvSetRegistryDword(HKEY_CURRENT_USER, addInKey, nullptr, 1);
    const ScopeGuard removeAddIn([&] { RegDeleteTreeW(HKEY_CURRENT_USER, addInKey.c_str()); });
    const auto readRegistry = [&] {
        return std::tuple(goGetRegistryDword(HKEY_CURRENT_USER, addInKey, nullptr),
                          goGetRegistryDword(HKEY_CURRENT_USER, exportKey, L"STL Tessellation Number"),
                          goGetRegistryText(HKEY_CURRENT_USER, exportKey, L"STL Tessellation Angle Tolerance"));
    };
    const auto before = readRegistry();
    // The start-up value was set to 1 above and must read 0 whenever the run reports progress; the
    // last line then expects 1 again.
    moInstance().moOnProgress = [&](const auto&) { EXPECT_EQ(std::get<0>(readRegistry()), 0); };

    moInstance().mvSet(L"__script", goMakeMacro(LR"(OpenFile "<Filepath>" : SaveAs "<Filepath>.stl")"));
    moInstance().mvSet(L"StlQuality", 3);
    moInstance().mvSet(L"StlCustomDeviation", 100.0);
    moInstance().mvSet(L"StlCustomAngle", 10.0);
    EXPECT_EQ(moRun().mlResult, S_OK);
    EXPECT_EQ(goReadOutput(moPath(L"Gearbox.vxtasm.stl"))[L"tessellation number"], L"1008");
    EXPECT_EQ(readRegistry(), before);
}

// The macro checks its own results, and saves the files only when each is the language's.
TEST_F(ScriptTask, RunsAnAdministratorsMacroOfEverydayConstructs)
{
    const std::optional<std::string> macro = goReadFile(goBuiltPath(LR"(..\tests\system\run\Everyday.bas)"));
    ASSERT_TRUE(macro);
    moInstance().mvSet(L"__script", goFromBytes(*macro, CP_ACP));
    EXPECT_EQ(moRun().mlResult, S_OK);
    mvExpectDone();
}

TEST_F(ScriptTask, IsSuspendedResumedAndCancelledBetweenFiles)
{
    // Position 0 asks for suspension and position 1 for cancellation. Both of those files still
    // get their output and the third does not, so a request takes effect only after the file in
    // hand.
    moInstance().moOnProgress = [&](const standin::Progress& progress) {
        if (progress.mlPosition < 2)
            moInstance().mlStatus = progress.mlPosition == 0 ? ZvrStatus_SuspendRequested : ZvrStatus_CancelRequested;
    };
    // Plays the user who resumes: the next time a suspended status is read, it has become a
    // request to resume. Without this, nothing in the test would end the suspension.
    moVault.moCalls.mvBefore("IZvrTaskInstance::mlGetStatus", [&](const auto&) {
        if (moInstance().mlStatus == ZvrStatus_Suspended)
            moInstance().mlStatus = ZvrStatus_ResumeRequested;
    });

    const standin::Reply reply = moRun();
    EXPECT_EQ(reply.mlResult, S_FALSE);
    EXPECT_TRUE(reply.mbCancel);
    EXPECT_THAT(moInstance().moReports,
                ElementsAre(StatusReport{ZvrStatus_Suspended}, StatusReport{ZvrStatus_Running}));
    EXPECT_THAT(moOutputs(), ElementsAre(L"Bracket.vxtprt.pdf", L"Gearbox.vxtasm.pdf"));
}

TEST_F(ScriptTask, SucceedsInANewApplicationAfterACrashInMidMacro)
{
    // Replaces the sample assembly with one that crashes the application at its first save only.
    // The second start in the journal is the new application, in which the file is saved after
    // all.
    moStore(L"Gearbox.vxtasm", "Vextor assembly\nquirk = once save crash");
    moRun();
    mvExpectDone();
    EXPECT_THAT(moCad.moJournal(L"start"), SizeIs(2));
}

TEST_F(ScriptTask, HasThePopUpsOfItsStartAndOfItsMacrosAnswered)
{
    moCad.mvSetQuirks(L"start window Vextor licence; once save window Morphant");
    moRun();
    mvExpectDone();
    const std::vector<Record> windows = moCad.moJournal(L"window");
    ASSERT_THAT(windows, SizeIs(2));
    EXPECT_EQ(windows[0].at(L"answer"), L"Enter");
    EXPECT_EQ(windows[1].at(L"answer"), L"Escape");
}

TEST_F(ScriptTask, RunsInTheApplicationThatTheLauncherStarts)
{
    const PrivateRegistry registry;
    gvEnterInstallFolders();
    gvEnterLauncher();
    moRun();
    mvExpectDone();
    EXPECT_EQ(moCad.moJournal(L"start").at(0).at(L"arguments"), L"/RTessor");
    EXPECT_THAT(moCad.moJournal(L"exit"), SizeIs(1));
}

// The add-in leaves a thread waiting for the instance that never answers, and the DLL stays loaded beneath it until
// that call has returned.
TEST_F(ScriptTask, RunsInTheLaunchersApplicationBesideOneThatNeverAnswersAndIsUnloadedOnlyOnceThatHasEnded)
{
    const PrivateRegistry registry;
    gvEnterInstallFolders();
    gvEnterLauncher();
    moCad.mvSetQuirks(L"listed hang");
    const UniqueHandle frozen(OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, moCad.mlStartUncalled()));
    // Cleared again so that the application started for the run does not hang as well.
    moCad.mvSetQuirks(L"");
    moRun();
    mvExpectDone();

    const std::wstring library = goModulePath(GetModuleHandleW(L"VXTaskAddIn.dll"));
    moHost.reset();
    CoFreeUnusedLibrariesEx(0, 0);
    EXPECT_TRUE(GetModuleHandleW(L"VXTaskAddIn.dll"));

    constexpr DWORD kPatience = 60'000;
    TerminateProcess(frozen.get(), 1);
    WaitForSingleObject(frozen.get(), kPatience);
    // Nothing in this loop asks COM to unload the DLL, so it has to leave by itself after the hung
    // call returns. The loop looks every 10 ms, at most 6,000 times.
    for (DWORD waited = 0; GetModuleHandleW(L"VXTaskAddIn.dll") && waited < kPatience; waited += 10)
        Sleep(10);
    EXPECT_FALSE(GetModuleHandleW(L"VXTaskAddIn.dll"));

    // For the fixture's own look at it.
    LoadLibraryW(library.c_str());
}
