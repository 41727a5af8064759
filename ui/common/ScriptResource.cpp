/*
 * Picks the embedded macro for a kind of task and turns the bytes of that resource into wide text,
 * with a message and an empty result for each step that fails.
 */
#include "ui/common/ScriptResource.h"

#include "platform/ui/MessageBox.h"
#include "platform/win/Module.h"
#include "platform/win/Text.h"
#include "res/Macros.h"

namespace
{
std::wstring goReportFailure(const wchar_t* message)
{
    glMessageBox(nullptr, message);
    return {};
}
} // namespace

int glGetScriptResourceId(e_taskKind kind)
{
    if (kind == kConvertTask)
        return IDR_CONVERT_MACRO;
    return kind == kPrintTask ? IDR_PRINT_MACRO : IDR_EMPTY_MACRO;
}

std::wstring goLoadScriptResource(int id)
{
    const HMODULE module = ghThisModule();
    const HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(id), L"Script");
    if (!resource)
        return goReportFailure(L"Could not find Script resource!");

    const DWORD size = SizeofResource(module, resource);
    if (size == 0)
        return goReportFailure(L"Error getting size of Script resource.");

    const HGLOBAL loaded = LoadResource(module, resource);
    if (!loaded)
        return goReportFailure(L"Error loading Script resource.");

    const auto* bytes = static_cast<const char*>(LockResource(loaded));
    if (!bytes)
        return goReportFailure(L"Error locking Script resource.");

    // The length is passed along because resource data carries no terminating null. The bytes are
    // read in the thread's ANSI code page, so characters outside ASCII depend on it.
    return goFromBytes({bytes, size}, CP_THREAD_ACP) + L'\n';
}
