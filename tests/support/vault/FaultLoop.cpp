#include "tests/support/vault/FaultLoop.h"

#include "platform/win/ScopeGuard.h"

std::vector<FaultPlan> goShareOutFaults(long sharesOfEach)
{
    std::vector<FaultPlan> plans;
    for (const e_fault fault : {kOneCallFails, kAllCallsFailFromThere})
        for (long first = 1; first <= sharesOfEach; ++first)
            plans.push_back({fault, first, sharesOfEach});
    return plans;
}

std::string goNameFaultPlan(const testing::TestParamInfo<FaultPlan>& plan)
{
    return (plan.param.mlFault == kOneCallFails ? "OneCall" : "AllCallsFromThere") +
           std::to_string(plan.param.mlFirstCall);
}

void FaultTurn::mvInflictOn(const std::function<void()>& action)
{
    moCalls.mvReset();
    const ScopeGuard lift([this] { moCalls.mvReset(); });
    moCalls.mvBefore(standin::kAnyCall, [this](const standin::Call& call) {
        if (moCalls.mlCount() == mlNth)
            moFailed = call;
    });
    if (mlFault == kOneCallFails)
        moCalls.mvFailNth(standin::kAnyCall, mlNth);
    else
        moCalls.mvFailFromNth(standin::kAnyCall, mlNth);

    action();
    moTrace.emplace(__FILE__, __LINE__, testing::Message() << moFailed.moName << ' ' << moFailed.moSubject);
}

void gvRunFaultLoop(standin::CallGate& calls, const FaultPlan& plan, const std::function<void(FaultTurn&)>& takeTurn)
{
    for (long nth = plan.mlFirstCall; !testing::Test::HasFailure(); nth += plan.mlStep)
    {
        SCOPED_TRACE("with the fault at call " + std::to_string(nth));
        FaultTurn turn(calls, plan.mlFault, nth);
        takeTurn(turn);
        if (turn.moFailedCall().empty())
        {
            EXPECT_GT(nth, plan.mlFirstCall) << "no call was made to fail";
            return;
        }
    }
}
