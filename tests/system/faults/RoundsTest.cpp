// A host that lives long, and sends its add-in one task after another.

#include "tests/support/cad/CadStandIn.h"
#include "tests/support/cad/HandleKinds.h"
#include "tests/support/session/Macros.h"
#include "tests/system/faults/UnseenHost.h"

#include <list>
#include <map>

using namespace standin;

namespace
{
bool gbIsOurWindow(HWND window)
{
    DWORD process = 0;
    return GetWindowThreadProcessId(window, &process) != 0 && process == GetCurrentProcessId();
}

/// Wine answers 0 when it is asked for these counts, so the values that a handle can have are tried one by one.
std::map<std::wstring, int> goCountResources()
{
    constexpr UINT_PTR kLimit = 0x2000;
    std::map<std::wstring, int> counts;
    for (UINT_PTR value = 1; value < kLimit; ++value)
    {
        counts[L"Drawing object"] += GetObjectType(reinterpret_cast<HGDIOBJ>(value)) != 0;
        if (value % 2 == 0)
        {
            counts[L"Window"] += gbIsOurWindow(reinterpret_cast<HWND>(value));
            counts[L"Menu"] += IsMenu(reinterpret_cast<HMENU>(value));
            counts[L"Icon"] += UniqueIcon(CopyIcon(reinterpret_cast<HICON>(value))) != nullptr;
        }
        if (value % 4 == 0)
            ++counts[goKindOfHandle(reinterpret_cast<HANDLE>(value))];
    }

    counts.erase(L"");
    return counts;
}

class Rounds : private PrivateDesktop, public VaultFixture
{
protected:
    void mvTakeRound(Host& host)
    {
        Window dialog;
        dialog.mvCreateWindow(WC_DIALOG, WS_POPUP, {}, nullptr);
        EXPECT_TRUE(gbIsAccepted(host.moOpenSetup(dialog.mhHandle())));
        EXPECT_TRUE(gbIsAccepted(host.moPressSetupButton(kOkButton)));
        Selection selection = moSelect({L"Bracket.vxtprt"});
        EXPECT_TRUE(host.mbLaunch(selection));
        host.moRun(selection);
        EXPECT_EQ(host.moInstance.mlStatus, ZvrStatus_Done);
        EXPECT_TRUE(gbIsAccepted(host.moOpenDetails(dialog.mhHandle())));
    }
};
} // namespace

TEST_F(Rounds, LeaveTheHostsHandlesAndWindowsLevel)
{
    constexpr int kRoundsOfEachKind = 7;
    const CadStandIn cad;
    moStore(L"Bracket.vxtprt", "Vextor part\n");
    const ComPtr<IZvrAddIn5> addIn = goCreateRegisteredAddIn();
    std::list<Host> tasks;
    for (const TaskKind kind : kTaskKinds)
        tasks.emplace_back(moVault, addIn, kind).mvSetUp();
    tasks.back().moConfiguration.mvSet(L"__script", goMakePdfScript());

    // What is made once and then kept, by Windows or by the add-in, is there after the first round of each kind.
    std::map<std::wstring, int> level;
    int startsBeforeLevel = 0;
    for (int round = 0; round < kRoundsOfEachKind && !HasFailure(); ++round)
    {
        for (Host& task : tasks)
            mvTakeRound(task);
        if (round == 0)
        {
            level = goCountResources();
            startsBeforeLevel = static_cast<int>(cad.moJournal(L"start").size());
        }
    }
    // A cache may still gain an entry or two; a leak would grow with every round of its kind.
    std::map<std::wstring, int> last = goCountResources();
    for (const auto& [kind, count] : last)
        EXPECT_TRUE(kind == kAbandonedPipe || kind == L"Event" || count <= level[kind] + 2)
            << kind << ": " << level[kind] << " after the first round, " << count << " at the end";

    // Wine never closes the connections that COM opened to a server that has ended: the client's end of each one's
    // pipe stays, with its event, and two events more for each start of the CAD application. A bare client that makes
    // the same calls to the application and holds nothing keeps just as many (scripts/bench compares the two).
    const int starts = static_cast<int>(cad.moJournal(L"start").size()) - startsBeforeLevel;
    const int abandoned = last[kAbandonedPipe] - level[kAbandonedPipe];
    EXPECT_LE(last[L"Event"], level[L"Event"] + abandoned + 2 * starts + 2)
        << abandoned << " pipes abandoned in " << starts << " starts";
    EXPECT_GT(level[L"Icon"] * level[L"Drawing object"] * level[L"Key"] * level[L"Pipe"], 0)
        << "the counting sees nothing";
}
