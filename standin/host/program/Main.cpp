// The host as a program: takes one task through the registered add-in, and tells what became of it.

#include "platform/com/ComError.h"
#include "platform/com/Variant.h"
#include "platform/ui/Window.h"
#include "platform/win/Files.h"
#include "platform/win/ScopeGuard.h"
#include "platform/win/Text.h"
#include "standin/document/Record.h"
#include "standin/host/Browsers.h"
#include "standin/host/Request.h"
#include "standin/host/program/Report.h"

#include <filesystem>
#include <set>

using namespace standin;

namespace
{
constexpr wchar_t kLaunchCancelled[] = L"The launch was cancelled.";

/// Has the add-in copy each macro to that file; an empty path ends the copying.
void gvKeepMacros(const std::wstring& path)
{
    constexpr wchar_t kKey[] = LR"(Software\Vextor\Applications\Halvern Ventrel\VXTaskAddIn)";
    constexpr wchar_t kValue[] = L"ScriptCopyPath";
    if (path.empty())
    {
        RegDeleteKeyValueW(HKEY_CURRENT_USER, kKey, kValue);
        return;
    }
    const auto size = static_cast<DWORD>((path.size() + 1) * sizeof(wchar_t));
    const LSTATUS status = RegSetKeyValueW(HKEY_CURRENT_USER, kKey, kValue, REG_SZ, path.c_str(), size);
    glCheck(HRESULT_FROM_WIN32(status));
}

StatusReport goFailure(HRESULT result, const std::wstring& message)
{
    const ErrorDescription error = goDescribeError(result);
    return {ZvrStatus_Failed, result, message.empty() ? error.moText + L" (" + error.moName + L")" : message};
}

StatusReport goOutcome(const Task& instance, const Reply& reply)
{
    if (instance.mlStatus == ZvrStatus_Done)
        return {ZvrStatus_Done};
    return goFailure(reply.mlResult, instance.moReports.empty() ? L"" : instance.moReports.back().moMessage);
}

StatusReport goRunAndReport(Host& host, Vault& vault, Selection& selection)
{
    const std::wstring journal = std::filesystem::temp_directory_path() / (host.moInstance.moGuid + L".journal");
    SetEnvironmentVariableW(kCadJournalVariable, journal.c_str());
    const ScopeGuard removeJournal([&] { DeleteFileW(journal.c_str()); });

    const Report report(vault);
    host.moInstance.moOnProgress = [&](const Progress& progress) { report.mvShowProgress(progress); };
    const Reply reply = host.moRun(selection);
    report.mvShowResults(host.moInstance);
    report.mvShowPrintJobs(journal);
    report.mvShowErrorLog(host.moInstance);
    report.mvShowMacroFailures(journal);
    return goOutcome(host.moInstance, reply);
}

/// The names that `--set-new` gives: variables that the setup does not write, which are set all the same.
using NewNames = std::set<std::wstring, LessNoCase>;

/// Takes `--set-new NAME=VALUE` as `--set`, and keeps its name.
std::vector<std::wstring> goTakeNewNames(std::vector<std::wstring> arguments, NewNames& names)
{
    for (size_t index = 0; index + 1 < arguments.size(); ++index)
        if (arguments[index] == L"--set-new")
        {
            arguments[index] = L"--set";
            names.insert(goSplitOnce(arguments[index + 1], L'=').first);
        }
    return arguments;
}

// A name that the setup did not write is a slip of the pen far more often than a new variable, and set without a word
// it would leave the task as its setup made it: "ReplaceOuput=false" would let outputs be replaced.
void gvRequireWrittenNames(const Task& configuration, const Request& request, const NewNames& newNames)
{
    for (const auto& [name, value] : request.moVariables)
        if (!configuration.moVariables.contains(name) && !newNames.contains(name))
        {
            std::vector<std::wstring> written;
            for (const auto& [writtenName, writtenValue] : configuration.moVariables)
                written.push_back(writtenName);
            gvThrowComError(E_INVALIDARG, L"The setup of the task did not write the variable " + name +
                                              L". Set one that it did not write with --set-new. It wrote " +
                                              goJoin(written, L", ") + L".");
        }
}

void gvSetVariables(Task& task, const Request& request)
{
    for (const auto& [name, value] : request.moVariables)
        task.moVariables[name] = value;
}

StatusReport goCarryOutUnattended(const Request& request, const NewNames& newNames, Host& host, Vault& vault,
                                  Selection& selection)
{
    host.moOnMessage = [](const std::wstring& text) { gvPrintLine(L"Message: " + text); };
    host.mvSetUp();
    gvRequireWrittenNames(host.moConfiguration, request, newNames);
    gvSetVariables(host.moConfiguration, request);
    if (!host.mbLaunch(selection))
        return goFailure(E_ABORT, kLaunchCancelled);

    // The launch has written what its dialogs showed, and that was nobody's choice.
    gvSetVariables(host.moInstance, request);
    return goRunAndReport(host, vault, selection);
}

StatusReport goCarryOutAttended(const Request& request, const NewNames& newNames, Host& host, Vault& vault,
                                Selection& selection)
{
    if (FAILED(glGuard([] { Window().mvCreateWindow(L"Static", WS_POPUP, {}, nullptr); })))
        return goFailure(E_FAIL, L"No window can be opened on this display.");

    gvShowBrowsersFor(vault);
    if (!host.mbShowSetup())
        return goFailure(E_ABORT, L"The setup was cancelled.");
    gvRequireWrittenNames(host.moConfiguration, request, newNames);
    gvSetVariables(host.moConfiguration, request);
    if (!host.mbShowLaunch(selection))
        return goFailure(E_ABORT, kLaunchCancelled);

    StatusReport outcome = goRunAndReport(host, vault, selection);
    host.mvShowDetails();
    return outcome;
}

StatusReport goCarryOut(const Request& request, const NewNames& newNames)
{
    gvKeepMacros(request.moMacroCopyPath);
    const ScopeGuard stopKeeping([] { gvKeepMacros({}); });

    Vault vault(request.moVaultFolder, History::KeptInFolder);
    for (const std::wstring& line : vault.moPassedOver)
        gvPrintLine(line);
    Selection selection(vault, request.moPaths);
    Host host(vault, goCreateRegisteredAddIn(), request.mlKind);
    const StatusReport outcome = request.mbAttended ? goCarryOutAttended(request, newNames, host, vault, selection)
                                                    : goCarryOutUnattended(request, newNames, host, vault, selection);
    // A history that is not written is lost to the next run, which matters more than how this one went.
    vault.mvKeepState();
    return outcome;
}

StatusReport goCarryOutSafely(const std::vector<std::wstring>& arguments)
{
    try
    {
        glCheck(OleInitialize(nullptr));
        const ScopeGuard uninitialize([] { OleUninitialize(); });
        NewNames newNames;
        const Request request = goParseRequest(goTakeNewNames(arguments, newNames));
        return goCarryOut(request, newNames);
    }
    catch (const _com_error& error)
    {
        return goFailure(error.Error(), goText(error.Description()));
    }
    catch (...)
    {
        return goFailure(glCaughtResult(), {});
    }
}
} // namespace

int wmain(int argumentCount, wchar_t** arguments)
{
    const StatusReport outcome = goCarryOutSafely({arguments + 1, arguments + argumentCount});
    const std::wstring message = goJoin(goSplit(outcome.moMessage, L"\r\n"), L" ");
    gvPrintLine(goFormat(L"\nstatus %ld", outcome.mlStatus) + (message.empty() ? L"" : L": " + message));
    return outcome.mlStatus == ZvrStatus_Done ? 0 : 1;
}
