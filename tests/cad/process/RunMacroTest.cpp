#include "tests/cad/process/SessionFixture.h"

#include "core/util/SettingsLight.h"
#include "platform/win/Files.h"
#include "platform/win/Text.h"
#include "standin/vault/LocalFiles.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace
{
class RunMacro : public SessionFixture
{
protected:
    void mvStart(const std::wstring& quirks = {})
    {
        moCad.mvSetQuirks(quirks);
        glCheck(moSession.mlStart());
    }

    void mvGrowBy(int mebibytes)
    {
        const std::wstring name = goFormat(L"%d.vxtprt", ++mlGrown);
        const std::wstring part = moFolder.moWrite(name, "Vextor part\nquirk = open grow " + std::to_string(mebibytes));
        glCheck(mlRun(L"OpenFile \"" + part + L'"'));
    }

    int mlGrown = 0;
};
} // namespace

TEST_F(RunMacro, TheMacrosFileIsCopiedOnRequestAndThenRemoved)
{
    mvStart();
    const TempFolder temporary;
    SetEnvironmentVariableW(L"TMP", temporary.moPath().c_str());
    const std::wstring copy = moFolder.moWrite(L"copy.txt", "earlier");
    gvSetRegistryText(HKEY_CURRENT_USER, kAddInKey, L"ScriptCopyPath", copy);

    EXPECT_EQ(mlRun(L"' caf\u00E9"), S_OK);
    EXPECT_THAT(goReadFile(copy).value(), HasSubstr("' caf\xE9\n"));
    EXPECT_THAT(standin::goListFolder(temporary.moPath()), IsEmpty());

    SetEnvironmentVariableW(L"TMP", temporary.moPath(L"missing").c_str());
    EXPECT_TRUE(FAILED(mlRun()));
    EXPECT_THAT(moCad.moJournal(L"macro"), SizeIs(1));
}

TEST_F(RunMacro, AMacroThatFailsIsNotTriedAgainAndHasAReasonFromRevision17On)
{
    mvStart(L"start revision 17.0; macro refuse");
    EXPECT_EQ(mlRun(), E_FAIL);
    EXPECT_EQ(moSession.moStripZeroSuffix(), L"Failed to run Vextor macro. Reason: Macros are disabled.");
    moSession.mlStop();

    mvStart(L"start revision 16.9; once macro refuse");
    EXPECT_EQ(mlRun(), E_FAIL);
    EXPECT_EQ(moSession.moStripZeroSuffix(), L"Failed to run Vextor macro.");
    EXPECT_EQ(mlRun(), S_OK);
    EXPECT_EQ(mlCountStarts(), 2u);
}

TEST_F(RunMacro, AFailingCallIsTriedThreeTimesOrFewerAfterManyRestarts)
{
    mvStart(L"macro fail 80070005");
    EXPECT_EQ(mlRun(), E_ACCESSDENIED);
    EXPECT_EQ(mlCountStarts(), 3u);

    // Three more restarts, of which only the last one finds the application.
    RegDeleteTreeW(HKEY_LOCAL_MACHINE, kCadSetupKey);
    EXPECT_EQ(moSession.mlRestart(E_FAIL), E_FAIL);
    EXPECT_EQ(moSession.mlRestart(E_FAIL), E_FAIL);
    gvEnterInstallFolders();
    EXPECT_EQ(moSession.mlRestart(E_FAIL), S_OK);
    EXPECT_EQ(mlRun(), E_ACCESSDENIED);
    EXPECT_EQ(mlCountStarts(), 4u + 1u);
}

TEST_F(RunMacro, TheProductTypeWindowChangesToRegressionModeButNotForEver)
{
    mvStart(L"macro window Licence - Vextor Task Scheduler");
    EXPECT_EQ(mlRun(), E_FAIL);
    EXPECT_THAT(moJournal(L"start", L"arguments"), ElementsAre(L"/B", L"/R", L"/R"));

    moCad.mvSetQuirks(L"");
    EXPECT_EQ(mlRun(), S_OK);
    EXPECT_EQ(mlCountStarts(), 4u);
}

TEST_F(RunMacro, AFrozenApplicationIsTerminatedAfter1800RoundsAndTheMacroRunsInANewOne)
{
    mvStart(L"macro hang");
    moCad.mvSetQuirks(L"");
    moWaiter.mlTimeOutsLeft = 1800;
    EXPECT_EQ(mlRun(), S_OK);
    EXPECT_EQ(moWaiter.mlTimedOut, 1'800'000u);
    EXPECT_EQ(mlCountStarts(), 2u);
}

TEST_F(RunMacro, TheHealthCheckStartsAMissingApplicationAndRestartsItAfter100JobsAndOutputs)
{
    moSession.mvCheckHealth();
    const std::wstring part = moFolder.moWrite(L"a.vxtprt", "Vextor part");
    ASSERT_EQ(mlRun(L"OpenFile \"" + part + L"\" : SaveAs \"" + part + L".pdf\""), S_OK);
    for (int age = 2; age < 100; ++age)
        moSession.mvCheckHealth();
    EXPECT_EQ(mlCountStarts(), 1u);

    moSession.mvCheckHealth();
    moSession.mvCheckHealth();
    EXPECT_EQ(mlCountStarts(), 2u);
    EXPECT_THAT(moCad.moJournal(L"exit"), SizeIs(1));
}

TEST_F(RunMacro, TheHealthCheckRestartsAnApplicationThatHasDoubledAndIsAbove256MiB)
{
    const struct
    {
        int mlFirstJob;
        int mlTolerated;
        int mlTooMuch;
    } cases[] = {{1, 150, 110}, {160, 110, 150}};
    for (const auto& each : cases)
    {
        mvStart();
        const size_t starts = mlCountStarts();
        for (const int growth : {each.mlFirstJob, each.mlTolerated, each.mlTooMuch})
        {
            EXPECT_EQ(mlCountStarts(), starts);
            mvGrowBy(growth);
            moSession.mvCheckHealth();
        }
        EXPECT_EQ(mlCountStarts(), starts + 1);
        moSession.mlStop();
    }
}
