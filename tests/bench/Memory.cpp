#include "platform/com/ComError.h"
#include "tests/bench/Figures.h"
#include "tests/bench/Workload.h"
#include "tests/support/cad/CadStandIn.h"

#include <psapi.h>

#include <cstdio>

namespace
{
constexpr long kFewFiles = 50;
constexpr long kManyFiles = 500;

struct Footprint
{
    size_t mlWorkingSet = 0;
    long mlHandles = 0;
};

/// Wine does not tell the number, so each value that a handle can have is tried. It also keeps a client's pipes to a
/// server that has ended, so the number rises a little with each restart of the application.
long glCountHandles()
{
    constexpr ULONG kStep = 4;
    constexpr ULONG kHighest = 0x8000;
    long count = 0;
    for (ULONG value = kStep; value <= kHighest; value += kStep)
        if (DWORD flags = 0; GetHandleInformation(ULongToHandle(value), &flags))
            ++count;
    return count;
}

Footprint goGetFootprint()
{
    PROCESS_MEMORY_COUNTERS counters = {};
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
        gvThrowComError(glLastError());
    return {counters.WorkingSetSize, glCountHandles()};
}
} // namespace

double gdMeasureMemory()
{
    // One more, so that the application still runs at the second reading, as it does at the first.
    constexpr long kParts = kManyFiles + 1;
    Workload workload(kParts);
    const CadStandIn cad;

    std::map<long, Footprint> footprints;
    ConvertRun(workload).mvRun([&](long partsDone) {
        if (partsDone == kFewFiles || partsDone == kManyFiles)
            footprints[partsDone] = goGetFootprint();
    });
    workload.mvCheckOutputs(kParts);

    std::fprintf(stderr, "The host during one run, in which the CAD application was started %zu times:\n",
                 cad.moJournal(L"start").size());
    for (const auto& [files, footprint] : footprints)
        std::fprintf(stderr, "  after %3ld files: working set %zu KiB, %ld handles\n", files,
                     footprint.mlWorkingSet / 1024, footprint.mlHandles);
    return static_cast<double>(footprints.at(kManyFiles).mlWorkingSet) / footprints.at(kFewFiles).mlWorkingSet;
}
