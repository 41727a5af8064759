#include "tests/support/UnixFiles.h"

#include "platform/win/Files.h"
#include "platform/win/Handles.h"
#include "platform/win/Module.h"
#include "platform/win/Text.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{
constexpr int kWaitRounds = 1000;
constexpr DWORD kWaitRoundMilliseconds = 10;
} // namespace

std::wstring goUnixPath(const std::wstring& path)
{
    using UnixName = char*(CDECL*)(const wchar_t*);
    const auto unixName = reinterpret_cast<UnixName>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32"), "wine_get_unix_file_name")));
    char* name = unixName ? unixName(path.c_str()) : nullptr;
    if (!name)
        return {};
    const std::wstring unixPath = goFromBytes(name, CP_UTF8);
    HeapFree(GetProcessHeap(), 0, name);
    return unixPath;
}

// Wine gives no handle to wait on for a Unix program: the shell puts its status in place when it is done.
void gvRunUnix(const std::wstring& command)
{
    const std::wstring done =
        goJoinPath(goParentFolder(goModulePath(nullptr)), goFormat(L"unix-%lu.done", GetCurrentProcessId()));
    const std::wstring unixDone = goUnixPath(done);
    DeleteFileW(done.c_str());
    std::wstring commandLine = LR"(Z:\bin\sh -c ")" + command + L"; echo $? >'" + unixDone + L".new' && mv '" +
                               unixDone + L".new' '" + unixDone + L"'\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION started{};
    ASSERT_TRUE(
        CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started))
        << commandLine;
    const UniqueHandle process(started.hProcess);
    const UniqueHandle thread(started.hThread);
    std::optional<std::string> status;
    for (int round = 0; round < kWaitRounds && !(status = goReadFile(done)); ++round)
        Sleep(kWaitRoundMilliseconds);
    DeleteFileW(done.c_str());
    ASSERT_EQ(status, "0\n") << commandLine;
}

SymbolicLinks::SymbolicLinks(const std::wstring& folder,
                             const std::vector<std::pair<std::wstring, std::wstring>>& namesAndTargets)
{
    for (const auto& [name, target] : namesAndTargets)
    {
        moPaths.push_back(goJoinPath(folder, name));
        gvRunUnix(L"ln -s '" + goUnixPath(target) + L"' '" + goUnixPath(moPaths.back()) + L"'");
    }
}

SymbolicLinks::~SymbolicLinks()
{
    for (const std::wstring& path : moPaths)
        gvRunUnix(L"rm -f '" + goUnixPath(path) + L"'");
}
