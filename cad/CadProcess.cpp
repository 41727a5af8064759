/*
 * Starts or adopts a process, keeps its id and handle as a pair, and measures, awaits or
 * terminates it through that handle. mbCreate and mbAdopt both store their result through mvHold,
 * which swaps the pair under the mutex that mlGetId and mvTerminate also take. Two free functions
 * list process ids and read a process's executable name.
 */
#include "cad/CadProcess.h"

#include "platform/com/ComError.h"

#include <psapi.h>

namespace
{
constexpr UINT kTerminatedExitCode = 255;
constexpr size_t kMostProcesses = 1024;
} // namespace

// Taken by value because CreateProcessW may write into the buffer it is given.
bool CadProcess::mbCreate(std::wstring commandLine)
{
    STARTUPINFOW startUp{};
    startUp.cb = sizeof(startUp);
    startUp.dwFlags = STARTF_USESHOWWINDOW;
    startUp.wShowWindow = SW_SHOWMINIMIZED;

    PROCESS_INFORMATION created{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startUp, &created))
        return false;
    const UniqueHandle thread(created.hThread);
    mvHold(created.dwProcessId, UniqueHandle(created.hProcess));
    return true;
}

bool CadProcess::mbAdopt(DWORD id)
{
    constexpr DWORD kAccess = PROCESS_TERMINATE | PROCESS_QUERY_INFORMATION | PROCESS_VM_READ | SYNCHRONIZE;
    UniqueHandle process(OpenProcess(kAccess, FALSE, id));
    if (!process)
        return false;
    mvHold(id, std::move(process));
    return true;
}

DWORD CadProcess::mlGetId() const
{
    const std::lock_guard lock(moMutex);
    return mlId;
}

std::optional<size_t> CadProcess::moGetWorkingSet() const
{
    PROCESS_MEMORY_COUNTERS counters{};
    if (!moHandle || !GetProcessMemoryInfo(moHandle.get(), &counters, sizeof(counters)))
        return std::nullopt;
    return counters.WorkingSetSize;
}

void CadProcess::mvTerminate() const
{
    // The lock keeps mvHold from closing the handle while it is being used here.
    const std::lock_guard lock(moMutex);
    if (moHandle)
        TerminateProcess(moHandle.get(), kTerminatedExitCode);
}

bool CadProcess::mbWaitForExit(Waiter& waiter, DWORD milliseconds) const
{
    // Without a process there is nothing to wait for, which counts as having exited.
    return !moHandle || waiter.mbWaitFor(moHandle.get(), milliseconds);
}

void CadProcess::mvHold(DWORD id, UniqueHandle handle)
{
    const std::lock_guard lock(moMutex);
    mlId = id;
    moHandle = std::move(handle);
}

std::vector<DWORD> goListProcesses()
{
    std::vector<DWORD> ids(kMostProcesses);
    DWORD size = 0;
    if (!EnumProcesses(ids.data(), static_cast<DWORD>(ids.size() * sizeof(DWORD)), &size))
        gvThrowComError(glLastError());
    // EnumProcesses reports bytes, not ids: 800 bytes are 200 ids. The list ends at
    // kMostProcesses.
    ids.resize(size / sizeof(DWORD));
    return ids;
}

std::wstring goGetProcessName(HANDLE process)
{
    // Stays empty if either call below fails, which callers see as an unreadable process.
    wchar_t name[MAX_PATH] = L"";
    HMODULE executable = nullptr;
    DWORD size = 0;
    if (EnumProcessModules(process, &executable, sizeof(executable), &size))
        GetModuleBaseNameW(process, executable, name, MAX_PATH);
    return name;
}
