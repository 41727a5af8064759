#include "cad/VXManager.h"

#include "cad/Installation.h"
#include "cad/RunningApp.h"
#include "cad/Trace.h"
#include "core/task/Translation.h"
#include "platform/win/Text.h"

namespace
{
constexpr TranslatedText kNotInstalled{8, L"Vextor %d is not installed."};
constexpr TranslatedText kNoEventHandlers{9, L"Failed to attach event handlers to Vextor."};
constexpr TranslatedText kStartFailed{10, L"Failed to start Vextor %d."};
constexpr TranslatedText kNotHidden{93, L"Failed to set Vextor main window as invisible."};
constexpr TranslatedText kNoRevision{94, L"Failed to get Vextor revision number."};

constexpr wchar_t kProgramId[] = L"Vexdesk.Application";

HRESULT glHideMainWindow(IVexdesk* application)
{
    ComPtr<IDispatch> frameObject;
    HRESULT result = application->get_Frame(&frameObject);
    const ComPtr<IFrame> frame = goTryQuery<IFrame>(frameObject);
    if (FAILED(result) || !frame)
        return result;

    long window = 0;
    result = frame->GetWindowHandle(&window);
    if (SUCCEEDED(result))
    {
        ShowWindow(ghFromCadWindow(window), SW_SHOWMAXIMIZED);
        ShowWindow(ghFromCadWindow(window), SW_HIDE);
    }
    return result;
}
} // namespace

HRESULT VXManager::mlStart()
{
    moLastError.clear();
    moApplication = nullptr;
    gvTrace(L"Creating VX Instance");

    CLSID classId{};
    if (const HRESULT found = mlFindClass(classId); FAILED(found))
        return mlFail(found, kNotInstalled);

    HRESULT result = S_OK;
    const HRESULT raised = glGuard([&] {
        const auto watchdog = moWatchScope();
        result = mlLaunch(classId);
        if (SUCCEEDED(result))
            result = mlPrepareApplication();
    });
    return FAILED(raised) ? mlFail(E_FAIL, kStartFailed) : result;
}

HRESULT VXManager::mlFindClass(CLSID& classId)
{
    const std::wstring programId =
        mlVXVersion != 0 ? goFormat(L"%s.%d", kProgramId, mlVXVersion - kCadReleaseYearOffset) : kProgramId;
    gvTrace(L"oVeClsID: %s", programId.c_str());

    HRESULT result = CLSIDFromProgID(programId.c_str(), &classId);
    if (FAILED(result) && mlVXVersion > 0)
    {
        result = CLSIDFromProgID(kProgramId, &classId);
        if (SUCCEEDED(result))
            mlVXVersion = 0;
    }
    gvTrace(L"mlVXVersion : %ld && hRes : %ld", mlVXVersion, result);
    return result;
}

/// Starts the process and gets hold of its application object.
HRESULT VXManager::mlLaunch(REFCLSID classId)
{
    gvTrace(L"Creating VX Instance");

    const std::wstring launcherLine = moGetLauncherCommandLine(classId);
    const bool connected = !launcherLine.empty();
    const std::wstring commandLine = connected ? launcherLine : moGetDirectCommandLine(classId);
    gvTrace(L"Creating VX Instance (Connected? %d) with cmdline: %s", connected, commandLine.c_str());

    const bool created = moProcess.mbCreate(commandLine);
    gvTrace(L"CreateProcess ID: %ld", moProcess.mlGetId());
    if (!created)
        return mlFail(E_FAIL, kStartFailed);

    const HRESULT attached = connected ? mlFindConnectedInstance() : mlAttachToOwnProcess();
    if (!moApplication)
        return mlFail(E_FAIL, kStartFailed);
    gvTrace(L"Second hRes : %ld", attached);
    return attached == REGDB_E_CLASSNOTREG ? mlFail(attached, kNotInstalled) : attached;
}

std::wstring VXManager::moGetDirectCommandLine(REFCLSID classId)
{
    const std::wstring registered = moGetExePath(classId);
    if (registered.empty())
        return {};
    mvReadRegressionMode(goUnquotePath(registered));

    // Without quotes, "C:\Program Files\..." would start a C:\Program.exe that someone has put there.
    return goQuoteProgram(registered) + (mbRegressionMode ? L" /R" : L" /B");
}

HRESULT VXManager::mlAttachToOwnProcess()
{
    const HRESULT result = goAttachRunningApp(moProcess.mlGetId(), moWaiter, &moApplication);
    if (!moApplication)
        moProcess.mvTerminate();
    return result;
}

HRESULT VXManager::mlPrepareApplication()
{
    Bstr revision;
    if (const HRESULT result = moApplication->get_RevisionNumber(revision.moOut()); FAILED(result))
        return mlFail(result, kNoRevision);
    moRevision = goParseRevision(revision.moText());
    gvTrace(L"VXVersion : %d %d ", moRevision.mlMajor, moRevision.mlMinor);

    // COM builds a proxy for every document from this library, and reads it anew each time unless someone holds it.
    LoadRegTypeLib(LIBID_Vexdesk, moRevision.mlMajor, 0, LOCALE_NEUTRAL, &moTypeLibrary);

    if (const HRESULT result = mlApplySettings(); FAILED(result))
        return result;
    if (const HRESULT result = mlConnectEvents(); FAILED(result))
        return mlFail(result, kNoEventHandlers);

    const HRESULT hidden = mlHideApplication();
    mbFirstJob = true;
    mlInstanceAge = 0;
    gvTrace(L"Fourth hRes : %ld", hidden);
    return FAILED(hidden) ? mlFail(hidden, kNotHidden) : hidden;
}

HRESULT VXManager::mlApplySettings()
{
    for (const long setting : {vxSuppressPrompts, vxSuppressNotifications})
        if (const HRESULT result = moApplication->SetUserPreferenceToggle(setting, VARIANT_TRUE); FAILED(result))
            return result;
    VARIANT_BOOL done = VARIANT_FALSE;
    return moApplication->SetUserPreferenceIntegerValue(vxAutoSaveInterval, 0, &done);
}

HRESULT VXManager::mlHideApplication()
{
    moApplication->put_Visible(VARIANT_FALSE);
    HRESULT result = moApplication->put_WorksInBackground(VARIANT_TRUE);
    gvTrace(L"Third hRes : %ld", result);
    if (SUCCEEDED(result))
        result = glHideMainWindow(moApplication);
    if (FAILED(result))
        return result;

    moApplication->ShowPane(vxPane_Tasks, VARIANT_FALSE);
    return moApplication->put_Interactive(VARIANT_FALSE);
}
