#pragma once

#include <chrono>

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

template <class Work>
Milliseconds goTime(Work&& work)
{
    const Clock::time_point start = Clock::now();
    work();
    return Clock::now() - start;
}
