/*
 * Fires events at a DispatchSink as a COM source would and watches which of them reach the
 * handler. Invoke passes through the EventGate that the sink shares with its owner: while the gate
 * is open the handler runs, and closing it waits for a handler at work or gives up when time runs
 * out. The threaded tests use promises to put the handler and the closer into a fixed order, so
 * that they do not depend on chance.
 */
#include "platform/com/DispatchSink.h"

#include "platform/com/ComError.h"
#include "platform/com/Variant.h"

#include <gtest/gtest.h>

#include <future>
#include <vector>

namespace
{
class TestSink : public DispatchSink
{
public:
    using Handler = std::function<void(const VARIANT&)>;

    TestSink(std::shared_ptr<EventGate> gate, Handler handler)
        : DispatchSink(std::move(gate)), moHandler(std::move(handler))
    {
    }

    // Calls Invoke the way an event source does. DISPPARAMS lists its arguments from last to
    // first, so {2L, 1L} stands for a call with the arguments 1 and 2.
    HRESULT mlFire(std::vector<_variant_t> lastToFirst = {})
    {
        DISPPARAMS arguments{lastToFirst.data(), nullptr, static_cast<UINT>(lastToFirst.size()), 0};
        return Invoke(1, IID_NULL, 0, DISPATCH_METHOD, &arguments, nullptr, nullptr, nullptr);
    }

private:
    void mvOnEvent(DISPID, const VARIANT& argument) override { moHandler(argument); }

    Handler moHandler;
};
} // namespace

TEST(DispatchSink, HandsOnTheFirstArgumentAndKeepsErrorsFromTheSource)
{
    long received = 0;
    const auto sink = goCreateObject<TestSink>(std::make_shared<EventGate>(),
                                               [&](const VARIANT& argument) { received = glToLong(argument); });
    EXPECT_EQ(sink->mlFire({2L, 1L}), S_OK);
    // The text makes glToLong raise inside the handler. The source still gets S_OK, and received
    // keeps the 1 of the call before.
    EXPECT_EQ(sink->mlFire({goTextVariant(L"no number")}), S_OK);
    EXPECT_EQ(received, 1);
}

TEST(DispatchSink, ClosingTheGateWaitsForTheHandlerAtWorkAndShutsOutLaterEvents)
{
    const auto gate = std::make_shared<EventGate>();
    std::promise<void> entered;
    std::promise<void> mayLeave;
    int handled = 0;
    const auto sink = goCreateObject<TestSink>(gate, [&](const VARIANT&) {
        ++handled;
        entered.set_value();
        mayLeave.get_future().wait();
    });

    // The future has to be kept in a variable: the destructor of one from std::async waits for its
    // task, and this task cannot end before mayLeave is set.
    const auto firing = std::async(std::launch::async, [&] { sink->mlFire(); });
    entered.get_future().wait();
    const auto closing =
        std::async(std::launch::async, [&] { EXPECT_TRUE(gate->mbClose(goSystemWaiter(), INFINITE)); });
    // A timeout here means that mbClose is still waiting for the handler, which has not been let
    // go yet.
    EXPECT_EQ(closing.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    mayLeave.set_value();
    closing.wait();

    // The gate is closed by now, so the event is dropped and handled stays at 1.
    sink->mlFire();
    EXPECT_EQ(handled, 1);
}

// The handler is inside a call into a source that never answers, as far as the closer can tell.
TEST(DispatchSink, AClosingThatRunsOutGivesUpOnTheHandlerInsideWhichHoldsNothingFromThenOn)
{
    const auto gate = std::make_shared<EventGate>();
    std::promise<void> entered;
    std::promise<void> mayGoOn;
    std::vector<bool> holds;
    const auto sink = goCreateObject<TestSink>(gate, [&](const VARIANT&) {
        // A hold converts to true while the gate is open. The second attempt below comes after the
        // closer has given up and yields false.
        holds.push_back(static_cast<bool>(gate->moHold()));
        entered.set_value();
        mayGoOn.get_future().wait();
        holds.push_back(static_cast<bool>(gate->moHold()));
        EXPECT_EQ(glGuard([&] { static_cast<void>(gate->moHoldOrRaise()); }), E_ABORT);
    });

    const auto firing = std::async(std::launch::async, [&] { sink->mlFire(); });
    entered.get_future().wait();
    // The handler stays blocked until mayGoOn is set, so the 50 milliseconds must run out.
    EXPECT_FALSE(gate->mbClose(goSystemWaiter(), 50));
    mayGoOn.set_value();
    firing.wait();
    EXPECT_EQ(holds, (std::vector{true, false}));
    // Having given up once, the gate keeps reporting false, even though the handler has left and
    // the time is unlimited.
    EXPECT_FALSE(gate->mbClose(goSystemWaiter(), INFINITE));
}
