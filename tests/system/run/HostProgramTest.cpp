// The host program as scripts/run starts it, seen through what it prints.

#include "platform/com/ComError.h"
#include "platform/win/Files.h"
#include "platform/win/Handles.h"
#include "platform/win/ScopeGuard.h"
#include "platform/win/Text.h"
#include "standin/vault/LocalFiles.h"
#include "standin/vault/Vault.h"
#include "tests/support/Folders.h"
#include "tests/support/UnixFiles.h"
#include "tests/support/session/Macros.h"

#include <gmock/gmock.h>

#include <optional>

using testing::EndsWith;
using testing::StartsWith;

namespace
{
constexpr DWORD kLongestRunMilliseconds = 120'000;

struct HostRun
{
    DWORD mlExitCode = 0;
    std::string moOutput;
};

/// Its output goes to a file rather than a pipe, which a service that Wine starts on the way could hold open.
HostRun goRunHost(const TempFolder& folder, const std::wstring& arguments)
{
    const std::wstring outputPath = folder.moPath(L"output.txt");
    SECURITY_ATTRIBUTES inherited{};
    inherited.nLength = sizeof(inherited);
    inherited.bInheritHandle = TRUE;
    const UniqueHandle output = goOwnFile(CreateFileW(outputPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherited,
                                                      CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!output)
        gvThrowComError(glLastError());

    std::wstring commandLine = L"\"" + goBuiltPath(LR"(programs\host\Host.exe)") + L"\" " + arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = output.get();
    startup.hStdError = output.get();
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &started))
        gvThrowComError(glLastError());
    const UniqueHandle process(started.hProcess);
    const UniqueHandle thread(started.hThread);

    HostRun run;
    if (WaitForSingleObject(process.get(), kLongestRunMilliseconds) != WAIT_OBJECT_0)
    {
        TerminateProcess(process.get(), 1);
        ADD_FAILURE() << "The host did not end.";
    }
    GetExitCodeProcess(process.get(), &run.mlExitCode);
    run.moOutput = goReadFile(outputPath).value_or("");
    return run;
}

/// A vault folder in the temporary folder that holds the sample's part alone.
std::wstring goMakePartVault(const TempFolder& folder)
{
    const std::wstring vault = folder.moPath(L"Vault");
    CreateDirectoryW(vault.c_str(), nullptr);
    EXPECT_TRUE(CopyFileW(goBuiltPath(LR"(..\standin\sample-vault\Bracket.vxtprt)").c_str(),
                          goJoinPath(vault, L"Bracket.vxtprt").c_str(), TRUE));
    return vault;
}

/// Each entry of a folder and its subfolders with its attributes and content, to see whether anything changed.
std::vector<std::string> goDescribeFolder(const std::wstring& folder)
{
    std::vector<std::string> entries;
    for (const std::wstring& path : standin::goListFolder(folder))
    {
        const DWORD attributes = GetFileAttributesW(path.c_str());
        entries.push_back(goToBytes(goFileName(path), CP_UTF8) + goToBytes(goFormat(L" %lx ", attributes), CP_UTF8) +
                          goReadFile(path).value_or(""));
        // A name that Windows does not take shows no attributes.
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
            std::ranges::move(goDescribeFolder(path), std::back_inserter(entries));
    }
    return entries;
}

struct Case
{
    std::string moStatement;
    bool mbRunsLines;
    std::string moTail;
};
} // namespace

TEST(HostProgram, AMacroThatDoesNotCompileOrStopsOnAnErrorShowsItsLineAndTheErrorBesideTheFailure)
{
    // The add-in puts two lines of its own before the task's macro, so that its statement is on line 9.
    const Case cases[] = {
        {"If False Then vxModel.GetTitel", false,
         "\nMacro error 20 on line 9:\n"
         "  If False Then vxModel.GetTitel\n"
         "  Compile error: Method or data member not found\n"
         "\nstatus 9: Failed to run Vextor macro. Reason: Call failed.\n"},
        {"  Dim app As Object: Set app = Application.Vexdesk: app.Ghost 1", true,
         "\nMacro error 12 on line 9:\n"
         "  Dim app As Object: Set app = Application.Vexdesk: app.Ghost 1\n"
         "  Run-time error 438: Object doesn't support this property or method\n"
         "\nstatus 9: Failed to run Vextor macro. Reason: Unhandled exception.\n"},
    };
    for (const Case& test : cases)
    {
        const TempFolder folder;
        const std::wstring vault = goMakePartVault(folder);
        const std::wstring script =
            folder.moWrite(L"Task.vba", "Option Explicit\r\nDim vxModel As Vexdesk.ModelDoc2\r\n\r\nSub main()\r\n"
                                        "Open \"<Filepath>.ran\" For Output As #1\r\nClose #1\r\n" +
                                            test.moStatement + "\r\nEnd Sub\r\n");

        const HostRun run =
            goRunHost(folder, L"script \"" + vault + L"\" --script \"" + script + L"\" --select Bracket.vxtprt");
        EXPECT_EQ(run.mlExitCode, 1U) << test.moStatement;
        EXPECT_THAT(run.moOutput, EndsWith(test.moTail)) << test.moStatement;
        EXPECT_EQ(gbFileExists(goJoinPath(vault, L"Bracket.vxtprt.ran")), test.mbRunsLines) << test.moStatement;
    }
}

TEST(HostProgram, ListsAFileThatIsBothASourceAndAnOutputOnceAndNamesWhatTheFolderHoldsThatWindowsCannotName)
{
    const TempFolder folder;
    const std::wstring vault = goMakePartVault(folder);
    // Only a path that Windows takes as it stands can make such a name, or take it away again.
    const std::wstring odd = LR"(\\?\)" + goJoinPath(vault, L"Notes.txt.");
    const ScopeGuard removeOdd([&] { DeleteFileW(odd.c_str()); });
    ASSERT_TRUE(goOwnFile(CreateFileW(odd.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr)));
    const std::wstring script =
        folder.moWrite(L"Task.vba", goToBytes(goMakeMacro(LR"(If Right("<Filepath>", 4) <> ".pdf" Then
    OpenFile "<Filepath>" : SaveAs "<Filepath>.pdf" : CloseFile
End If)"),
                                              CP_UTF8));
    const std::wstring arguments = L"script \"" + vault + L"\" --script \"" + script + L"\" --select Bracket.vxtprt";
    ASSERT_EQ(goRunHost(folder, arguments).mlExitCode, 0U);

    // The output of the first run is a source of the second, which makes its next version.
    const HostRun run = goRunHost(folder, arguments + L" --select Bracket.vxtprt.pdf");
    EXPECT_EQ(run.mlExitCode, 0U) << run.moOutput;
    EXPECT_THAT(run.moOutput,
                StartsWith("Notes.txt.: Windows does not take this name, so the vault passes it over.\n"));
    EXPECT_THAT(run.moOutput, EndsWith("\nSource files:\n  Bracket.vxtprt (version 1, checked in)\n"
                                       "\nOutputs:\n  Bracket.vxtprt.pdf (version 2, checked in)\n\nstatus 7\n"));
}

TEST(HostProgram, IsRefusedAFolderThatAnotherRunHolds)
{
    const TempFolder folder;
    const std::wstring vault = goMakePartVault(folder);
    const std::wstring script = folder.moWrite(L"Task.vba", "Sub main()\r\nEnd Sub\r\n");
    const std::wstring arguments = L"script \"" + vault + L"\" --script \"" + script + L"\"";
    std::optional<standin::Vault> other(std::in_place, vault, standin::History::KeptInFolder);

    const HostRun refused = goRunHost(folder, arguments);
    EXPECT_EQ(refused.mlExitCode, 1U);
    EXPECT_THAT(refused.moOutput,
                EndsWith("\nstatus 9: The vault in " + goToBytes(vault, CP_UTF8) +
                         " is in use by another run, which holds it until it ends. Run again then.\n"));

    other.reset();
    EXPECT_EQ(goRunHost(folder, arguments).mlExitCode, 0U);
}

// A name that the setup did not write is most often misspelt, and set it would change nothing: it is refused with the
// names that the setup wrote, unless it is given as new.
TEST(HostProgram, AVariableThatTheSetupDidNotWriteIsRefusedUnlessItIsNew)
{
    const TempFolder folder;
    const std::wstring vault = goMakePartVault(folder);
    const std::wstring start = L"convert \"" + vault + L"\" --select Bracket.vxtprt ";

    const HostRun misspelt = goRunHost(folder, start + L"--set ReplaceOuput=false");
    EXPECT_EQ(misspelt.mlExitCode, 1U);
    EXPECT_THAT(misspelt.moOutput, testing::HasSubstr("status 9: The setup of the task did not write the variable "
                                                      "ReplaceOuput. Set one that it did not write with --set-new."));
    EXPECT_THAT(misspelt.moOutput, testing::HasSubstr(", ReplaceOutput, "));
    EXPECT_FALSE(gbFileExists(goJoinPath(vault, L"Bracket_vxtprt_Default.pdf")));

    const HostRun written = goRunHost(folder, start + L"--set replaceoutput=false --set-new Extra=1");
    EXPECT_EQ(written.mlExitCode, 0U) << written.moOutput;
    EXPECT_THAT(written.moOutput, EndsWith("\nstatus 7\n"));
}

// A run that is refused for its arguments is refused before the vault is opened, which checks in what the folder holds
// and makes it read-only.
TEST(HostProgram, AVariableThatIsRefusedLeavesTheFolderAsItWasAndIsNamedWithWhatIsWrong)
{
    const std::pair<const wchar_t*, std::string> cases[] = {
        {L"--set ReplaceOuput=false", "status 9: The setup of the task did not write the variable ReplaceOuput. "},
        {L"--set ReplaceOutput=flase", "status 9: The value \"flase\" does not fit the variable ReplaceOutput, which "
                                       "the setup of the task wrote as true or false.\n"},
        {L"--set FileFormat=5.5",
         "status 9: The value \"5.5\" does not fit the variable FileFormat, which the setup of the task wrote as a "
         "whole number.\n"},
        {L"--set-new replaceoutput=false", "status 9: The setup of the task writes the variable replaceoutput itself, "
                                           "so --set is the option for it, not --set-new.\n"},
    };
    for (const auto& [argument, message] : cases)
    {
        const TempFolder folder;
        const std::wstring vault = goMakePartVault(folder);
        folder.moWrite(LR"(Vault\New.vxtprt)", "Vextor part\n");
        const std::vector<std::string> before = goDescribeFolder(vault);

        const HostRun run = goRunHost(folder, L"convert \"" + vault + L"\" " + argument);
        EXPECT_EQ(run.mlExitCode, 1U) << argument;
        EXPECT_THAT(run.moOutput, testing::HasSubstr(message)) << argument;
        EXPECT_EQ(goDescribeFolder(vault), before) << argument;
    }
}

// The vault would pass such a path over once it had been opened, and by then it has checked in the folder's files.
TEST(HostProgram, ASelectedPathThatTheVaultPassesOverIsRefusedAndLeavesTheFolderAsItWas)
{
    const TempFolder folder;
    const std::wstring vault = goMakePartVault(folder);
    folder.moWrite(LR"(Vault\New.vxtprt)", "Vextor part\n");
    const std::wstring outsideFile = folder.moWrite(L"Outside.vxtprt", "Vextor part\n");
    const std::wstring outsideFolder = folder.moPath(L"Elsewhere");
    CreateDirectoryW(outsideFolder.c_str(), nullptr);
    folder.moWrite(LR"(Elsewhere\Inner.vxtprt)", "Vextor part\n");
    const SymbolicLinks links(vault, {{L"Linked.vxtprt", outsideFile}, {L"Library", outsideFolder}});
    const std::wstring odd = LR"(\\?\)" + goJoinPath(vault, L"Odd.vxtprt.");
    const ScopeGuard removeOdd([&] { DeleteFileW(odd.c_str()); });
    ASSERT_TRUE(goOwnFile(CreateFileW(odd.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr)));
    const std::pair<const wchar_t*, std::string> cases[] = {
        {L"Linked.vxtprt", "status 9: The vault does not hold Linked.vxtprt: it is a symbolic link"},
        {LR"(Library\Inner.vxtprt)", "status 9: The vault does not hold Library\\Inner.vxtprt: it is a symbolic link"},
        {L"Odd.vxtprt.", "status 9: The vault does not hold Odd.vxtprt.: Windows does not take the name Odd.vxtprt."},
    };
    const std::vector<std::string> before = goDescribeFolder(vault);
    for (const auto& [path, message] : cases)
    {
        const HostRun run = goRunHost(folder, L"convert \"" + vault + L"\" --select \"" + path + L"\"");
        EXPECT_EQ(run.mlExitCode, 1U) << run.moOutput;
        EXPECT_THAT(run.moOutput, testing::HasSubstr(message)) << run.moOutput;
        EXPECT_EQ(goDescribeFolder(vault), before) << run.moOutput;
    }
}
