// The dialogs of each kind of task, again and again, with each of their calls to the vault failing in turn.

#include "tests/support/vault/FaultLoop.h"
#include "tests/system/faults/UnseenHost.h"

#include <gmock/gmock.h>

#include <set>

using namespace standin;
using testing::IsEmpty;

namespace
{
constexpr size_t kFormatsWithOptions = 14;

using Share = std::pair<TaskKind, FaultPlan>;

class FaultyDialogs : public UnseenHost, public testing::WithParamInterface<Share>
{
protected:
    FaultyDialogs() : UnseenHost(GetParam().first) {}

    /// Sends the command with each fault, and hands its acceptance to the check.
    void mvTakeTurns(const std::function<bool()>& command, const std::function<void(bool accepted)>& check)
    {
        gvRunFaultLoop(moVault.moCalls, GetParam().second, [&](FaultTurn& turn) {
            bool accepted = false;
            turn.mvInflictOn([&] { accepted = command(); });
            EXPECT_TRUE(accepted || !turn.moFailedCall().empty()) << "refused without a fault";
            mbWriteFailed = turn.moFailedCall().find("::mlSet") != std::string_view::npos;
            check(accepted);
        });
    }

    Task moLaunchWithoutFault()
    {
        EXPECT_TRUE(mbOpenLaunch() && mbConfirmLaunch());
        return moHost->moInstance;
    }

    void mvExpectLaunchedLike(const Task& launched)
    {
        // The print dialog offers its defaults for what it cannot read, and its margins never hold up the printing;
        // the user is told of either.
        const std::vector<std::wstring> differences = goDifferences(moHost->moInstance, launched);
        for (const std::wstring& name : differences)
            EXPECT_THAT(name, testing::StartsWith(L"__printer_"));
        EXPECT_FALSE(!differences.empty() && moOpeningMessages.empty()) << "a setting was replaced without a word";
    }

    /// A refusal tells the user why.
    void mvExpectRefusalExplained(bool okHadFaults)
    {
        if (mbSetupRefused)
        {
            EXPECT_THAT(moMessages, testing::Not(IsEmpty())) << "refused without a word";
        }
        mvExpectToldOnce(okHadFaults);
    }

    /// One failing call is told once: a refusal does not tell again what the user has just read. When every call fails
    /// from there on, each format whose options then fail tells it too, and the refusal that follows does not.
    void mvExpectToldOnce(bool okHadFaults)
    {
        if (okHadFaults && GetParam().first == TaskKind::Convert && GetParam().second.mlFault == kAllCallsFailFromThere)
            EXPECT_LE(moMessages.size(), kFormatsWithOptions);
        else
            EXPECT_EQ(std::set<std::wstring>(moMessages.begin(), moMessages.end()).size(), moMessages.size());
    }

    void mvExpectTaskUnchanged()
    {
        EXPECT_THAT(goDifferences(moHost->moConfiguration, moStored), IsEmpty());
        EXPECT_EQ(moHost->moConfiguration.moMenuCommands, moStored.moMenuCommands);
    }

    bool mbWriteFailed = false; ///< in the current turn
};

/// Making pages takes long, so these loops are shared out.
class FaultyOpening : public FaultyDialogs
{
};

class FaultyLaunchButton : public FaultyDialogs
{
};

auto goShareOut(std::initializer_list<std::pair<TaskKind, long>> sharesOfKinds)
{
    std::vector<Share> shares;
    for (const auto& [kind, count] : sharesOfKinds)
        for (const FaultPlan& plan : goShareOutFaults(count))
            shares.emplace_back(kind, plan);
    return testing::ValuesIn(shares);
}

std::string goNameShare(const testing::TestParamInfo<Share>& share)
{
    return goNameKind(share.param.first) + goNameFaultPlan({share.param.second, share.index});
}
} // namespace

// The host's own pages may keep its dialog open even when the command has failed.
TEST_P(FaultyOpening, OfASetupLosesNoSettingWhenOkIsPressedAfterwards)
{
    mvTakeTurns([&] { return mbOpenSetup(); },
                [&](bool) {
                    mbConfirmSetup();
                    mvExpectRefusalExplained(false);
                    mvExpectTaskUnchanged();
                    mvRenewAddIn();
                });
}

TEST_P(FaultyOpening, OfALaunchGoesOnOnlyWithEverySettingAndFileRecorded)
{
    const Task launched = moLaunchWithoutFault();
    mvTakeTurns([&] { return mbOpenLaunch(); },
                [&](bool accepted) {
                    if (accepted && mbConfirmLaunch())
                        mvExpectLaunchedLike(launched);
                    mvRenewAddIn();
                });
}

TEST_P(FaultyDialogs, TheSetupsOkLosesNoSetting)
{
    ASSERT_TRUE(mbOpenSetup());
    mvTakeTurns([&] { return mbConfirmSetup(); },
                [&](bool accepted) {
                    // Only a format's options that could not be written let the rest be saved, and they are told.
                    EXPECT_FALSE(accepted && mbWriteFailed && moMessages.empty());
                    mvExpectRefusalExplained(true);
                    mvExpectTaskUnchanged();
                });
}

TEST_P(FaultyLaunchButton, LosesNoSetting)
{
    const Task launched = moLaunchWithoutFault();
    mvTakeTurns([&] { return mbConfirmLaunch(); },
                [&](bool accepted) {
                    EXPECT_FALSE(accepted && mbWriteFailed && moMessages.empty());
                    EXPECT_FALSE(!accepted && moMessages.empty()) << "refused without a word";
                    mvExpectToldOnce(true);
                    mvExpectLaunchedLike(launched);
                });
}

TEST_P(FaultyDialogs, TheDetailsComeWithAPageOrFail)
{
    const Task launched = moLaunchWithoutFault();
    mvTakeTurns([&] { return mbOpenDetails(); },
                [&](bool) {
                    mvRenewAddIn();
                    moHost->moInstance = launched;
                });
}

INSTANTIATE_TEST_SUITE_P(, FaultyOpening,
                         goShareOut({{TaskKind::Convert, 5}, {TaskKind::Print, 3}, {TaskKind::Script, 1}}),
                         goNameShare);
INSTANTIATE_TEST_SUITE_P(, FaultyDialogs,
                         goShareOut({{TaskKind::Convert, 1}, {TaskKind::Print, 1}, {TaskKind::Script, 1}}),
                         goNameShare);
INSTANTIATE_TEST_SUITE_P(, FaultyLaunchButton, goShareOut({{TaskKind::Convert, 1}}), goNameShare);
