/*
 * Checks how often a program start is tried again after CreateProcessW fails. A detour puts a
 * replacement in the way that fails a set number of starts with a set error, then passes the rest
 * to the system. The replacement and the test share three globals, which have to be set anew
 * before each case.
 */
#include "standin/machine/Programs.h"
#include "platform/com/ComError.h"
#include "tests/support/Folders.h"
#include "tests/support/ImportDetour.h"

#include <gmock/gmock.h>

namespace
{
/// So many of the next starts fail with that error, before the system's own is asked; and how many were asked for.
int zlFailuresLeft = 0;
DWORD zlFailure = ERROR_SUCCESS;
int zlStarts = 0;

BOOL WINAPI gbStartAfterFailures(const wchar_t* program, wchar_t* commandLine, SECURITY_ATTRIBUTES* processAttributes,
                                 SECURITY_ATTRIBUTES* threadAttributes, BOOL inherit, DWORD flags, void* environment,
                                 const wchar_t* folder, STARTUPINFOW* startup, PROCESS_INFORMATION* started)
{
    // The address is looked up in kernel32 itself, because a call by name could land in this
    // function again while the detour stands.
    static const auto real = reinterpret_cast<decltype(&CreateProcessW)>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "CreateProcessW")));
    ++zlStarts;
    // The counter goes on below zero once the failures are used up, which still lets the later
    // starts through.
    if (zlFailuresLeft-- > 0)
    {
        SetLastError(zlFailure);
        return FALSE;
    }
    return real(program, commandLine, processAttributes, threadAttributes, inherit, flags, environment, folder, startup,
                started);
}

// Two failures with ERROR_INTERNAL_ERROR take three starts and succeed. Three failures also take
// three starts, then the error is returned, so three is the limit. Other errors end after the
// first start.
struct StartCase
{
    int mlFailures;
    DWORD mlFailure;
    int mlStarts;
    HRESULT mlResult;
};
} // namespace

TEST(Programs, AStartThatWineFailedBeforeTheProgramRanIsMadeAgainAndNoOtherFailedStartIs)
{
    const StartCase cases[] = {
        {0, ERROR_INTERNAL_ERROR, 1, S_OK},
        {1, ERROR_INTERNAL_ERROR, 2, S_OK},
        {2, ERROR_INTERNAL_ERROR, 3, S_OK},
        {3, ERROR_INTERNAL_ERROR, 3, HRESULT_FROM_WIN32(ERROR_INTERNAL_ERROR)},
        {1, ERROR_FILE_NOT_FOUND, 1, HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND)},
        {1, ERROR_ACCESS_DENIED, 1, HRESULT_FROM_WIN32(ERROR_ACCESS_DENIED)},
    };
    const ImportDetour failing("kernel32.dll", "CreateProcessW", reinterpret_cast<const void*>(&gbStartAfterFailures));
    for (const StartCase& each : cases)
    {
        SCOPED_TRACE(testing::Message() << each.mlFailures << " failures with " << each.mlFailure);
        zlFailuresLeft = each.mlFailures;
        zlFailure = each.mlFailure;
        zlStarts = 0;
        UniqueHandle process;
        // Without arguments, the starter ends at once.
        EXPECT_EQ(glGuard([&] { process = goStartProgram(goBuiltPath(LR"(programs\launcher\ULVSTART.exe)"), L""); }),
                  each.mlResult);
        EXPECT_EQ(zlStarts, each.mlStarts);
        // A start that throws never reaches the assignment, so the handle stays null.
        EXPECT_EQ(process != nullptr, SUCCEEDED(each.mlResult));
        if (process)
        {
            // The program gets up to 60 seconds to end, so that it does not run on into the next
            // case.
            EXPECT_EQ(WaitForSingleObject(process.get(), 60'000), WAIT_OBJECT_0);
        }
    }
}
