// Tasks that run the built-in macros through the registered DLL.

#include "platform/win/Files.h"
#include "platform/win/ScopeGuard.h"
#include "platform/win/Text.h"
#include "standin/host/Host.h"
#include "tests/support/cad/CadStandIn.h"
#include "tests/support/vault/VaultFixture.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>

using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace
{
class BuiltInTask : public VaultFixture
{
protected:
    /// Sets a task up as its pages do by default, with the variables given after it, and runs it on every file of the
    /// vault, with the variables that `change` changes after the launch.
    standin::Task moRun(standin::TaskKind kind, const std::map<std::wstring, _variant_t>& variables = {},
                        const std::function<void(standin::Task&)>& change = {})
    {
        // Gathered before the run, so outputs that the task adds to the vault are not part of the
        // selection.
        std::vector<std::wstring> paths;
        for (const auto& [id, file] : moVault.moFiles())
            paths.push_back(file.moPath);
        standin::Selection selection = moSelect(paths);

        standin::Host host(moVault, standin::goCreateRegisteredAddIn(), kind);
        host.mvSetUp();
        // Written after the set-up, so they replace its defaults, and before the launch, so they
        // are in place when the instance is launched.
        for (const auto& [name, value] : variables)
            host.moConfiguration.moVariables[name] = value;
        EXPECT_TRUE(host.mbLaunch(selection));
        // Changes the launched instance itself, so the launch did not see these values.
        if (change)
            change(host.moInstance);
        host.moRun(selection);
        // Returned as a copy, since the host ends here.
        return host.moInstance;
    }

    std::vector<std::wstring> moCheckedIn(std::wstring_view extension)
    {
        std::vector<std::wstring> paths;
        for (const auto& [id, file] : moVault.moFiles())
        {
            // A file still checked out is left out, so an output that was written but not checked
            // in counts as missing.
            if (file.moPath.ends_with(extension) && !file.moCheckOut)
                paths.push_back(moVault.moRelativePath(file.moPath));
        }
        return paths;
    }

    CadStandIn moCad;
};
} // namespace

TEST_F(BuiltInTask, ConvertsFilesWhateverTheirNames)
{
    // The quotation mark in the configuration's name may not stand in a Windows file name, so the
    // output says "12 pipe". The text [OutputPath] has to survive as it is, though a task variable
    // has the same name.
    moStore(L"Pi\u00E8ces [2]\\O'Neil {a} 5% [OutputPath].vxtprt", "Vextor part\n[configuration 12\" pipe]\n");
    // The three bytes are U+8868 in UTF-8, which returns as that character in the output's name.
    // Only the last dot becomes an underscore, so ".v2" stays.
    moStore(L"\u56F3\u9762\\\u90E8\u54C1.v2.vxtdrw", "Vextor drawing\n[sheet \xE8\xA1\xA8 1]\n");

    EXPECT_EQ(moRun(standin::TaskKind::Convert).mlStatus, ZvrStatus_Done);
    EXPECT_THAT(moCheckedIn(L".pdf"),
                UnorderedElementsAre(L"Pi\u00E8ces [2]\\O'Neil {a} 5% [OutputPath]_vxtprt_12 pipe.pdf",
                                     L"\u56F3\u9762\\\u90E8\u54C1.v2_vxtdrw_\u8868 1.pdf"));
}

TEST_F(BuiltInTask, AFileThatCannotBeOpenedFailsTheTaskButNotTheOtherFiles)
{
    moStore(L"A.vxtprt", "Vextor part\n");
    moStore(L"B.vxtprt", "no document");
    moStore(L"C.vxtasm", "Vextor assembly\n");

    // One bad file decides the status, but A and C, stored before and after it, are still
    // converted.
    EXPECT_EQ(moRun(standin::TaskKind::Convert).mlStatus, ZvrStatus_Failed);
    EXPECT_THAT(moCheckedIn(L".pdf"), UnorderedElementsAre(L"A_vxtprt_Default.pdf", L"C_vxtasm_Default.pdf"));
    const std::vector<std::wstring> logs = moCheckedIn(L".log");
    ASSERT_EQ(logs.size(), 1U);
    EXPECT_THAT(goReadFile(moPath(logs[0])).value_or(""), HasSubstr("B.vxtprt' failed. Error code 12 returned."));
}

// The option's page writes 1 for a file each, and the macro takes any value but 0 for it.
TEST_F(BuiltInTask, ChecksInAFileForEachFlatPatternWhateverNumberAsksForThem)
{
    moStore(L"Sheet.vxtprt", "Vextor part\nflat pattern = Left\nflat pattern = Right\n");
    const standin::Task run =
        moRun(standin::TaskKind::Convert, {{L"FileFormat", _variant_t(8L)}, {L"SheetMetalExportAs", _variant_t(2L)}});
    EXPECT_EQ(run.mlStatus, ZvrStatus_Done);
    EXPECT_THAT(moCheckedIn(L".dxf"),
                UnorderedElementsAre(L"Left - Sheet_vxtprt_Default.dxf", L"Right - Sheet_vxtprt_Default.dxf"));
}

TEST_F(BuiltInTask, AnOutputPathThatNamesNoDriveOrShareWritesNothingAndFailsTheTask)
{
    moStore(L"Bracket.vxtprt", "Vextor part\n[configuration Default]\n[configuration Blue]\n");
    // The CAD application works in the folder of the process that starts it.
    const std::wstring working = moFolder.moPath(L"Working");
    std::filesystem::create_directory(working);
    const std::wstring earlier = std::filesystem::current_path().native();
    ASSERT_TRUE(SetCurrentDirectoryW(working.c_str()));
    // The current folder belongs to the whole process, so it is put back even if an assertion
    // leaves the test early. Windows would also refuse to delete the folder while it is current.
    const ScopeGuard restore([&] { SetCurrentDirectoryW(earlier.c_str()); });

    const standin::Task instance = moRun(standin::TaskKind::Convert, {}, [](standin::Task& task) {
        task.mvSet(L"OutputPath", L"");
        task.mvSet(L"OutputConfs", 2);
        task.mvSet(L"FileConfs", 4);
    });

    EXPECT_EQ(instance.mlStatus, ZvrStatus_Failed);
    // An output with a bare name such as _0.pdf would land in the working folder, so that must
    // still be empty.
    EXPECT_TRUE(std::filesystem::is_empty(working));
    EXPECT_THAT(moCheckedIn(L".pdf"), IsEmpty());
    const std::vector<std::wstring> logs = moCheckedIn(L".log");
    ASSERT_EQ(logs.size(), 1U);
    EXPECT_THAT(goReadFile(moPath(logs[0])).value_or(""),
                HasSubstr("The output '_0.pdf' of the file '" + goToBytes(moPath(L"Bracket.vxtprt"), CP_ACP) +
                          "' was skipped, because its path names no drive or network share."));
}

TEST_F(BuiltInTask, PrintsTheSampleVault)
{
    mvStoreSampleFiles();

    EXPECT_EQ(moRun(standin::TaskKind::Print).mlStatus, ZvrStatus_Done);
    std::vector<std::wstring> printed;
    for (const Record& job : moCad.moJournal(L"print"))
        printed.push_back(moVault.moRelativePath(job.at(L"source")));
    EXPECT_THAT(printed, UnorderedElementsAre(L"Bracket.vxtprt", L"Gearbox.vxtasm", L"Bracket.vxtdrw"));
}
