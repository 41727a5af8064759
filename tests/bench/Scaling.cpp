// This figure drives the vault layer itself, compiled as it ships. Through the DLL every output would also cost several
// calls to another process, and that steady cost would hide one that grows.

#include "standin/vault/LocalFiles.h"
#include "tests/bench/Figures.h"
#include "tests/bench/Timing.h"
#include "tests/bench/Workload.h"
#include "vault/ZvrManager.h"

#include <cstdio>

namespace
{
constexpr long kFewOutputs = 1'000;
constexpr long kManyOutputs = 10'000;
constexpr long kSmallRuns = kManyOutputs / kFewOutputs;

struct OwnTime
{
    Milliseconds moRecording{};
    Milliseconds moCheckingIn{};

    Milliseconds moTotal() const { return moRecording + moCheckingIn; }
};

/// What a run asks of the vault layer, for outputs that are all made from one part.
class OutputRun
{
public:
    /// Adds to `time` what the layer takes, less what it waits for the vault.
    explicit OutputRun(OwnTime& time) : moTime(time)
    {
        moWorkload.mvDescribeOutputs(moTask);
        const standin::File& part = moWorkload.moVault.moGetFile(moWorkload.moPartPath(0));
        moSource.moPath = part.moPath;
        moSource.mlFileId = part.mlId;
        moSource.mlFolderId = part.mlFolderId;
        moSource.mbNative = true;
        glCheck(moLayer.mlInit(standin::goMakeVaultObject(moWorkload.moVault), kConvertTask, true));
        moLayer.mvSetCurrentSource(&moSource);
    }

    void mvRecord(long count)
    {
        for (const long end = mlRecorded + count; mlRecorded < end; ++mlRecorded)
        {
            const std::wstring path = moWorkload.moOutputPath(mlRecorded);
            moTime.moRecording += moTimeWithoutVault([&] {
                moLayer.mvEnsureVaultFolder(path);
                moLayer.mvAddOutputFile(path, L"Default", false);
            });
            standin::gvWriteLocalFile(path, "output");
        }
    }

    void mvCheckIn()
    {
        const auto instance = standin::goMakeTaskInstance(moWorkload.moVault, moTask);
        moTime.moCheckingIn += moTimeWithoutVault([&] { glCheck(moLayer.mlAddOutputFilesAndCheckIn(instance)); });
        moWorkload.mvCheckOutputs(mlRecorded);
    }

private:
    template <class Work>
    Milliseconds moTimeWithoutVault(Work&& work) const
    {
        const standin::CallGate& calls = moWorkload.moVault.moCalls;
        const auto vaultTimeBefore = calls.moTimeInCalls();
        const Milliseconds elapsed = goTime(work);
        return elapsed - (calls.moTimeInCalls() - vaultTimeBefore);
    }

    OwnTime& moTime;
    Workload moWorkload{1};
    standin::Task moTask;
    ZvrManager::File moSource;
    ZvrManager moLayer;
    long mlRecorded = 0;
};

void gvDescribe(long outputs, const OwnTime& time, long runs)
{
    std::fprintf(stderr, "  %5ld outputs: %7.1f ms to record, %6.1f ms to add and check in\n", outputs,
                 time.moRecording.count() / runs, time.moCheckingIn.count() / runs);
}
} // namespace

double gdMeasureScaling()
{
    // The small runs take turns with the large one, so that a busy moment of the machine falls on both sides.
    constexpr long kOutputsInTurn = 100;
    OwnTime many;
    OwnTime few;
    OutputRun largeRun(many);
    for (long run = 0; run < kSmallRuns; ++run)
    {
        OutputRun smallRun(few);
        for (long recorded = 0; recorded < kFewOutputs; recorded += kOutputsInTurn)
        {
            largeRun.mvRecord(kOutputsInTurn);
            smallRun.mvRecord(kOutputsInTurn);
        }
        smallRun.mvCheckIn();
    }
    largeRun.mvCheckIn();

    std::fprintf(stderr, "The add-in's own time (the first line is the mean of %ld runs):\n", kSmallRuns);
    gvDescribe(kFewOutputs, few, kSmallRuns);
    gvDescribe(kManyOutputs, many, 1);
    return many.moTotal() / (few.moTotal() / kSmallRuns);
}
