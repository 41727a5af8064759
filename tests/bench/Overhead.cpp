// The add-in and the bare driver each have a CAD application, and take turns file by file, so that a busy moment of the
// machine falls on both sides. The driver has its turn while the add-in reports its progress.

#include "core/util/SettingsLight.h"
#include "platform/com/ComError.h"
#include "platform/com/Variant.h"
#include "platform/win/Files.h"
#include "platform/win/Text.h"
#include "standin/machine/RegistryValues.h"
#include "tests/bench/Figures.h"
#include "tests/bench/Timing.h"
#include "tests/bench/Workload.h"
#include "tests/support/cad/CadStandIn.h"

#include <algorithm>
#include <cstdio>

namespace
{
/// Few enough that the application is not restarted for its age.
constexpr long kParts = 40;

struct Timings
{
    std::vector<Milliseconds> moBareTurns;
    std::vector<Milliseconds> moAddInTurns; ///< without the last, which ends in the application's stop
    Milliseconds moBeforeStart{};
    Milliseconds moAfterStop{};
};

/// Has a first run write each part's macro to a file of its own, and takes that run's outputs away again.
std::vector<std::wstring> goPrepareMacros(Workload& workload, const TempFolder& folder)
{
    constexpr wchar_t kCopySetting[] = L"ScriptCopyPath";
    const ScopeGuard stopCopying([&] { RegDeleteKeyValueW(HKEY_CURRENT_USER, kAddInKey, kCopySetting); });
    std::vector<std::wstring> macros;
    ConvertRun(workload).mvRun([&](long partsDone) {
        macros.push_back(folder.moPath(goFormat(L"%ld.vxb", partsDone)));
        gvSetRegistryText(HKEY_CURRENT_USER, kAddInKey, kCopySetting, macros.back());
    });

    for (long number = 0; number < kParts; ++number)
        workload.moVault.mvRemoveFile(workload.moVault.moGetFile(workload.moOutputPath(number)), true);
    return macros;
}

/// The output is taken away again, for the add-in to make.
Milliseconds goTimeBareMacro(IVexdesk* application, const std::wstring& macro, const std::wstring& output)
{
    long error = 0;
    VARIANT_BOOL done = VARIANT_FALSE;
    const Milliseconds time = goTime([&] {
        glCheck(application->RunMacroWithError(Bstr(macro), Bstr(L"VXMacro1"), Bstr(L"main"), vxRunMacro_Default,
                                               &error, &done));
    });
    glCheck(done && gbFileExists(output) && gbDeleteFile(output) ? S_OK : E_FAIL);
    return time;
}

/// The application is started between the run's last call to the vault and its second look at the task's status.
void gvNoteMomentOfStart(standin::CallGate& calls, Clock::time_point& moment)
{
    calls.mvBefore(standin::kAnyCall, [&moment, looks = 0](const standin::Call& call) mutable {
        looks += call.moName == "IZvrTaskInstance::mlGetStatus";
        if (looks < 2)
            moment = Clock::now();
    });
}

Timings goTakeTurns(Workload& workload, IVexdesk* bareApplication, const std::vector<std::wstring>& macros)
{
    Timings timings;
    ConvertRun run(workload);
    Clock::time_point applicationStart;
    gvNoteMomentOfStart(workload.moVault.moCalls, applicationStart);
    const ScopeGuard stopNoting([&] { workload.moVault.moCalls.mvReset(); });

    const Clock::time_point runStart = Clock::now();
    Clock::time_point turnStart;
    run.mvRun([&](long partsDone) {
        if (partsDone > 0 && partsDone < kParts)
            timings.moAddInTurns.push_back(Clock::now() - turnStart);
        if (partsDone < kParts)
            timings.moBareTurns.push_back(
                goTimeBareMacro(bareApplication, macros[partsDone], workload.moOutputPath(partsDone)));
        turnStart = Clock::now();
    });
    timings.moAfterStop = Clock::now() - turnStart;
    timings.moBeforeStart = applicationStart - runStart;
    return timings;
}

/// Describes the turns and gives their median.
Milliseconds goSummarize(const char* side, std::vector<Milliseconds> turns)
{
    std::ranges::sort(turns);
    const Milliseconds median = turns[turns.size() / 2];
    std::fprintf(stderr, "  %s: median %.1f ms, from %.1f to %.1f\n", side, median.count(), turns.front().count(),
                 turns.back().count());
    return median;
}
} // namespace

double gdMeasureOverhead()
{
    Workload workload(kParts);
    const TempFolder macroFolder;
    const std::vector<std::wstring> macros = goPrepareMacros(workload, macroFolder);

    const CadStandIn cad(L"save delay 500");
    const Timings timings = goTakeTurns(workload, cad.moStart(), macros);
    workload.mvCheckOutputs(kParts);

    std::fprintf(stderr, "The time for each of %ld files, whose saves take 500 ms:\n", kParts);
    const Milliseconds bare = goSummarize("bare driver", timings.moBareTurns);
    const Milliseconds turn = goSummarize("add-in", timings.moAddInTurns);
    const Milliseconds share = (timings.moBeforeStart + timings.moAfterStop) / kParts;
    std::fprintf(stderr, "  add-in, besides: %.1f ms as the file's share of fetching and checking in\n", share.count());
    return (turn + share) / bare;
}
