// What the session makes of the registry and of a task, short of starting a process.

#include "cad/Installation.h"
#include "cad/VXManager.h"

#include "core/util/SettingsLight.h"
#include "platform/win/Files.h"
#include "standin/machine/Programs.h"
#include "tests/support/PrivateRegistry.h"
#include "tests/support/session/Machine.h"
#include "tests/support/vault/VaultFixture.h"
#include "vault/ZvrManager.h"

namespace
{
const std::wstring kClassKey = LR"(SOFTWARE\Classes\CLSID\{00000000-0000-0000-0000-000000000000}\)";
const std::wstring kSetupKey = LR"(SOFTWARE\Vextor\Vextor 2024\Setup)";

class SessionSettings : public VaultFixture
{
protected:
    void mvAskForRelease(long year) { moSession.mvReadSheetConfSettings(moVaultLayer, kScriptTask, nullptr, year); }
    void mvReadConvertTask() { moSession.mvReadSheetConfSettings(moVaultLayer, kConvertTask, moTaskInstance, 0); }

    void mvInstallLauncher()
    {
        for (const wchar_t* name : {L"Nexaplat.dat", L"VXXDesktopLauncher.exe", L"ULVSTART.exe"})
            moFolder.moWrite(std::wstring(L"Launcher\\") + name, "");
        gvEnterLauncher(moFolder.moPath(L"Launcher"));
        gvSetRegistryDword(HKEY_LOCAL_MACHINE, kAddInKey, L"EnableTaskOnVXC", 7);
    }

    void mvRemoveFromLauncher(const std::wstring& name) { DeleteFileW(moFolder.moPath(L"Launcher\\" + name).c_str()); }

    PrivateRegistry moRegistry;
    ZvrManager moVaultLayer;
    VXManager moSession;
};
} // namespace

TEST_F(SessionSettings, StartUpAddInsAreSwitchedOffAndComeBack)
{
    const std::wstring first = LR"(Software\Vextor\AddInsStartup\)";
    const std::wstring second = LR"(Software\Vextor\Startup\Applications\)";
    const auto number = [](const std::wstring& key) { return goGetRegistryDword(HKEY_CURRENT_USER, key, nullptr); };
    const auto text = [](const std::wstring& key) { return goGetRegistryText(HKEY_CURRENT_USER, key, nullptr); };
    gvSetRegistryDword(HKEY_CURRENT_USER, first + L"On", nullptr, 1);
    gvSetRegistryDword(HKEY_CURRENT_USER, first + L"Other", nullptr, 2);
    gvSetRegistryText(HKEY_CURRENT_USER, second + L"Digit", nullptr, L"1");
    gvSetRegistryText(HKEY_CURRENT_USER, second + L"Path", nullptr, L"tool.dll");
    gvSetRegistryText(HKEY_CURRENT_USER, second + L"Variable", nullptr, L"");
    Registry(HKEY_CURRENT_USER, second + L"Variable", KEY_WRITE).mbSetString(nullptr, L"%TOOLS%\\a", REG_EXPAND_SZ);
    SetEnvironmentVariableW(L"TOOLS", L"early");

    moSession.mvSwitchAddIns(false);
    EXPECT_EQ(number(first + L"On"), 0);
    EXPECT_EQ(number(first + L"Other"), 2);
    for (const wchar_t* name : {L"Digit", L"Path", L"Variable"})
        EXPECT_EQ(text(second + name), L"");

    moSession.mvSwitchAddIns(true);
    EXPECT_EQ(number(first + L"On"), 1);
    EXPECT_EQ(number(second + L"Digit"), 1);
    EXPECT_EQ(text(second + L"Path"), L"tool.dll");
    SetEnvironmentVariableW(L"TOOLS", L"late");
    EXPECT_EQ(text(second + L"Variable"), L"late\\a");

    // What the user has switched off since stays off.
    gvSetRegistryDword(HKEY_CURRENT_USER, first + L"On", nullptr, 0);
    moSession.mvSwitchAddIns(false);
    moSession.mvSwitchAddIns(true);
    EXPECT_EQ(number(first + L"On"), 0);
}

TEST_F(SessionSettings, NamesTextsFollowTheConvertTasksModes)
{
    const struct
    {
        long mlFileMode;
        long mlOutputMode;
        const wchar_t* moConfigurations;
        const wchar_t* moSheets;
    } cases[] = {{1, 2, L"All configurations", L"All sheets"},
                 {1, 8, L"Blue", L"Cover"},
                 {1, 1, L"own", L"own"},
                 {4, 2, L"own", L"own"}};
    moTask.mvSet(L"NamedConf", L"Blue");
    moTask.mvSet(L"NamedSheet", L"Cover");
    for (const auto& each : cases)
    {
        moTask.mvSet(L"FileConfs", each.mlFileMode);
        moTask.mvSet(L"FileSheets", each.mlFileMode);
        moTask.mvSet(L"OutputConfs", each.mlOutputMode);
        moTask.mvSet(L"OutputSheets", std::to_wstring(each.mlOutputMode));
        mvReadConvertTask();
        EXPECT_EQ(moSession.moAllConfigurationsText(L"own"), each.moConfigurations);
        EXPECT_EQ(moSession.moAllSheetsText(L"own"), each.moSheets);
    }

    moTask.mvSet(L"OutputSheets", L"many");
    EXPECT_EQ(glGuard([&] { mvReadConvertTask(); }), DISP_E_TYPEMISMATCH);
}

// The macro exports a file for each flat pattern at any value but 0, and the outputs are looked for where it writes
// them.
TEST_F(SessionSettings, FlatPatternsHaveAFileEachAtAnyValueButZero)
{
    const std::pair<_variant_t, bool> cases[] = {
        {_variant_t(0L), false},     {_variant_t(1L), true},   {_variant_t(2L), true},
        {_variant_t(-1L), true},     {_variant_t(true), true}, {_variant_t(false), false},
        {goTextVariant(L"2"), true}, {_variant_t(0.5), true},  {_variant_t(0.0), false}};
    for (const auto& [value, oneFileEach] : cases)
    {
        moTask.moVariables[L"SheetMetalExportAs"] = value;
        mvReadConvertTask();
        EXPECT_EQ(moSession.mbIsOneFilePerFlatPattern(), oneFileEach) << goToText(value);
    }
    moTask.moVariables.erase(L"SheetMetalExportAs");
    mvReadConvertTask();
    EXPECT_FALSE(moSession.mbIsOneFilePerFlatPattern());
}

TEST(RegisteredProgram, OnlyThePathOfTheExecutableIsPutInQuotes)
{
    const std::tuple<const wchar_t*, const wchar_t*, const wchar_t*> cases[] = {
        {LR"(C:\Apps\VEXDESK.EXE /Automation)", LR"(C:\Apps\VEXDESK.EXE)", LR"("C:\Apps\VEXDESK.EXE" /Automation)"},
        {LR"(C:\Program Files\Vextor\vexdesk.exe)", LR"(C:\Program Files\Vextor\vexdesk.exe)",
         LR"("C:\Program Files\Vextor\vexdesk.exe")"},
        {LR"(C:\Program Files\Vextor\VexDesk.Exe -x "a b")", LR"(C:\Program Files\Vextor\VexDesk.Exe)",
         LR"("C:\Program Files\Vextor\VexDesk.Exe" -x "a b")"},
        {LR"(C:\Tools.exe.d\VEXDESK.EXE)", LR"(C:\Tools.exe.d\VEXDESK.EXE)", LR"("C:\Tools.exe.d\VEXDESK.EXE")"},
        {LR"("C:\Program Files\Vextor\VEXDESK.EXE" /Automation)", LR"(C:\Program Files\Vextor\VEXDESK.EXE)",
         LR"("C:\Program Files\Vextor\VEXDESK.EXE" /Automation)"},
        {LR"(C:\Program Files\Vextor\vexdesk)", LR"(C:\Program Files\Vextor\vexdesk)",
         LR"("C:\Program Files\Vextor\vexdesk")"},
    };
    for (const auto& [registered, executable, command] : cases)
    {
        EXPECT_EQ(goUnquotePath(registered), executable);
        EXPECT_EQ(goQuoteProgram(registered), command);
    }
}

TEST_F(SessionSettings, TheExecutableIsThatOfTheReleaseOrElseOfTheClass)
{
    gvSetRegistryText(HKEY_LOCAL_MACHINE, kClassKey + L"LocalServer32", nullptr, LR"(C:\Any\vexdesk.exe)");
    gvSetRegistryText(HKEY_LOCAL_MACHINE, kClassKey + L"ProgID", nullptr, L"Vexdesk.Application.32");
    gvSetRegistryText(HKEY_LOCAL_MACHINE, kSetupKey, L"Vextor Location", LR"(C:\Old\\)");
    mvAskForRelease(2019);
    EXPECT_EQ(moSession.moGetExePath(CLSID_NULL), LR"(C:\Any\vexdesk.exe)");

    // The class's registration has named the release.
    EXPECT_EQ(moSession.moGetExePath(CLSID_NULL), LR"(C:\Old\VEXDESK.EXE)");
    gvSetRegistryText(HKEY_LOCAL_MACHINE, kSetupKey, L"Vextor Folder", LR"(C:\New)");
    EXPECT_EQ(moSession.moGetExePath(CLSID_NULL), LR"(C:\New\VEXDESK.EXE)");
}

TEST_F(SessionSettings, TheProductLevelIsTheUsersOrElseTheMachines)
{
    mvAskForRelease(2024);
    for (const auto& [installed, level] : {std::pair{0, 0}, {1, 1}, {2, 2}, {3, 4}, {4, 8}, {5, 0}})
    {
        gvSetRegistryDword(HKEY_LOCAL_MACHINE, kSetupKey, L"Vextor Office Installed", installed);
        EXPECT_EQ(moSession.mlGetProductLevel(), level);
    }
    gvSetRegistryDword(HKEY_CURRENT_USER, LR"(SOFTWARE\Vextor\Vextor 2024\General\Last Run Vextor)", L"Highest Package",
                       3);
    EXPECT_EQ(moSession.mlGetProductLevel(), 3);
}

TEST_F(SessionSettings, BatchModeNeedsAProductLevelOrARecentExecutableAndCanBeOverruled)
{
    const std::wstring recent = goBuiltPath(LR"(programs\cad\VEXDESK.EXE)");
    wchar_t old[MAX_PATH] = L"";
    GetModuleFileNameW(GetModuleHandleW(L"kernel32"), old, MAX_PATH);
    const struct
    {
        std::wstring moExecutable;
        DWORD mlOffice;
        DWORD mlForced;
        bool mbRegression;
    } cases[] = {{recent, 0, 0, false}, {recent, 0, 1, true}, {old, 0, 0, true},
                 {L"", 0, 0, true},     {L"", 1, 0, false},   {L"", 1, 1, true}};
    mvAskForRelease(2024);
    for (const auto& each : cases)
    {
        gvSetRegistryDword(HKEY_LOCAL_MACHINE, kSetupKey, L"Vextor Office Installed", each.mlOffice);
        gvSetRegistryDword(HKEY_CURRENT_USER, kAddInKey, L"ForceRegressionMode", each.mlForced);
        moSession.mvReadRegressionMode(each.moExecutable);
        EXPECT_EQ(moSession.mbIsRegressionMode(), each.mbRegression) << &each - cases;
    }
}

TEST_F(SessionSettings, TheLauncherIsToldThePlatformsAddressesAndTheMode)
{
    mvInstallLauncher();
    const std::wstring expected = L'"' + moFolder.moPath(LR"(Launcher\ULVSTART.exe)") +
                                  LR"(" -run "VXXDesktopLauncher.exe" -object "-Url=mySpaceURL)"
                                  LR"( --AppName=\"VXXCVXK_AP\" -MyAppsURL=myMyAppsURL -tenant=myTenant)"
                                  LR"( -3DRegistryURL=myRegistryURL)";
    EXPECT_EQ(moSession.moGetLauncherCommandLine(CLSID_NULL), expected);
    EXPECT_EQ(goGetEnvironment(L"VXXDesktopLauncherExtraCommandLineArguments"), L"/RTessor");

    // The platform's data file may also lie beside the application.
    mvRemoveFromLauncher(L"Nexaplat.dat");
    const std::wstring application = goParentFolder(moFolder.moWrite(LR"(Cad\Nexaplat.dat)", "")) + L"\\vexdesk.exe";
    gvSetRegistryText(HKEY_LOCAL_MACHINE, kClassKey + L"LocalServer32", nullptr, L'"' + application + L'"');
    gvSetRegistryDword(HKEY_LOCAL_MACHINE, kSetupKey, L"Vextor Office Installed", 1);
    mvAskForRelease(2024);
    EXPECT_EQ(moSession.moGetLauncherCommandLine(CLSID_NULL), expected);
    EXPECT_EQ(goGetEnvironment(L"VXXDesktopLauncherExtraCommandLineArguments"), L"/BTessor");
}

TEST_F(SessionSettings, AnyMissingPieceOfTheLauncherMeansADirectStart)
{
    // Once the platform's settings could be read, the launcher is told the mode even when one of them is empty.
    const struct
    {
        std::function<void()> mvRemove;
        bool mbTellsTheMode;
    } removals[] = {
        {[] { gvSetRegistryDword(HKEY_LOCAL_MACHINE, kAddInKey, L"EnableTaskOnVXC", 0); }, false},
        {[] { RegDeleteTreeW(HKEY_LOCAL_MACHINE, LR"(SOFTWARE\Orvellan)"); }, false},
        {[] { RegDeleteTreeW(HKEY_CURRENT_USER, LR"(SOFTWARE\Orvellan)"); }, false},
        {[] { gvSetRegistryText(HKEY_CURRENT_USER, kPlatformKey, L"Tenant", L""); }, true},
        {[&] { mvRemoveFromLauncher(L"Nexaplat.dat"); }, false},
        {[&] { mvRemoveFromLauncher(L"VXXDesktopLauncher.exe"); }, false},
        {[&] { mvRemoveFromLauncher(L"ULVSTART.exe"); }, false},
    };
    for (const auto& each : removals)
    {
        mvInstallLauncher();
        each.mvRemove();
        SetEnvironmentVariableW(L"VXXDesktopLauncherExtraCommandLineArguments", nullptr);
        EXPECT_EQ(moSession.moGetLauncherCommandLine(CLSID_NULL), L"") << &each - removals;
        EXPECT_EQ(goGetEnvironment(L"VXXDesktopLauncherExtraCommandLineArguments").empty(), !each.mbTellsTheMode)
            << &each - removals;
    }
}

TEST_F(SessionSettings, AStartThatGetsNoProcessSaysWhy)
{
    // The class is known, but this registry names no executable for it.
    mvAskForRelease(2019);
    EXPECT_EQ(moSession.mlStart(), E_FAIL);
    EXPECT_EQ(moSession.moStripZeroSuffix(), L"Failed to start Vextor.");
    EXPECT_EQ(moSession.mlStop(E_FAIL), S_OK);
    EXPECT_EQ(moSession.moStripZeroSuffix(), L"");

    // Only a year above 0 falls back on whichever release is registered.
    mvAskForRelease(-1);
    EXPECT_EQ(moSession.mlStart(), CO_E_CLASSSTRING);
    EXPECT_EQ(moSession.moStripZeroSuffix(), L"Vextor -1 is not installed.");
}
