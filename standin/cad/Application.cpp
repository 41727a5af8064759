#include "standin/cad/Application.h"

#include "platform/win/Module.h"
#include "platform/win/Text.h"
#include "standin/cad/MainWindow.h"

namespace
{
void gvReplace(VARIANT* target, _variant_t value)
{
    glCheck(target ? VariantClear(target) : E_POINTER);
    *target = value.Detach();
}
} // namespace

HRESULT Frame::GetWindowHandle(long* window)
{
    return glAnswer(window, [] {
        gvReach(L"GetWindowHandle");
        return HandleToLong(ghMainWindow());
    });
}

VexdeskApplication::VexdeskApplication(bool startedForTask)
    : EventSource(DIID_DVexdeskEvents), mbStartedForTask(startedForTask)
{
    glCheck(LoadTypeLibEx(goModulePath(nullptr).c_str(), REGKIND_NONE, &moLibrary));
}

HRESULT VexdeskApplication::get_RevisionNumber(BSTR* revision)
{
    return glAnswer(revision, [] {
        gvReach(L"RevisionNumber");
        return goFormat(L"%ld.%ld.0", goReportedRevision().mlMajor, goReportedRevision().mlMinor);
    });
}

HRESULT VexdeskApplication::GetVersionTexts(BSTR* release, BSTR* servicePack, BSTR* build)
{
    return glServe([&] {
        gvReach(L"GetVersionTexts");
        glCheck(glGet(release, goFormat(L"vx%ld", goReportedRevision().mlYear())));
        glCheck(glGet(servicePack, goFormat(L"SP%ld", goReportedRevision().mlMinor)));
        glCheck(glGet(build, std::wstring(L"0")));
    });
}

HRESULT VexdeskApplication::get_Visible(VARIANT_BOOL* value)
{
    return glAnswer(value, [] { return IsWindowVisible(ghMainWindow()) != FALSE; });
}

HRESULT VexdeskApplication::put_Visible(VARIANT_BOOL value)
{
    return glServe([&] { ShowWindow(ghMainWindow(), value && !mbInBackground ? SW_SHOWNA : SW_HIDE); });
}

HRESULT VexdeskApplication::put_WorksInBackground(VARIANT_BOOL value)
{
    return glPut(mbInBackground, value);
}

HRESULT VexdeskApplication::ShowPane(long pane, VARIANT_BOOL)
{
    return glServe([&] { gvRequireArgument(pane == vxPane_Tasks, L"There is no such pane."); });
}

HRESULT VexdeskApplication::put_Interactive(VARIANT_BOOL)
{
    return glServe([] { gvReach(L"Interactive"); });
}

HRESULT VexdeskApplication::get_Frame(IDispatch** frame)
{
    return glAnswer(frame, [&] {
        gvReach(L"Frame");
        return moFrame;
    });
}

HRESULT VexdeskApplication::RunCommand(long command, BSTR, VARIANT_BOOL* answer)
{
    const HRESULT result = glAnswer(answer, [&] {
        gvRequireArgument(command == vxCommand_AcceptsTaskWork, L"There is no such command.");
        gvReach(L"RunCommand");
        return mbStartedForTask;
    });
    return SUCCEEDED(result) ? glTakeAnswerCode() : result;
}

HRESULT VexdeskApplication::Quit()
{
    return glServe([] { PostQuitMessage(0); });
}

HRESULT VexdeskApplication::GetExportFileData(long type, IExportPdfData** data)
{
    return glAnswer(data, [&] {
        gvRequireArgument(type == vxExportPdfData, L"There is no such kind of export data.");
        return goCreateObject<ExportPdfData>();
    });
}

HRESULT VexdeskApplication::GetErrorMessages(VARIANT* messages, VARIANT* ids, VARIANT* types, long* count)
{
    return glAnswer(count, [&] {
        const std::vector<std::wstring> texts = std::exchange(moWorkspace.moErrorMessages, {});
        const _variant_t zeros = goMakeList(std::vector<_variant_t>(texts.size(), 0L));
        gvReplace(messages, goMakeList(texts));
        gvReplace(ids, zeros);
        gvReplace(types, zeros);
        return static_cast<long>(texts.size());
    });
}

HRESULT VexdeskApplication::GetUserPreferenceToggle(long setting, VARIANT_BOOL* value)
{
    return glAnswer(value, [&] { return moWorkspace.moSettings.moGet<bool>(setting); });
}

HRESULT VexdeskApplication::SetUserPreferenceToggle(long setting, VARIANT_BOOL value)
{
    return glServe([&] { moWorkspace.moSettings.mvSet(setting, value != VARIANT_FALSE); });
}

HRESULT VexdeskApplication::GetUserPreferenceIntegerValue(long setting, long* value)
{
    return glAnswer(value, [&] { return moWorkspace.moSettings.moGet<long>(setting); });
}

HRESULT VexdeskApplication::SetUserPreferenceIntegerValue(long setting, long value, VARIANT_BOOL* done)
{
    return glAnswer(done, [&] {
        gvReach(L"SetUserPreferenceIntegerValue");
        moWorkspace.moSettings.mvSet(setting, value);
        return true;
    });
}

HRESULT VexdeskApplication::GetUserPreferenceDoubleValue(long setting, double* value)
{
    return glAnswer(value, [&] { return moWorkspace.moSettings.moGet<double>(setting); });
}

HRESULT VexdeskApplication::SetUserPreferenceDoubleValue(long setting, double value, VARIANT_BOOL* done)
{
    return glAnswer(done, [&] {
        moWorkspace.moSettings.mvSet(setting, value);
        return true;
    });
}

HRESULT VexdeskApplication::GetUserPreferenceStringListValue(long setting, BSTR* value)
{
    return glAnswer(value, [&] { return moWorkspace.moSettings.moGet<std::wstring>(setting); });
}

HRESULT VexdeskApplication::SetUserPreferenceStringListValue(long setting, BSTR value)
{
    return glServe([&] { moWorkspace.moSettings.mvSet(setting, goText(value)); });
}
