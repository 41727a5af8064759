#include "tests/cad/process/SessionFixture.h"

#include "platform/win/ScopeGuard.h"
#include "platform/win/Text.h"

#include <thread>

using testing::HasSubstr;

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
};
} // namespace

TEST_F(ConnectedMode, AnInstanceThatNeverAnswersIsPassedOverWithinTheBoundForTheLaunchersOwn)
{
    moCad.mvSetQuirks(L"listed hang");
    const DWORD frozen = moCad.mlStartUncalled();
    moCad.mvSetQuirks(L"");

    ProcessRescue rescue(frozen, 60'000);
    ASSERT_EQ(moSession.mlStart(), S_OK);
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
