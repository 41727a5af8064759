/*
 * Sends whole selections through the add-in, from the command to the final status, and compares
 * what the task was told with what is in the vault. Failures are brought in by way of the vault's
 * calls, the CAD application's quirks, the content of a file or a variable's value. Where a test
 * runs several tasks, mvNewTask separates them, but the files of the earlier ones remain in the
 * vault.
 */
#include "core/task/HostErrorText.h"
#include "core/task/OutputFormatTable.h"
#include "platform/win/ScopeGuard.h"
#include "tests/core/addin/TaskRunFixture.h"
#include "tests/support/vault/OddValues.h"

#include <thread>

using standin::Progress;
using standin::StatusReport;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace
{
const std::wstring kFinishedWithErrors = L"Task finished with errors. Please see the log-file for more details.";

class WholeRun : public TaskRunFixture
{
protected:
    ZvrResultFileItem moResultFor(const std::wstring& path, long version = 1)
    {
        // The version is the caller's to give and is not read from the file, so an output with an
        // unexpected version shows in the comparison.
        const standin::File& file = moVault.moGetFile(path);
        return {file.mlId, 1, file.mlFolderId, version};
    }
};
} // namespace

TEST_F(WholeRun, AConversionReportsItsProgressAndThenItsOutputsBeforeItsSources)
{
    // The assembly's output exists already and so gets version 2, while the part's is new with
    // version 1.
    moStore(L"Gearbox.vxtasm.pdf");
    std::optional<DWORD> addInMeanwhile;
    moTask.moOnProgress = [&](const Progress&) {
        // Each report overwrites the value, so the 0 expected below is that of the last one,
        // Progress{3, 3}: the start-up add-in is still switched off then.
        addInMeanwhile = goGetRegistryDword(HKEY_CURRENT_USER, kStartUpAddIn, nullptr);
    };

    EXPECT_EQ(mlRun({kPart, kAssembly}), S_OK);
    EXPECT_THAT(moTask.moReports, ElementsAre(StatusReport{ZvrStatus_Done}));
    // Two files make three steps, since adding the outputs to the vault counts as one.
    EXPECT_THAT(moTask.moProgress, ElementsAre(Progress{0, 3, moPath(kPart)}, Progress{1, 3, moPath(kAssembly)},
                                               Progress{2, 3, L"Adding files to vault..."}, Progress{3, 3}));
    EXPECT_THAT(moTask.moResults, ElementsAre(moResultFor(L"Bracket.vxtprt.pdf"), moResultFor(L"Gearbox.vxtasm.pdf", 2),
                                              moResultFor(kPart), moResultFor(kAssembly)));
    EXPECT_THAT(goToText(moTask.moGet(L"__output_list")), HasSubstr(L"Gearbox.vxtasm.pdf"));
    EXPECT_THAT(goToText(moTask.moGet(L"__selection_list")), HasSubstr(kAssembly));
    EXPECT_EQ(addInMeanwhile, 0);

    // The outputs of that run are not those of a next one that fails at once.
    mvNewTask();
    moTask.mvSet(L"ReplaceOutput", L"perhaps");
    mlRun({kPart});
    EXPECT_THAT(moTask.moResults, IsEmpty());
}

TEST_F(WholeRun, OnlyAConversionFailsForWantOfAnOutputAndPrintingHasNoStepForAddingThem)
{
    moTask.mvSet(L"__script", goMakeMacro(L""));
    EXPECT_EQ(mlRun({kPart}), S_OK);
    // The run returns S_OK although the task has failed, so the status has to be looked at as well
    // as the result.
    EXPECT_EQ(moFinalStatus(), mzoFailed(S_OK, L"No file converted."));

    mvNewTask(kPrintTask);
    moTask.mvSet(L"__script", goMakeMacro(L""));
    EXPECT_EQ(mlRun({kPart, kDrawing}), S_OK);
    EXPECT_EQ(moFinalStatus(), StatusReport{ZvrStatus_Done});
    EXPECT_THAT(moTask.moProgress,
                ElementsAre(Progress{0, 2, moPath(kPart)}, Progress{1, 2, moPath(kDrawing)}, Progress{2, 2}));
}

TEST_F(WholeRun, AMacroThatFailsEndsTheRunWithItsReasonAndKeepsTheOutputsSoFar)
{
    // Stands between two good files: the one before it keeps its output, and the one after it is
    // not converted.
    moStore(L"Damaged.vxtprt");
    EXPECT_EQ(mlRun({kPart, L"Damaged.vxtprt", kAssembly}), E_FAIL);
    EXPECT_EQ(moFinalStatus(), mzoFailed(E_FAIL, L"Failed to run Vextor macro. Reason: Unhandled exception."));
    EXPECT_TRUE(mbIsCheckedIn(L"Bracket.vxtprt.pdf"));
    EXPECT_FALSE(moVault.moFindFile(L"Gearbox.vxtasm.pdf"));
}

TEST_F(WholeRun, AStartThatFailsHalfWayTwiceLeavesNoProcess)
{
    moCad.mvSetQuirks(L"Interactive fail");
    EXPECT_EQ(mlRun({kPart}), E_FAIL);
    EXPECT_EQ(moFinalStatus(), mzoFailed(E_FAIL, L"Failed to set Vextor main window as invisible."));
    // Two starts in the journal: the failed one is tried once more, and then the run gives up.
    EXPECT_THAT(moCad.moJournal(L"start"), SizeIs(2));
}

TEST_F(WholeRun, DialogsBeforeAndAfterTheMacrosAreAnsweredToo)
{
    moCad.mvSetQuirks(L"Frame window Vextor; GetVersionTexts window Vextor; CloseDocuments window Vextor");
    EXPECT_EQ(mlRun({kPart}), S_OK);
    EXPECT_EQ(moFinalStatus(), StatusReport{ZvrStatus_Done});
    EXPECT_THAT(moCad.moJournal(L"window"), SizeIs(3));
}

TEST_F(WholeRun, APrintThatCrashesTheApplicationIsRepeatedForThatFileOnly)
{
    moStore(L"Fragile.vxtprt", "Vextor part\nquirk = once print crash");
    mvNewTask(kPrintTask);
    mvUseBuiltInMacro(kPrintTask);
    EXPECT_EQ(mlRun({kPart, L"Fragile.vxtprt"}), S_OK);
    EXPECT_EQ(moFinalStatus(), StatusReport{ZvrStatus_Done}) << moErrorLog();
    // One start for the run and one after the crash. Printing the first file again would bring the
    // print journal above 2.
    EXPECT_THAT(moCad.moJournal(L"start"), SizeIs(2));
    EXPECT_THAT(moCad.moJournal(L"print"), SizeIs(2));
    EXPECT_THAT(moTask.moResults, ElementsAre(moResultFor(kPart), moResultFor(L"Fragile.vxtprt")));
}

TEST_F(WholeRun, AnOutputThatWasCheckedOutForASaveThatAlwaysCrashesGoesBackUnharmed)
{
    moStore(L"Bracket.vxtprt.pdf", "earlier");
    moCad.mvSetQuirks(L"save crash");
    EXPECT_TRUE(FAILED(mlRun({kPart})));
    EXPECT_EQ(moFinalStatus().mlStatus, ZvrStatus_Failed);
    EXPECT_TRUE(mbIsCheckedIn(L"Bracket.vxtprt.pdf"));
    EXPECT_EQ(moVault.moGetFile(L"Bracket.vxtprt.pdf").moVersion().moContent, "earlier");
}

TEST_F(WholeRun, AFormatCheckThatFailsHasTheLastWordAndCostsNoEarlierOutput)
{
    const StatusReport refusal = mzoFailed(E_ZVR_PERMISSION_DENIED, L"No Permission to access map file");
    // The order of the two selections matters. The first stops at the part, before the drawing has
    // an output; the second converts the drawing first, and its PDF stays in the vault. The other
    // way round, the part's case would find that PDF.
    for (const std::vector<std::wstring>& selection : {std::vector<std::wstring>{kPart, kDrawing}, {kDrawing, kPart}})
    {
        mvNewTask();
        moTask.mvSet(L"FileFormat", kFormatDxf);
        moTask.mvSet(L"MapFilePath", moFolder.moPath(L"missing.txt"));
        EXPECT_EQ(mlRun(selection), E_ZVR_PERMISSION_DENIED);
        EXPECT_THAT(moTask.moReports, ElementsAre(refusal, refusal));
        EXPECT_TRUE(mbIsCheckedIn(moLogName()));
        // The macro from mvNewTask saves a PDF whatever FileFormat says, hence this ending in a
        // DXF run.
        EXPECT_EQ(mbIsCheckedIn(L"Bracket.vxtdrw.pdf"), selection.front() == kDrawing);
    }
}

// The macro would otherwise stop on a format that it cannot save in, with no word of why.
TEST_F(WholeRun, AConversionWhoseFormatIsLeftToALaunchThatChoseNoneFailsSayingSo)
{
    // The same choice is tried as a number and as a text with odd capitals.
    for (const _variant_t& format :
         {_variant_t(static_cast<long>(kFormatPromptUser)), _variant_t(L"<prompt the USER>")})
    {
        mvNewTask();
        mvUseBuiltInMacro(kConvertTask);
        moTask.moVariables[L"FileFormat"] = format;
        EXPECT_EQ(mlRun({kPart}), E_UNEXPECTED);
        EXPECT_EQ(moFinalStatus(),
                  mzoFailed(E_UNEXPECTED, L"No output format was chosen: the task leaves the choice to "
                                          L"the user who launches it, and none was made."));
    }
}

TEST_F(WholeRun, AnOutputThatDoesNotReachTheVaultFailsTheRunWithOrWithoutALog)
{
    // The failure is bound to the PDF, so the log can still be added: the results have it ahead of
    // the source, and the PDF is not among them.
    moVault.moCalls.mvFail("IZvrBatchAdd::mlAddFromPath", E_ZVR_PERMISSION_DENIED, L"Bracket.vxtprt.pdf");
    EXPECT_EQ(mlRun({kPart}), S_OK);
    EXPECT_EQ(moFinalStatus(), mzoFailed(S_OK, kFinishedWithErrors));
    EXPECT_THAT(moTask.moResults, ElementsAre(moResultFor(moLogName()), moResultFor(kPart)));

    // That log is not the log of a next task whose macro is no text.
    mvNewTask();
    moTask.moVariables[L"__script"] = goMakeOddValue(kNullValue);
    EXPECT_EQ(mlRun({kPart}), DISP_E_TYPEMISMATCH);
    EXPECT_THAT(moTask.moResults, IsEmpty());

    // The log's folder cannot be made, since a file has its name.
    mvNewTask();
    moTask.mvSet(L"ErrorLogPath", kDrawing);
    // With no log to point to, the status carries the text of the error itself.
    moVault.moCalls.mvFail("IZvrBatchUnlock::mlRun", E_ZVR_PERMISSION_DENIED);
    EXPECT_EQ(mlRun({kPart}), S_OK);
    EXPECT_EQ(moFinalStatus(), mzoFailed(S_OK, goGetHostErrorText(E_ZVR_PERMISSION_DENIED)));
}

TEST_F(WholeRun, AFailureInTheWrapUpOrInListingTheResultsStillGivesAFinalStatus)
{
    const auto failAfterLastFile = [&](const char* call) {
        mvNewTask();
        // With one file, position 1 is reported after its conversion, so the call fails in what
        // follows and not earlier. The name is captured by value, since the hook outlives this
        // lambda's parameter.
        moTask.moOnProgress = [this, call](const Progress& progress) {
            if (progress.mlPosition == 1)
                moVault.moCalls.mvFail(call, E_ABORT);
        };
        EXPECT_EQ(mlRun({kPart}), E_ABORT) << call;
        EXPECT_EQ(moFinalStatus(), mzoFailed(E_ABORT, goGetHostErrorText(E_ABORT))) << call;
        EXPECT_TRUE(mbIsCheckedIn(L"Bracket.vxtprt.pdf")) << call;
    };
    failAfterLastFile("IZvrTaskInstance::mlSetVariable");
    failAfterLastFile("IZvrTaskInstance::mlGetStatus");
    failAfterLastFile("IZvrFile::mlGetCurrentVersion");
}

TEST_F(WholeRun, AHostInTheMultiThreadedApartmentIsServedAlikeThroughACrash)
{
    moCad.mvSetQuirks(L"once save crash");
    // An apartment belongs to a thread, so the run gets one of its own. S_OK shows that COM was
    // not yet initialised on it; otherwise the call would give S_FALSE or an error.
    std::thread([&] {
        ASSERT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
        const ScopeGuard uninitialize([] { CoUninitialize(); });
        const long objectsBefore = ModuleLock::mzlCount();
        EXPECT_EQ(mlRun({kPart, kDrawing}), S_OK);
        EXPECT_EQ(ModuleLock::mzlCount(), objectsBefore);
    }).join();
    EXPECT_EQ(moFinalStatus(), StatusReport{ZvrStatus_Done});
    EXPECT_TRUE(mbIsCheckedIn(L"Bracket.vxtprt.pdf"));
    EXPECT_TRUE(mbIsCheckedIn(L"Bracket.vxtdrw.pdf"));
}
