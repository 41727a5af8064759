#pragma once

// Makes each call that something sends to the vault fail in its turn.

#include "standin/vault/CallGate.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

enum e_fault
{
    kOneCallFails,
    kAllCallsFailFromThere
};

/// The calls that a loop takes. With a step above 1 it is one share of a loop that is too long for one test.
struct FaultPlan
{
    e_fault mlFault = kOneCallFails;
    long mlFirstCall = 1;
    long mlStep = 1;
};

/// The plans that between them take every call with either fault: the values for a parameterised test.
std::vector<FaultPlan> goShareOutFaults(long sharesOfEach);
std::string goNameFaultPlan(const testing::TestParamInfo<FaultPlan>& plan);

class FaultTurn
{
public:
    FaultTurn(standin::CallGate& calls, e_fault fault, long nth) : moCalls(calls), mlFault(fault), mlNth(nth) {}

    /// Runs the action with the fault in force; calls are counted from its start. The gate is left without rules.
    void mvInflictOn(const std::function<void()>& action);

    /// The first call that failed, by its name in the gate. Empty in the last turn, whose action ends before it.
    std::string_view moFailedCall() const { return moFailed.moName; }

private:
    standin::CallGate& moCalls;
    e_fault mlFault;
    long mlNth;
    standin::Call moFailed;
    std::optional<testing::ScopedTrace> moTrace;
};

/// Takes turns, each with the fault at a later call, until one no longer reaches it or the test has failed. A turn
/// prepares what it needs, calls mvInflictOn once, and checks what came of it.
void gvRunFaultLoop(standin::CallGate& calls, const FaultPlan& plan, const std::function<void(FaultTurn&)>& takeTurn);
