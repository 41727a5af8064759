/*
 * Checks that waiting on an event gives up in time and, in a single-threaded apartment, still
 * serves calls from other threads. Otherwise a thread waiting for its own caller would never wake.
 */
#include "platform/win/Waiter.h"

#include "platform/com/ComObject.h"
#include "platform/win/Handles.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{
class Callee final : public ComObject<IPersist>
{
public:
    STDMETHODIMP GetClassID(CLSID*) override { return S_OK; }
};
} // namespace

TEST(SystemWaiter, ASingleThreadedApartmentServesWhomItWaitsFor)
{
    const UniqueHandle answered(CreateEventW(nullptr, FALSE, FALSE, nullptr));
    EXPECT_FALSE(goSystemWaiter().mbWaitFor(answered.get(), 1));

    IStream* stream = nullptr;
    // Marshalling gives the other thread a proxy, whose calls are carried out on this thread.
    ASSERT_EQ(CoMarshalInterThreadInterfaceInStream(IID_IPersist, goCreateObject<Callee>().get(), &stream), S_OK);
    const std::jthread caller([&] {
        CoInitializeEx(nullptr, COINIT_MULTITHREADED);
        ComPtr<IPersist> callee;
        CLSID classId{};
        EXPECT_EQ(CoGetInterfaceAndReleaseStream(stream, IID_PPV_ARGS(&callee)), S_OK);
        EXPECT_EQ(callee->GetClassID(&classId), S_OK);
        // The proxy has to be released before COM is shut down on this thread.
        callee = nullptr;
        CoUninitialize();
        // Set only after the call has been answered, so a successful wait proves that it was
        // served.
        SetEvent(answered.get());
    });
    EXPECT_TRUE(goSystemWaiter().mbWaitFor(answered.get(), 30'000));
}
