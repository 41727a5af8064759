#include "tests/support/macro/MacroFixture.h"

#include "core/task/MacroBuilder.h"
#include "platform/win/Files.h"
#include "platform/win/Text.h"
#include "ui/common/ScriptResource.h"

#include <filesystem>
#include <set>

namespace
{
std::set<std::wstring> goListFiles(const std::wstring& folder)
{
    std::set<std::wstring> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    {
        if (entry.is_regular_file())
            files.insert(entry.path().wstring());
    }
    return files;
}
} // namespace

MacroFixture::MacroFixture(e_taskKind kind, Variables standing)
    : moTemplate(goLoadScriptResource(glGetScriptResourceId(kind))), moStanding(std::move(standing)),
      moApplication(moCad.moStart())
{
    mvStoreSampleFiles();
}

Outcome MacroFixture::moRun(const std::wstring& source, const Variables& variables, const std::wstring& confOrSheet)
{
    moTask.moVariables.clear();
    for (const Variables& list : {moStanding, variables})
    {
        for (const Variable& variable : list)
            moTask.moVariables[variable.moName] = variable.moValue;
    }

    const standin::File& file = moVault.moGetFile(source);
    MacroBuilder builder;
    builder.mvPrepareRun(moVaultObject, moTaskInstance, moTemplate);
    builder.mvSetFile(moPath(source), confOrSheet, file.mlId, file.mlFolderId, 1);

    const std::set<std::wstring> earlierFiles = goListFiles(moFolder.moPath());
    const size_t earlierJobs = moCad.moJournal(L"print").size();
    mvRunInCad(builder.moBuildMacro(moCadVersion));

    Outcome outcome;
    outcome.moJobs = moCad.moJournal(L"print");
    outcome.moJobs.erase(outcome.moJobs.begin(), outcome.moJobs.begin() + earlierJobs);
    outcome.moChangedSettings = moCad.moJournal(L"macro").back();
    std::erase_if(outcome.moChangedSettings, [](const auto& entry) { return !entry.first.starts_with(L"vx"); });

    // Read where the add-in looks for it, since a log anywhere else would leave a failed task counting as done.
    const std::wstring logPath = builder.moGetErrorLogPath();
    outcome.moLog = moFromRoot(goFromBytes(goReadFile(logPath).value_or(""), CP_ACP));
    glReplaceAll(outcome.moLog, L"\r\n", L"\n");
    DeleteFileW(logPath.c_str());

    for (const std::wstring& path : goListFiles(moFolder.moPath()))
    {
        if (earlierFiles.contains(path))
            continue;
        outcome.moOutputs[moFromRoot(path)] = goReadOutput(path);
        DeleteFileW(path.c_str());
    }

    ComPtr<IModelDoc2> open;
    glCheck(moApplication->GetFirstDocument(&open));
    outcome.mbLeftOpen = open.GetInterfacePtr() != nullptr;
    VARIANT_BOOL closed = VARIANT_FALSE;
    glCheck(moApplication->CloseDocuments(VARIANT_TRUE, &closed));
    return outcome;
}

Outcome MacroFixture::moRunCleanly(const std::wstring& source, const Variables& variables,
                                   const std::wstring& confOrSheet)
{
    Outcome outcome = moRun(source, variables, confOrSheet);
    EXPECT_EQ(outcome.moLog, L"") << source;
    EXPECT_FALSE(outcome.mbLeftOpen) << source;
    return outcome;
}

void MacroFixture::mvExpectLogInNetworkFolder()
{
    // A device path begins with two backslashes too, and needs no server.
    moStore(L"Notes.jt");
    EXPECT_EQ(moRun(L"Notes.jt", {{L"ErrorLogPath", LR"(\\?\)" + moFolder.moPath()}}).moLog,
              L"The file extension 'jt' is not supported.\n");
}

void MacroFixture::mvRunInCad(const std::wstring& macro)
{
    const TempFolder folder;
    long error = 0;
    VARIANT_BOOL done = VARIANT_FALSE;
    glCheck(moApplication->RunMacroWithError(Bstr(folder.moWrite(L"Macro.vxb", goToBytes(macro, CP_ACP))),
                                             Bstr(L"VXMacro1"), Bstr(L"main"), 0, &error, &done));
    EXPECT_TRUE(done) << testing::PrintToString(moCad.moJournal(L"macro").back());
}

std::wstring MacroFixture::moFromRoot(std::wstring text) const
{
    glReplaceAll(text, moVault.moRoot() + L"\\", L"");
    return text;
}
