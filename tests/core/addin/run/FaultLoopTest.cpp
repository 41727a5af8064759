// A small conversion, again and again, with each of its calls to the vault failing in turn.

#include "tests/support/vault/FaultLoop.h"
#include "core/addin/CVXTaskAddInModule.h"
#include "core/task/OutputFormatTable.h"
#include "tests/core/addin/TaskRunFixture.h"

using testing::ElementsAre;
using testing::Field;

namespace
{
constexpr char kSourceContent[] = "Vextor part\n";
constexpr char kEarlierContent[] = "earlier";

// Both paths are relative to the vault's root, and moPath makes them full.
struct Conversion
{
    std::wstring moSource;
    std::wstring moOutput;
};

class FaultyVault : public TaskRunFixture, public testing::WithParamInterface<FaultPlan>
{
protected:
    /// Two sources in a folder of their own, so that what earlier turns have left does not matter.
    std::vector<Conversion> moStoreSources()
    {
        // The first turn uses 1\New.vxtprt and 1\Again.vxtprt. Each source gets its own path as a
        // card value, by which mvExpectDelivered knows whose output it sees.
        const std::wstring folder = std::to_wstring(++mlTurns) + L'\\';
        const std::vector<Conversion> conversions = {{folder + L"New.vxtprt", folder + L"New.stl"},
                                                     {folder + L"Again.vxtprt", folder + L"Again.stl"}};
        for (const Conversion& each : conversions)
            moVault.mvSetCardValue(moStore(each.moSource, kSourceContent), L"Number", L"@",
                                   goTextVariant(each.moSource));
        // The second output exists beforehand and the first does not, so one run goes through both
        // adding a new file and replacing an earlier one.
        moStore(conversions.back().moOutput, kEarlierContent);
        return conversions;
    }

    void mvSetUpTask()
    {
        mvNewTask();
        mvUseBuiltInMacro(kConvertTask);
        mvUseCustomStlQuality();
        moTask.mvSet(L"FileFormat", kFormatStl);
        moTask.mvSet(L"FileCardData", L"Number;100;Number\n");
        // Asks for the reference from output to source that mvExpectDelivered looks for.
        moTask.mvSet(L"RefToSource", true);
    }

    void mvCreateObjects()
    {
        moAddIn = goCreateObject<CVXTaskAddIn>(moWaiter);
        moVaultObject = standin::goMakeVaultObject(moVault);
        moTaskInstance = standin::goMakeTaskInstance(moVault, moTask);
    }

    void mvReleaseObjects()
    {
        // The fixture's own references have to go too, or the count of live objects at the end of
        // a turn could not reach 0.
        moAddIn = {};
        moVaultObject = nullptr;
        moTaskInstance = nullptr;
        moTaskConfig = nullptr;
    }

    void mvExpectSourceUntouched(const Conversion& conversion)
    {
        // A failed assertion leaves this method and not the turn, so the checks that follow the
        // call still run.
        ASSERT_TRUE(mbIsCheckedIn(conversion.moSource));
        EXPECT_EQ(moVault.moGetFile(conversion.moSource).mlCurrentVersion(), 1);
        EXPECT_EQ(goReadFile(moPath(conversion.moSource)), kSourceContent);
    }

    void mvExpectDelivered(const Conversion& conversion)
    {
        ASSERT_TRUE(mbIsCheckedIn(conversion.moOutput));
        const standin::Version& output = moVault.moGetFile(conversion.moOutput).moVersion();
        EXPECT_NE(output.moContent, kEarlierContent);
        EXPECT_EQ(goToText(output.moCardValue(L"Number")), conversion.moSource);
        EXPECT_THAT(output.moReferences,
                    ElementsAre(Field(&standin::Reference::mlFileId, moVault.moGetFile(conversion.moSource).mlId)));
    }

    void mvExpectFinalStatus(std::string_view failedCall)
    {
        // A run in which no call failed must be done. After a single failure both done and failed
        // are right, unless the failed call was the one that sets the status, which may then not
        // have arrived. Under other plans nothing is asked of the status.
        const long status = moFinalStatus().mlStatus;
        if (failedCall.empty())
        {
            EXPECT_EQ(status, ZvrStatus_Done) << moFinalStatus().moMessage << '\n' << moErrorLog() << moTrace();
        }
        else if (GetParam().mlFault == kOneCallFails && failedCall != "IZvrTaskInstance::mlSetStatus")
        {
            EXPECT_THAT(status, testing::AnyOf(ZvrStatus_Done, ZvrStatus_Failed));
        }
    }

    int mlTurns = 0;
};
} // namespace

TEST_P(FaultyVault, ARunLeavesNothingBehindAndIsDoneOnlyWithEveryOutputCheckedIn)
{
    gvRunFaultLoop(moVault.moCalls, GetParam(), [&](FaultTurn& turn) {
        const std::vector<Conversion> conversions = moStoreSources();
        mvSetUpTask();
        mvCreateObjects();
        mvClearTrace();
        // The failures are confined to the run: sources, task and objects are made before it. The
        // objects are released before the checks, so that what still lives then was left by the
        // run.
        turn.mvInflictOn([&] { mlRun({conversions[0].moSource, conversions[1].moSource}); });
        mvReleaseObjects();

        mvExpectFinalStatus(turn.moFailedCall());
        for (const Conversion& conversion : conversions)
        {
            mvExpectSourceUntouched(conversion);
            // Outputs are looked at when the task says that it is done. After a failure they may
            // be missing or still the earlier ones.
            if (moFinalStatus().mlStatus == ZvrStatus_Done)
                mvExpectDelivered(conversion);
        }
        EXPECT_EQ(standin::glCountLiveObjects(), 0);
        EXPECT_EQ(CVXTaskAddInModule::mzlCanUnloadNow(), S_OK);
    });
}

// Both loops together start the CAD application some two hundred times, which a busy machine takes ten minutes for.
INSTANTIATE_TEST_SUITE_P(, FaultyVault, testing::ValuesIn(goShareOutFaults(8)), goNameFaultPlan);
