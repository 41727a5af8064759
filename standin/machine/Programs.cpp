#include "standin/machine/Programs.h"

#include "platform/com/ComError.h"

namespace
{
/// Now and then Wine fails to start a process before any of its code runs, and the start fails with this alone. Such a
/// start is made again, as often as a test program's own; every other failure is the program's.
constexpr DWORD kStartFailedBeforeRunning = ERROR_INTERNAL_ERROR;
constexpr int kStarts = 3;
} // namespace

UniqueHandle goStartProgram(const std::wstring& path, const std::wstring& arguments)
{
    std::wstring commandLine = L"\"" + path + L"\" " + arguments;
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION started = {};
    for (int start = 1;
         !CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started);
         ++start)
        if (GetLastError() != kStartFailedBeforeRunning || start == kStarts)
            gvThrowComError(glLastError());
    const UniqueHandle thread(started.hThread);
    return UniqueHandle(started.hProcess);
}

std::wstring goGetEnvironment(const wchar_t* name)
{
    std::wstring value(GetEnvironmentVariableW(name, nullptr, 0), L'\0');
    value.resize(GetEnvironmentVariableW(name, value.data(), value.size()));
    return value;
}

std::wstring goGetCreationTime(HANDLE process)
{
    FILETIME created{};
    FILETIME other{};
    GetProcessTimes(process, &created, &other, &other, &other);
    return std::to_wstring(created.dwHighDateTime) + L'.' + std::to_wstring(created.dwLowDateTime);
}
