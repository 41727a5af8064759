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
#include "standin/vault/LocalFiles.h"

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
void gvRequireWrittenNames(const NameMap<_variant_t>& written, const Request& request, const NewNames& newNames)
{
    for (const auto& [name, value] : request.moVariables)
        if (!written.contains(name) && !newNames.contains(name))
        {
            std::vector<std::wstring> names;
            for (const auto& [writtenName, writtenValue] : written)
                names.push_back(writtenName);
            gvThrowComError(E_INVALIDARG, L"The setup of the task did not write the variable " + name +
                                              L". Set one that it did not write with --set-new. It wrote " +
                                              goJoin(names, L", ") + L".");
        }
}

/// The variables that the setup of a task of that kind writes. They are learnt from a setup on a vault of an empty
/// folder of its own, since opening the vault of the run checks in and makes read-only what its folder holds.
NameMap<_variant_t> goWrittenVariables(TaskKind kind)
{
    std::wstring folder;
    for (int attempt = 0; folder.empty() || !CreateDirectoryW(folder.c_str(), nullptr); ++attempt)
    {
        gvRequire(attempt < 100, E_FAIL);
        folder = goJoinPath(std::filesystem::temp_directory_path().native(),
                            goFormat(L"vx-setup-%lu-%d", GetCurrentProcessId(), attempt));
    }
    const ScopeGuard removeFolder([&] { RemoveDirectoryW(folder.c_str()); });
    Vault vault(folder);
    Host host(vault, goCreateRegisteredAddIn(), kind);
    host.mvSetUp();
    return host.moConfiguration.moVariables;
}

// A value that does not fit the type that the setup gave its variable would fail the run later with a code alone, or
// be read as another value: "ReplaceOutput=flase" is a text, not false.
Request goTypeVariables(Request request, const NameMap<_variant_t>& written, const NewNames& newNames)
{
    gvRequireWrittenNames(written, request, newNames);
    for (auto& [name, value] : request.moVariables)
    {
        const _variant_t* writtenValue = goFind(written, name);
        const std::wstring* text = goFind(request.moTexts, name);
        if (!writtenValue || !text)
            continue;
        if (newNames.contains(name))
            gvThrowComError(E_INVALIDARG, L"The setup of the task writes the variable " + name +
                                              L" itself, so --set is the option for it, not --set-new.");
        const std::optional<_variant_t> typed = goParseValueAs(*text, writtenValue->vt);
        if (!typed)
            gvThrowComError(E_INVALIDARG, L"The value \"" + *text + L"\" does not fit the variable " + name +
                                              L", which the setup of the task wrote as " +
                                              goDescribeType(writtenValue->vt) + L".");
        value = *typed;
    }
    return request;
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
    gvRequireWrittenNames(host.moConfiguration.moVariables, request, newNames);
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
    // The kind may have been changed in the setup.
    gvRequireWrittenNames(host.moConfiguration.moVariables, request, newNames);
    gvSetVariables(host.moConfiguration, request);
    if (!host.mbShowLaunch(selection))
        return goFailure(E_ABORT, kLaunchCancelled);

    StatusReport outcome = goRunAndReport(host, vault, selection);
    host.mvShowDetails();
    return outcome;
}

// The vault passes such a path over, so that selecting it would fail, but only once the vault had been opened, which
// checks in and makes read-only what its folder holds.
void gvRequireSelectablePaths(const Request& request)
{
    const std::wstring root = goTrimRight(goCanonicalPath(request.moVaultFolder), L"\\");
    const LinkFinder links(root);
    for (const std::wstring& path : request.moPaths)
    {
        const std::wstring full =
            goTrimRight(goCanonicalPath(gbIsRelativePath(path) ? goJoinPath(root, path) : path), L"\\");
        if (!gbStartsWithNoCase(full, root + L'\\'))
            continue;
        // As given: the full form has lost a trailing dot or blank.
        const std::wstring inside = gbIsRelativePath(path) ? path : full.substr(root.size() + 1);
        for (const std::wstring& name : goSplit(inside, L"\\/"))
            if (name != L"." && name != L".." && !gbIsWindowsName(name))
                gvThrowComError(E_INVALIDARG, L"The vault does not hold " + path +
                                                  L": Windows does not take the name " + name +
                                                  L", so the vault passes it over.");
        if (links.mlKindOf(full) == LocalKind::Link)
            gvThrowComError(E_INVALIDARG, L"The vault does not hold " + path +
                                              L": it is a symbolic link or another reparse point, or lies in one, "
                                              L"which the vault does not follow.");
    }
}

StatusReport goCarryOut(const Request& given, const NewNames& newNames)
{
    // A refused run leaves the vault's folder as it was.
    const Request request = goTypeVariables(given, goWrittenVariables(given.mlKind), newNames);
    gvRequireSelectablePaths(request);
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
