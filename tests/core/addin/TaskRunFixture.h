/*
 * Builds the surroundings of a task run and drives the add-in through it. The constructor fills
 * the registry and the vault and sets up a task; a test then changes variables, calls mlRun with
 * paths in the vault, and reads the status, the log or the files. mvNewTask throws away the
 * variables set before it, so it has to come before the other setters. The registry values written
 * at the start are those that mlRun compares after the run.
 */
#pragma once

#include "core/addin/CVXTaskAddIn.h"
#include "core/util/SettingsLight.h"
#include "platform/win/Files.h"
#include "tests/support/PrivateRegistry.h"
#include "tests/support/QuickWaiter.h"
#include "tests/support/cad/CadStandIn.h"
#include "tests/support/session/Machine.h"
#include "tests/support/session/Macros.h"
#include "tests/support/vault/VaultFixture.h"
#include "ui/common/ScriptResource.h"

#include <gmock/gmock.h>

/// The add-in over the sample vault, with a task that saves each file as a PDF. Every run is held to leaving no CAD
/// process, and the application's start-up add-ins and STL settings as they were.
class TaskRunFixture : public VaultFixture
{
protected:
    static constexpr wchar_t kPart[] = L"Bracket.vxtprt";
    static constexpr wchar_t kAssembly[] = L"Gearbox.vxtasm";
    static constexpr wchar_t kDrawing[] = L"Bracket.vxtdrw";
    static constexpr wchar_t kStartUpAddIn[] = LR"(Software\Vextor\AddInsStartup\Toolbox)";
    static constexpr wchar_t kStartUpProgram[] = LR"(Software\Vextor\Startup\Applications\Viewer)";
    static constexpr wchar_t kExportKey[] = LR"(SOFTWARE\Vextor\Vextor 2026\Export Settings)";
    static constexpr wchar_t kStlNumber[] = L"STL Tessellation Number";
    static constexpr wchar_t kStlAngle[] = L"STL Tessellation Angle Tolerance";

    TaskRunFixture()
    {
        gvEnterInstallFolders();
        gvSetRegistryText(HKEY_LOCAL_MACHINE, kAddInKey, L"VXManagerTrace", moTracePath);
        gvSetRegistryDword(HKEY_CURRENT_USER, kStartUpAddIn, nullptr, 1);
        gvSetRegistryText(HKEY_CURRENT_USER, kStartUpProgram, nullptr, L"viewer.dll");
        gvSetRegistryDword(HKEY_CURRENT_USER, kExportKey, kStlNumber, 200);
        gvSetRegistryText(HKEY_CURRENT_USER, kExportKey, kStlAngle, L"0.5");
        mvStoreSampleFiles();
        mvNewTask();
    }

    void mvNewTask(e_taskKind kind = kConvertTask)
    {
        // Clears the failures and hooks set on the vault's calls, and the new task takes the old
        // one's reports, results and progress hook with it. Files in the vault stay, so a later
        // run finds the outputs of an earlier one.
        moVault.moCalls.mvReset();
        moTask = {};
        moTask.mvSet(L"__type", kind);
        moTask.mvSet(L"__vx_version", kCadReleaseYear);
        moTask.mvSet(L"__script", goMakePdfScript());
        moTask.mvSet(L"FileFormat", L"Adobe PDF (*.pdf)");
    }

    /// With the settings that it cannot do without. A conversion writes one file beside each source.
    void mvUseBuiltInMacro(e_taskKind kind)
    {
        constexpr int kActiveConfiguration = 4;
        constexpr int kAllInOneFile = 2;
        // The kind chooses the script alone. The task's __type comes from mvNewTask, so both must
        // be given the same kind.
        moTask.mvSet(L"__script", goLoadScriptResource(glGetScriptResourceId(kind)));
        moTask.mvSet(L"OutputPath", LR"(<Path>\<Filename>)");
        moTask.mvSet(L"OutputConfs", kActiveConfiguration);
        moTask.mvSet(L"FileConfs", kAllInOneFile);
        moTask.mvSet(L"__printer_prname", L"Office Laser");
    }

    void mvUseCustomStlQuality()
    {
        constexpr int kCustomQuality = 3;
        moTask.mvSet(L"StlQuality", kCustomQuality);
        moTask.mvSet(L"StlCustomDeviation", 50.0);
        moTask.mvSet(L"StlCustomAngle", 10.0);
    }

    HRESULT mlRun(const std::vector<std::wstring>& paths)
    {
        standin::Command command(ZvrCmd_TaskRun, moVaultObject, moTaskInstance);
        const HRESULT result = moAddIn->mlHandleCommand(&command, moSelect(paths).moInOut());
        mbCancelFlag = command.mbCancel != VARIANT_FALSE;
        // These are expectations and not assertions, so the result is returned and the caller's
        // own checks still run when something was left behind.
        EXPECT_THAT(moCad.moRunning(), testing::IsEmpty());
        EXPECT_EQ(goGetRegistryDword(HKEY_CURRENT_USER, kStartUpAddIn, nullptr), 1);
        EXPECT_EQ(goGetRegistryText(HKEY_CURRENT_USER, kStartUpProgram, nullptr), L"viewer.dll");
        EXPECT_EQ(goGetRegistryDword(HKEY_CURRENT_USER, kExportKey, kStlNumber), 200);
        EXPECT_EQ(goGetRegistryText(HKEY_CURRENT_USER, kExportKey, kStlAngle), L"0.5");
        return result;
    }

    static standin::StatusReport mzoFailed(HRESULT result, const std::wstring& message)
    {
        return {ZvrStatus_Failed, result, message};
    }

    standin::StatusReport moFinalStatus() const
    {
        // A task without a report gives a default one, since an empty list has no last element to
        // ask for.
        return moTask.moReports.empty() ? standin::StatusReport() : moTask.moReports.back();
    }

    bool mbIsCheckedIn(const std::wstring& path)
    {
        const standin::File* file = moVault.moFindFile(path);
        // Also false for a path that the vault does not have.
        return file && !file->moCheckOut;
    }

    std::wstring moLogName() const { return moTask.moGuid + L".log"; }
    std::string moErrorLog() const { return goReadFile(moPath(moLogName())).value_or(""); }

    /// What the session has done with the CAD application, so that a run that failed without a log line says why.
    std::wstring moTrace() const
    {
        const std::string bytes = goReadFile(moTracePath).value_or("");
        // The bytes are taken as wide characters as they stand, and an odd last byte is dropped: 7
        // bytes give 3 characters.
        return {reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / sizeof(wchar_t)};
    }
    void mvClearTrace() const { DeleteFileW(moTracePath.c_str()); }

    // The order of these members matters: they are destroyed from the last to the first, so the
    // add-in goes before the waiter that it was given, and the registry after both.
    PrivateRegistry moRegistry;
    std::wstring moTracePath = moFolder.moPath(L"Trace.txt");
    CadStandIn moCad;
    QuickWaiter moWaiter;
    ObjectPtr<CVXTaskAddIn> moAddIn = goCreateObject<CVXTaskAddIn>(moWaiter);
    bool mbCancelFlag = false;
};
