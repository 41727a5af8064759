#pragma once

#include "core/addin/CVXTaskAddIn.h"
#include "platform/win/Files.h"
#include "tests/support/PrivateRegistry.h"
#include "tests/support/QuickWaiter.h"
#include "tests/support/cad/CadStandIn.h"
#include "tests/support/session/Machine.h"
#include "tests/support/session/Macros.h"
#include "tests/support/vault/VaultFixture.h"

#include <gmock/gmock.h>

/// The add-in over the sample vault, with a task that saves each file as a PDF. Every run is held to leaving no CAD
/// process, and the application's start-up add-ins as they were.
class TaskRunFixture : public VaultFixture
{
protected:
    static constexpr wchar_t kPart[] = L"Bracket.vxtprt";
    static constexpr wchar_t kAssembly[] = L"Gearbox.vxtasm";
    static constexpr wchar_t kDrawing[] = L"Bracket.vxtdrw";
    static constexpr wchar_t kStartUpAddIn[] = LR"(Software\Vextor\AddInsStartup\Toolbox)";

    TaskRunFixture()
    {
        gvEnterInstallFolders();
        gvSetRegistryDword(HKEY_CURRENT_USER, kStartUpAddIn, nullptr, 1);
        mvStoreSampleFiles();
        mvNewTask();
    }

    void mvNewTask(e_taskKind kind = kConvertTask)
    {
        moVault.moCalls.mvReset();
        moTask = {};
        moTask.mvSet(L"__type", kind);
        moTask.mvSet(L"__vx_version", kCadReleaseYear);
        moTask.mvSet(L"__script", goMakePdfScript());
        moTask.mvSet(L"FileFormat", L"Adobe PDF (*.pdf)");
    }

    HRESULT mlRun(const std::vector<std::wstring>& paths)
    {
        standin::Command command(ZvrCmd_TaskRun, moVaultObject, moTaskInstance);
        const HRESULT result = moAddIn->mlHandleCommand(&command, moSelect(paths).moInOut());
        mbCancelFlag = command.mbCancel != VARIANT_FALSE;
        EXPECT_THAT(moCad.moRunning(), testing::IsEmpty());
        EXPECT_EQ(goGetRegistryDword(HKEY_CURRENT_USER, kStartUpAddIn, nullptr), 1);
        return result;
    }

    static standin::StatusReport mzoFailed(HRESULT result, const std::wstring& message)
    {
        return {ZvrStatus_Failed, result, message};
    }

    standin::StatusReport moFinalStatus() const
    {
        return moTask.moReports.empty() ? standin::StatusReport() : moTask.moReports.back();
    }

    bool mbIsCheckedIn(const std::wstring& path)
    {
        const standin::File* file = moVault.moFindFile(path);
        return file && !file->moCheckOut;
    }

    std::wstring moLogName() const { return moTask.moGuid + L".log"; }
    std::string moErrorLog() const { return goReadFile(moPath(moLogName())).value_or(""); }

    PrivateRegistry moRegistry;
    CadStandIn moCad;
    QuickWaiter moWaiter;
    ObjectPtr<CVXTaskAddIn> moAddIn = goCreateObject<CVXTaskAddIn>(moWaiter);
    bool mbCancelFlag = false;
};
