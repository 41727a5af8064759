/*
 * Checks where the add-in loads two libraries from, and what a command returns when a library or
 * one of its functions is missing. The tests fill the temporary install folder or set the DLL
 * search path, send commands that name no task, and read the result or the folder of the loaded
 * module. Any result but the two loader errors counts as having reached the command's handler.
 */
#include "core/util/SettingsLight.h"
#include "platform/win/Files.h"
#include "platform/win/Module.h"
#include "tests/support/PrivateRegistry.h"
#include "tests/system/server/LoadedAddIn.h"

#include <gmock/gmock.h>

namespace
{
const HRESULT kNoLibrary = HRESULT_FROM_WIN32(ERROR_MOD_NOT_FOUND);
const HRESULT kNoEntryPoint = HRESULT_FROM_WIN32(ERROR_PROC_NOT_FOUND);
const auto kReachedItsHandler = testing::Not(testing::AnyOf(kNoLibrary, kNoEntryPoint));

// A task run needs only Tralix.dll, while these commands need Quillet.dll too.
constexpr long kCommandsWithPages[] = {ZvrCmd_TaskSetup, ZvrCmd_SetupButton, ZvrCmd_TaskDetails, ZvrCmd_TaskLaunch,
                                       ZvrCmd_LaunchButton};

/// A machine whose install folder is empty at first, and whose search path has neither library.
class InHouseLibraries : public LoadedAddIn
{
protected:
    // The DLL directory belongs to the whole process, so one set by an earlier test is cleared
    // first. The registry value then leads to the temporary folder.
    InHouseLibraries()
    {
        SetDllDirectoryW(nullptr);
        gvSetRegistryText(HKEY_LOCAL_MACHINE, kProductKey, L"Location", moInstallFolder.moPath());
    }

    // A file cannot be removed with its folder while it is loaded.
    ~InHouseLibraries() override
    {
        // The base class would release the add-in only after moInstallFolder is destroyed, so it
        // is released here, before the libraries it uses are freed.
        moAddIn = nullptr;
        for (const wchar_t* name : {L"Quillet.dll", L"Tralix.dll"})
            FreeLibrary(GetModuleHandleW(name));
    }

    static std::string mzoBuilt(const std::wstring& name)
    {
        return goReadFile(goBuiltPath(LR"(programs\vault\)" + name)).value();
    }

    static std::wstring mzoLoadedFrom(const wchar_t* name)
    {
        const HMODULE module = GetModuleHandleW(name);
        return module ? goParentFolder(goModulePath(module)) : L"nowhere";
    }

    void mvInstall(const std::wstring& name) const { moInstallFolder.moWrite(name, mzoBuilt(name)); }

    const PrivateRegistry moRegistry;
    const TempFolder moInstallFolder;
};
} // namespace

TEST_F(InHouseLibraries, ComeFromTheInstallFolderOnceACommandNeedsThem)
{
    // Copies lie in both places, so the folder reported below shows that the install folder is
    // preferred.
    mvInstall(L"Tralix.dll");
    mvInstall(L"Quillet.dll");
    SetDllDirectoryW(goBuiltPath(LR"(programs\vault)").c_str());
    EXPECT_EQ(mlSendWithoutTask(39), S_OK);
    EXPECT_EQ(mzoLoadedFrom(L"Tralix.dll"), L"nowhere");

    EXPECT_THAT(mlSendWithoutTask(ZvrCmd_TaskRun), kReachedItsHandler);
    EXPECT_EQ(mzoLoadedFrom(L"Tralix.dll"), moInstallFolder.moPath());
    EXPECT_EQ(mzoLoadedFrom(L"Quillet.dll"), L"nowhere");

    EXPECT_THAT(mlSendWithoutTask(ZvrCmd_TaskSetup), kReachedItsHandler);
    EXPECT_EQ(mzoLoadedFrom(L"Quillet.dll"), moInstallFolder.moPath());
}

TEST_F(InHouseLibraries, ComeFromTheSearchPathWhenTheInstallFolderLacksThem)
{
    const std::wstring elsewhere = goBuiltPath(LR"(programs\vault)");
    SetDllDirectoryW(elsewhere.c_str());

    EXPECT_THAT(mlSendWithoutTask(ZvrCmd_TaskRun), kReachedItsHandler);
    EXPECT_EQ(mzoLoadedFrom(L"Tralix.dll"), elsewhere);
}

TEST_F(InHouseLibraries, AMissingOneFailsTheCommandsThatNeedItUntilItIsInstalled)
{
    // The same add-in succeeds below once the file is there, so a failed load must not be
    // remembered.
    EXPECT_EQ(mlSendWithoutTask(ZvrCmd_TaskRun), kNoLibrary);

    mvInstall(L"Tralix.dll");
    EXPECT_THAT(mlSendWithoutTask(ZvrCmd_TaskRun), kReachedItsHandler);
    for (const long type : kCommandsWithPages)
        EXPECT_EQ(mlSendWithoutTask(type), kNoLibrary) << type;

    mvInstall(L"Quillet.dll");
    for (const long type : kCommandsWithPages)
        EXPECT_THAT(mlSendWithoutTask(type), kReachedItsHandler) << type;
}

TEST_F(InHouseLibraries, AMissingEntryPointFailsTheCommandBeforeItBegins)
{
    std::string library = mzoBuilt(L"Tralix.dll");
    // This one is called from a destructor, where a failure would end the process.
    const std::string entryPoint = "gvPopDefaultFile";
    // Turns each occurrence into gvPopDefaultFilX. The length stays the same, so nothing in the
    // file moves, and searching from the start ends because a changed name no longer matches.
    for (size_t at = library.find(entryPoint); at != std::string::npos; at = library.find(entryPoint))
        library[at + entryPoint.size() - 1] = 'X';
    moInstallFolder.moWrite(L"Tralix.dll", library);

    EXPECT_EQ(mlSendWithoutTask(ZvrCmd_TaskRun), kNoEntryPoint);
}
