#include "tests/cad/process/SessionFixture.h"

#include "core/util/SettingsLight.h"
#include "platform/win/ScopeGuard.h"
#include "platform/win/Text.h"
#include "tests/support/ImportDetour.h"

#include <thread>

using testing::HasSubstr;
using testing::Not;

namespace
{
class ConnectedMode : public SessionFixture
{
protected:
    ConnectedMode()
    {
        gvEnterLauncher();
        mvTraceToFile();
    }

    std::wstring moPassedOver(DWORD processId) const
    {
        return goFormat(L"VX process %ld did not answer within 10000 ms, passed over", processId);
    }

    /// The session finds the launcher's instance at the search's second attempt, if not at its first, and gives up
    /// after it.
    void mvStartUntilSecondAttempt()
    {
        gvSetRegistryDword(HKEY_LOCAL_MACHINE, kAddInKey, L"TaskOnVXCRetries", 2);
        bool started = false;
        moWaiter.moOnSleep = [&](DWORD milliseconds) {
            if (milliseconds == 5000 && !std::exchange(started, true))
                moCad.moAttach(1);
        };
        EXPECT_EQ(moSession.mlStart(), E_FAIL);
        moWaiter.moOnSleep = nullptr;
    }

    DWORD mlFirstStarted() const { return std::stoul(moJournal(L"start", L"process").front()); }
};

HANDLE WINAPI ghRefuseThread(SECURITY_ATTRIBUTES*, SIZE_T, LPTHREAD_START_ROUTINE, void*, DWORD, DWORD*)
{
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
}
} // namespace

TEST_F(ConnectedMode, AnInstanceThatNeverAnswersIsPassedOverWithinTheBoundForTheLaunchersOwn)
{
    moCad.mvSetQuirks(L"listed hang");
    const DWORD frozen = moCad.mlStartUncalled();
    moCad.mvSetQuirks(L"");

    ProcessRescue rescue(frozen, 60'000);
    // A search that never had the launcher's instance to find is told from one that passed it over.
    ASSERT_EQ(moSession.mlStart(), S_OK) << "Applications started, the frozen one with them: " << mlCountStarts();
    EXPECT_FALSE(rescue.mbWasNeeded());
    EXPECT_THAT(moTrace(), HasSubstr(moPassedOver(frozen)));
    EXPECT_EQ(moSession.mlStop(), S_OK);
    rescue.mvEnd();
}

// From a host in the multi-threaded apartment, which the call threads share.
TEST_F(ConnectedMode, TheLaunchersInstanceIsAskedAgainOnceItHasAnsweredACallThatWasGivenUpOn)
{
    // The first call into it runs out at once, whatever it answers; the watchdog's rounds are left alone.
    moWaiter.mlLongestRealWait = 1000;
    moWaiter.mlTimeOutsLeft = 1;
    std::thread([&] {
        ASSERT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
        const ScopeGuard uninitialize([] { CoUninitialize(); });
        ASSERT_EQ(moSession.mlStart(), S_OK);
        const std::vector<DWORD> running = moCad.moRunning();
        ASSERT_EQ(running.size(), 1u);
        EXPECT_THAT(moTrace(), HasSubstr(moPassedOver(running.front())));
        EXPECT_THAT(moTrace(), HasSubstr(goFormat(L"Found correct VX process: %ld", running.front())));
        EXPECT_EQ(moSession.mlStop(), S_OK);
    }).join();
}

TEST_F(ConnectedMode, TheStartsTraceTellsWhatTheInstanceTakenAnsweredWhenAskedForTaskWork)
{
    moCad.mvSetQuirks(L"RunCommand answer 00000001");
    ASSERT_EQ(moSession.mlStart(), S_OK);
    EXPECT_THAT(moTrace(), HasSubstr(L"\tSecond hRes : 1\t"));
    EXPECT_EQ(moSession.mlStop(), S_OK);
}

// Were it to freeze, the watchdog could not end it, and nothing would bound the run's calls into it.
TEST_F(ConnectedMode, AnInstanceThatCannotBeEndedIsPassedOver)
{
    moCad.mvSetQuirks(L"listed protect");
    mvStartUntilSecondAttempt();

    const ComPtr<IVexdesk> unendable = moCad.moAttach(1);
    const DWORD id = mlFirstStarted();
    EXPECT_THAT(moTrace(), HasSubstr(goFormat(L"VX process %ld cannot be opened to be watched and ended", id)));
    const UniqueHandle process(OpenProcess(SYNCHRONIZE, FALSE, id));
    unendable->Quit();
    EXPECT_EQ(WaitForSingleObject(process.get(), 60'000), WAIT_OBJECT_0);
}

TEST_F(ConnectedMode, AnInstanceForWhichNoCallThreadCanBeMadeIsPassedOverAndTheTraceSaysSo)
{
    {
        const ImportDetour noThreads("kernel32.dll", "CreateThread", reinterpret_cast<const void*>(&ghRefuseThread));
        mvStartUntilSecondAttempt();
    }
    const DWORD id = mlFirstStarted();
    EXPECT_THAT(moTrace(), HasSubstr(goFormat(L"No thread could be made to call VX process %ld, passed over", id)));
    EXPECT_THAT(moTrace(), Not(HasSubstr(L"did not answer")));
    ProcessRescue(id, 60'000).mvEnd();
}
