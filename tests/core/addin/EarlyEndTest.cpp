// Runs that end before the CAD application has been started.

#include "core/task/HostErrorText.h"
#include "tests/core/addin/TaskRunFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

using EarlyEnd = TaskRunFixture;

TEST_F(EarlyEnd, ASelectionWithoutAFileFailsAndSetsTheCancelFlag)
{
    EXPECT_EQ(mlRun({}), S_FALSE);
    EXPECT_THAT(moTask.moReports, ElementsAre(mzoFailed(S_FALSE, L"No file selected.")));
    EXPECT_TRUE(mbCancelFlag);
    EXPECT_THAT(moTask.moProgress, IsEmpty());
}

TEST_F(EarlyEnd, ATaskThatCannotBeReadStillGetsAFinalStatus)
{
    moTask.moVariables.erase(L"__script");
    EXPECT_EQ(mlRun({kPart}), E_UNEXPECTED);
    EXPECT_THAT(moTask.moReports, ElementsAre(mzoFailed(E_UNEXPECTED, L"No file selected.")));

    for (const wchar_t* variable : {L"__type", L"ReplaceOutput", L"__vx_version", L"FileSheets"})
    {
        mvNewTask();
        moTask.mvSet(variable, L"no number");
        EXPECT_EQ(mlRun({kPart}), DISP_E_TYPEMISMATCH) << variable;
        EXPECT_EQ(moFinalStatus(), mzoFailed(DISP_E_TYPEMISMATCH, goGetHostErrorText(DISP_E_TYPEMISMATCH))) << variable;
        EXPECT_FALSE(mbCancelFlag);
    }

    mvNewTask();
    moVault.moCalls.mvFail("IZvrTaskInstance::mlGetVariable", standin::E_ZVR_IO_ERROR, L"__script");
    EXPECT_EQ(mlRun({kPart}), standin::E_ZVR_IO_ERROR);
    EXPECT_EQ(moFinalStatus(), mzoFailed(standin::E_ZVR_IO_ERROR, goGetHostErrorText(standin::E_ZVR_IO_ERROR)));
}

TEST_F(EarlyEnd, ASuspendedRunAsksEveryFiveSecondsAndACancelledOneKeepsTheLaunchsList)
{
    moTask.mvSet(L"__selection_list", L"<sels><sel/></sels>");
    moTask.mlStatus = ZvrStatus_SuspendRequested;
    moWaiter.mbSkipSleeps = true;
    moWaiter.moOnSleep = [&](DWORD) {
        if (moWaiter.moSleeps.size() == 3)
            moTask.mlStatus = ZvrStatus_CancelRequested;
    };

    EXPECT_EQ(mlRun({kPart}), S_FALSE);
    EXPECT_THAT(moWaiter.moSleeps, ElementsAre(5000, 5000, 5000));
    EXPECT_THAT(moTask.moReports, ElementsAre(standin::StatusReport{ZvrStatus_Suspended}));
    EXPECT_TRUE(mbCancelFlag);
    EXPECT_EQ(goToText(moTask.moGet(L"__selection_list")), L"<sels><sel/></sels>");
}

TEST_F(EarlyEnd, AnApplicationThatCannotBeStartedIsTheMessageOfThatRunOnly)
{
    RegDeleteTreeW(HKEY_LOCAL_MACHINE, kCadSetupKey);
    EXPECT_EQ(mlRun({kPart}), E_FAIL);
    EXPECT_THAT(moTask.moReports, ElementsAre(mzoFailed(E_FAIL, L"Failed to start Vextor 2026.")));

    mvNewTask();
    moVault.moCalls.mvFail("IZvrBatchGet::mlRun", E_ZVR_PERMISSION_DENIED);
    EXPECT_EQ(mlRun({kPart}), E_ZVR_PERMISSION_DENIED);
    EXPECT_EQ(moFinalStatus(), mzoFailed(E_ZVR_PERMISSION_DENIED, goGetHostErrorText(E_ZVR_PERMISSION_DENIED)));
}

// A host reports some troubles with a code that reads as a success, or as the run's own "cancelled".
TEST_F(EarlyEnd, AnErrorThatTheGetReportsFailsTheRunAndIsToldWhateverItsCode)
{
    const std::pair<HRESULT, HRESULT> cases[] = {
        {S_OK, E_FAIL}, {S_FALSE, E_FAIL}, {standin::E_ZVR_IO_ERROR, standin::E_ZVR_IO_ERROR}};
    for (const e_taskKind kind : {kPrintTask, kScriptTask})
    {
        for (const auto& [reported, raised] : cases)
        {
            mvNewTask(kind);
            moVault.moGetReports = {{moPath(kPart), reported}};
            EXPECT_EQ(mlRun({kPart}), raised) << kind << " " << reported;
            EXPECT_EQ(moFinalStatus(), mzoFailed(raised, goGetHostErrorText(raised))) << kind << " " << reported;
            EXPECT_FALSE(mbCancelFlag) << kind << " " << reported;
        }
    }
}
