#include "standin/machine/Programs.h"

#include "platform/com/ComError.h"

UniqueHandle goStartProgram(const std::wstring& path, const std::wstring& arguments)
{
    std::wstring commandLine = L"\"" + path + L"\" " + arguments;
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION started = {};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started))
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
