// The threads that call into CAD processes that the session cannot end.

#include "cad/CallThread.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
struct Apartment
{
    APTTYPE mlType = APTTYPE_CURRENT;
    DWORD mlThread = 0;
};

Apartment goAskApartment(CallThread& calls)
{
    return calls
        .moCall<Apartment>(goSystemWaiter(),
                           [](auto&) {
                               Apartment asked;
                               APTTYPEQUALIFIER qualifier{};
                               if (FAILED(CoGetApartmentType(&asked.mlType, &qualifier)))
                                   asked.mlType = APTTYPE_CURRENT;
                               asked.mlThread = GetCurrentThreadId();
                               return asked;
                           })
        .value_or(Apartment{});
}
} // namespace

// Two threads of one apartment share its proxies for a process, and their releases race when that process dies. A
// single-threaded apartment is its thread's alone; it must still answer the messages that are sent to it while it
// waits for work, or it holds up whoever sends them.
TEST(CallThreadTest, EachThreadHasAnApartmentOfItsOwnAndAnswersMessagesWhileItWaits)
{
    CallThread first;
    CallThread second;
    std::set<DWORD> threads = {GetCurrentThreadId()};
    for (CallThread* calls : {&first, &second})
    {
        const Apartment apartment = goAskApartment(*calls);
        EXPECT_EQ(apartment.mlType, APTTYPE_STA);
        threads.insert(apartment.mlThread);
    }
    EXPECT_EQ(threads.size(), 3u);

    const HWND window = first
                            .moCall<HWND>(goSystemWaiter(),
                                          [](auto&) {
                                              return CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE,
                                                                     nullptr, nullptr, nullptr);
                                          })
                            .value_or(nullptr);
    ASSERT_TRUE(window);
    DWORD_PTR answer = 0;
    EXPECT_NE(SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &answer), 0);
    EXPECT_TRUE(first.moCall<bool>(goSystemWaiter(), [window](auto&) { return DestroyWindow(window) != FALSE; })
                    .value_or(false));
    EXPECT_FALSE(first.mbIsGivenUp());
}
