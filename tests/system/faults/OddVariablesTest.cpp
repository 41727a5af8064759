// The dialogs of tasks whose variables hold what no page would have written.

#include "tests/support/vault/OddValues.h"
#include "tests/system/faults/UnseenHost.h"

using namespace standin;

namespace
{
using Case = std::tuple<TaskKind, e_oddValue>;

_variant_t goMakeOdd(const std::wstring& name, e_oddValue kind)
{
    // Wine's edit control takes minutes to wrap the full length into the narrow fields of these texts.
    constexpr size_t kWrappedLength = 1000;
    if (kind == kVeryLongValue && (name.starts_with(L"__printer_header") || name.starts_with(L"__printer_footer")))
        return goTextVariant(std::wstring(kWrappedLength, L'x'));
    return goMakeOddValue(kind);
}

class OddDialogs : public UnseenHost, public testing::WithParamInterface<Case>
{
protected:
    OddDialogs() : UnseenHost(std::get<TaskKind>(GetParam())) {}

    /// Makes the task's variables odd. As the first one may end the command, it is sent again with those that it
    /// has read put right, until it reads no odd one and has to be accepted. `afterwards` follows each time.
    void mvOfferEachVariable(
        Task& task, const std::function<bool()>& command, const std::function<void()>& afterwards = [] {})
    {
        const NameMap<_variant_t> sound = task.moVariables;
        NameMap<_variant_t> odd = sound;
        if (std::get<e_oddValue>(GetParam()) == kVeryLongValue)
            std::erase_if(odd, [](const auto& variable) { return variable.second.vt != VT_BSTR; });
        const size_t offered = odd.size();
        for (auto& [name, value] : odd)
            value = goMakeOdd(name, std::get<e_oddValue>(GetParam()));

        bool accepted = false;
        for (size_t before = 0; before != odd.size();)
        {
            before = odd.size();
            task.moVariables = odd;
            task.moVariables.insert(sound.begin(), sound.end());
            moVault.moCalls.mvBefore(kAnyCall, [&](const Call& call) {
                if (call.moName.ends_with("::mlGetVariable"))
                    odd.erase(call.moSubject);
            });
            accepted = command();
            moVault.moCalls.mvReset();
            afterwards();
        }
        task.moVariables = sound;
        EXPECT_TRUE(accepted);
        mlOddReads += offered - odd.size();
    }

    size_t mlOddReads = 0;
};

std::string goNameCase(const testing::TestParamInfo<Case>& info)
{
    return goNameKind(std::get<TaskKind>(info.param)) + goNameOddValue({std::get<e_oddValue>(info.param), info.index});
}
} // namespace

TEST_P(OddDialogs, NoPageCrashes)
{
    Task& configuration = moHost->moConfiguration;
    mvOfferEachVariable(
        configuration, [&] { return mbOpenSetup(true); }, [&] { mbConfirmSetup(); });
    mvOfferEachVariable(
        configuration, [&] { return mbOpenLaunch(); }, [&] { mbConfirmLaunch(); });
    mvOfferEachVariable(moHost->moInstance, [&] { return mbOpenDetails(); });

    // Only the "OK" of a convert task reads variables: the options of the formats.
    if (GetParam() == Case(TaskKind::Convert, kArrayValue))
        mvOfferEachVariable(configuration, [&] { return mbConfirmSetup(); });
    EXPECT_GT(mlOddReads, 0U);
}

// Every variable is given an array, and every text a very long one.
INSTANTIATE_TEST_SUITE_P(, OddDialogs,
                         testing::Combine(testing::ValuesIn(kTaskKinds), testing::Values(kArrayValue, kVeryLongValue)),
                         goNameCase);
