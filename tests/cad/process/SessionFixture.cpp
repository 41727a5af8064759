#include "tests/cad/process/SessionFixture.h"

#include "core/util/SettingsLight.h"
#include "platform/win/Files.h"

SessionFixture::SessionFixture()
{
    gvEnterInstallFolders();
    mvBeginRun(kScriptTask);
}

SessionFixture::~SessionFixture()
{
    moSession.mlStop();
    EXPECT_THAT(moCad.moRunning(), testing::IsEmpty());
    EXPECT_EQ(ModuleLock::mzlCount(), mlObjectsBefore);
}

void SessionFixture::mvBeginRun(e_taskKind kind)
{
    glCheck(moVaultLayer.mlInit(moVaultObject, kind, false, &moBuilder));
    moVaultLayer.mvSetCurrentSource(&moSource);
    moBuilder.mvPrepareRun(moVaultObject, moTaskInstance, L"");
    moSession.mvReadSheetConfSettings(moVaultLayer, kind, moTaskInstance, kCadReleaseYear);
}

HRESULT SessionFixture::mlRun(const std::wstring& statements)
{
    return glGuard([&] { moSession.mvRunMacro(goMakeMacro(statements)); });
}

void SessionFixture::mvTraceToFile()
{
    gvSetRegistryText(HKEY_LOCAL_MACHINE, kAddInKey, L"VXManagerTrace", moFolder.moPath(L"trace.txt"));
}

std::wstring SessionFixture::moTrace() const
{
    const std::string bytes = goReadFile(moFolder.moPath(L"trace.txt")).value_or("");
    return {reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / sizeof(wchar_t)};
}

std::vector<std::wstring> SessionFixture::moJournal(std::wstring_view event, const std::wstring& field) const
{
    std::vector<std::wstring> values;
    for (const Record& entry : moCad.moJournal(event))
        values.push_back(entry.at(field));
    return values;
}

ProcessRescue::ProcessRescue(DWORD processId, DWORD milliseconds)
    : moProcess(OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, processId))
{
    moThread = std::thread([this, milliseconds] {
        if (WaitForSingleObject(moDismissed.get(), milliseconds) == WAIT_TIMEOUT)
        {
            mbNeeded = true;
            TerminateProcess(moProcess.get(), 1);
        }
    });
}

ProcessRescue::~ProcessRescue()
{
    SetEvent(moDismissed.get());
    moThread.join();
}

void ProcessRescue::mvEnd()
{
    constexpr DWORD kPatience = 60'000;
    TerminateProcess(moProcess.get(), 1);
    WaitForSingleObject(moProcess.get(), kPatience);
}
