/*
 * Runs the format check alone over the sample vault and judges it by its result code, the reports
 * on the task and the bytes of the error log. The fixture builds a new vault layer, macro builder
 * and run for each check. The task's variables, the vault with its local copies and the log carry
 * over from one check to the next, so the order of steps within a test matters.
 */
#include "core/addin/FormatCheck.h"

#include "core/task/OutputFormatTable.h"
#include "platform/win/Text.h"
#include "tests/core/addin/TaskRunFixture.h"
#include "tests/support/UnixFiles.h"
#include "tests/support/vault/Spellings.h"

#include <algorithm>

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
class FormatChecks : public TaskRunFixture
{
protected:
    HRESULT mlCheck(const std::wstring& path)
    {
        // Without this the reports of an earlier check would stay in the list and upset the exact
        // matches below. The error log is not emptied here.
        moTask.moReports.clear();
        MacroBuilder builder;
        builder.mvPrepareRun(moVaultObject, moTaskInstance, L"");
        ZvrManager vaultLayer;
        vaultLayer.mlInit(moVaultObject, kConvertTask, false);

        ZvrCmd command{};
        TaskRun run{moVaultObject, moTaskInstance, command, nullptr};
        ZvrManager::File file;
        file.moPath = moPath(path);
        return FormatCheck(run, vaultLayer, builder).mlCheck(file);
    }
};

// Ways of writing a file's path that name it through no drive or share: the device of its volume, the volume's name,
// and Wine's form for a path of its host system, the one of them that Wine opens.
std::vector<std::pair<std::wstring, std::wstring>> goDeviceFormsOf(const std::wstring& file)
{
    // Takes a path that begins with a drive: C:\Vault\a.txt gives C: and \Vault\a.txt, whose
    // leading backslash joins it to the prefixes below.
    const std::wstring drive = file.substr(0, 2);
    const std::wstring rest = file.substr(2);
    std::vector<std::pair<std::wstring, std::wstring>> forms;
    std::wstring device(MAX_PATH, L'\0');
    if (QueryDosDeviceW(drive.c_str(), device.data(), MAX_PATH) > 0)
        forms.emplace_back(L"volume device", LR"(\\?\GLOBALROOT)" + std::wstring(device.c_str()) + rest);
    std::wstring volume(MAX_PATH, L'\0');
    // Windows wants a backslash after the drive and gives one after the volume's name. That one is
    // trimmed, since the rest brings its own.
    if (GetVolumeNameForVolumeMountPointW((drive + L"\\").c_str(), volume.data(), MAX_PATH))
        forms.emplace_back(L"volume name", goTrimRight(volume.c_str(), L"\\") + rest);
    std::wstring hostPath = goUnixPath(file);
    std::ranges::replace(hostPath, L'/', L'\\');
    if (!hostPath.empty())
        forms.emplace_back(L"host system", LR"(\\?\unix)" + hostPath);
    return forms;
}
} // namespace

TEST_F(FormatChecks, EachKindOfModelNeedsItsOwnThemeToBeReadable)
{
    moStore(LR"(Secret\theme.xml)").mlAccess = standin::Access::Listed;
    moTask.mvSet(L"FileFormat", L"3d pdf - mbd (*.PDF)");
    moTask.mvSet(L"Asm3DPDFThemePath", LR"(<VaultPath>\Secret\theme.xml)");
    // A drawing passes although the part's theme variable is missing and the assembly's theme is
    // out of reach. For a part the missing variable is itself an error, while an empty one is
    // accepted.
    EXPECT_EQ(mlCheck(kDrawing), S_OK);
    EXPECT_EQ(mlCheck(kPart), E_UNEXPECTED);
    moTask.mvSet(L"Part3DPDFThemePath", L"");
    EXPECT_EQ(mlCheck(kPart), S_OK);

    const std::wstring message = L"No Permission to access 3dPDF Theme Path";
    EXPECT_EQ(mlCheck(kAssembly), E_ZVR_PERMISSION_DENIED);
    EXPECT_THAT(moTask.moReports, ElementsAre(mzoFailed(E_ZVR_PERMISSION_DENIED, message)));
    // One line after four checks: the missing variable was not logged. The placeholder is written
    // out as the full path.
    EXPECT_EQ(moErrorLog(), goToBytes(message + L" '" + moPath(LR"(Secret\theme.xml)") + L"' ", CP_ACP));

    moTask.moVariables.erase(L"FileFormat");
    EXPECT_EQ(mlCheck(kDrawing), E_UNEXPECTED);
}

TEST_F(FormatChecks, OnlyAPartNeedsTheMapFileAndOnlyWhenItIsNotSwitchedOff)
{
    moTask.mvSet(L"FileFormat", kFormatDwg);
    EXPECT_EQ(mlCheck(kPart), S_OK);
    moTask.mvSet(L"MapFilePath", moFolder.moWrite(L"map.txt", ""));
    EXPECT_EQ(mlCheck(kPart), S_OK);

    moTask.mvSet(L"MapFilePath", moFolder.moPath(L"missing.txt"));
    EXPECT_EQ(mlCheck(kDrawing), S_OK);
    EXPECT_EQ(mlCheck(kPart), E_ZVR_PERMISSION_DENIED);
    EXPECT_THAT(moTask.moReports, ElementsAre(mzoFailed(E_ZVR_PERMISSION_DENIED, L"No Permission to access map file")));

    // The path still names no file, so it is this switch that lets the part through.
    moTask.mvSet(L"EnableMapFile", 0);
    EXPECT_EQ(mlCheck(kPart), S_OK);
}

TEST_F(FormatChecks, AMapFileInTheVaultIsFetchedInItsLatestVersion)
{
    moStore(L"map.txt", "old");
    // Storing the same path again adds a second version. Fetching version 1 puts the old text on
    // disk, so reading "new" after the check proves that it fetched version 2.
    standin::File& map = moStore(L"map.txt", "new");
    moTask.mvSet(L"FileFormat", kFormatDxf);
    moTask.mvSet(L"MapFilePath", LR"(<VaultPath>\map.txt)");
    moVault.mvFetch(map, 1);
    EXPECT_EQ(mlCheck(kPart), S_OK);
    EXPECT_EQ(goReadFile(map.moPath), "new");

    // This failure does not show while the local copy is the latest, as the check before left it.
    // With version 1 back on disk the fetch is tried, and its error is reported but not logged.
    moVault.moCalls.mvFail("IZvrFile::mlGetLocalCopy", E_ABORT);
    EXPECT_EQ(mlCheck(kPart), S_OK);
    moVault.mvFetch(map, 1);
    EXPECT_EQ(mlCheck(kPart), E_ABORT);
    EXPECT_THAT(moTask.moReports, ElementsAre(mzoFailed(E_ABORT, L"Can't get map file ")));
    EXPECT_THAT(moErrorLog(), IsEmpty());

    map.mlAccess = standin::Access::Hidden;
    EXPECT_EQ(mlCheck(kPart), E_ZVR_PERMISSION_DENIED);
}

TEST_F(FormatChecks, AMapFileIsFetchedWithEitherSeparatorAfterARootThatEndsInOne)
{
    moStore(LR"(Maps\map.txt)", "old");
    standin::File& map = moStore(LR"(Maps\map.txt)", "new");
    moTask.mvSet(L"FileFormat", kFormatDxf);
    moVault.mbRootEndsInBackslash = true;
    for (const wchar_t* path : {LR"(<VaultPath>Maps\map.txt)", LR"(<VaultPath>\Maps\map.txt)"})
    {
        moTask.mvSet(L"MapFilePath", path);
        // Puts the old text back for each path, or the second would pass on the copy that the
        // first has fetched.
        moVault.mvFetch(map, 1);
        EXPECT_EQ(mlCheck(kPart), S_OK) << path;
        EXPECT_EQ(goReadFile(map.moPath), "new") << path;
    }
}

TEST_F(FormatChecks, AVaultFileIsCheckedAndAMapFileFetchedHoweverItsPathIsSpelt)
{
    moStore(LR"(Shared Files\hidden.xml)").mlAccess = standin::Access::Hidden;
    moStore(LR"(Shared Files\map.txt)", "old");
    standin::File& map = moStore(LR"(Shared Files\map.txt)", "new");
    const FolderLink link(moFolder.moPath(L"Shared link"), moPath(L"Shared Files"));
    ASSERT_TRUE(link.mbExists());

    std::vector<Spelling> spellings =
        goSpellingsOf(moPath(L"Shared Files"), moFolder.moPath(L"Shared link"), moPath(L"Shared Files"));
    spellings.push_back({L"placeholder after a prefix", LR"(\\?\<VaultPath>\Shared Files)"});
    for (const auto& [name, folder] : spellings)
    {
        moTask.mvSet(L"FileFormat", kFormat3dPdf);
        moTask.mvSet(L"Part3DPDFThemePath", folder + LR"(\hidden.xml)");
        EXPECT_EQ(mlCheck(kPart), E_ZVR_PERMISSION_DENIED) << name;

        // The log grows from check to check, and the comparison below is with its whole content,
        // so earlier lines have to go.
        DeleteFileW(moPath(moLogName()).c_str());
        moTask.mvSet(L"FileFormat", kFormatDxf);
        moTask.mvSet(L"MapFilePath", folder + LR"(\hidden.xml)");
        EXPECT_EQ(mlCheck(kPart), E_ZVR_PERMISSION_DENIED) << name;
        EXPECT_EQ(
            moErrorLog(),
            goToBytes(L"No Permission to access map file '" + moPath(LR"(Shared Files\hidden.xml)") + L"' ", CP_ACP))
            << name;

        moTask.mvSet(L"MapFilePath", folder + LR"(\map.txt)");
        moVault.mvFetch(map, 1);
        EXPECT_EQ(mlCheck(kPart), S_OK) << name;
        EXPECT_EQ(goReadFile(map.moPath), "new") << name;
    }
}

TEST_F(FormatChecks, AVaultFileNamedThroughNoDriveOrShareIsRefusedForTheVaultCannotCheckIt)
{
    standin::File& hidden = moStore(LR"(Secret\map.txt)");
    hidden.mlAccess = standin::Access::Hidden;
    const std::vector<std::pair<std::wstring, std::wstring>> forms = goDeviceFormsOf(hidden.moPath);
    // With no form to try, the loop would pass without having checked anything.
    ASSERT_FALSE(forms.empty());
    for (const auto& [name, path] : forms)
    {
        moTask.mvSet(L"FileFormat", kFormat3dPdf);
        moTask.mvSet(L"Part3DPDFThemePath", path);
        EXPECT_EQ(mlCheck(kPart), E_ZVR_PERMISSION_DENIED) << name;

        moTask.mvSet(L"FileFormat", kFormatDxf);
        moTask.mvSet(L"MapFilePath", path);
        EXPECT_EQ(mlCheck(kPart), E_ZVR_PERMISSION_DENIED) << name;
        EXPECT_THAT(moTask.moReports,
                    ElementsAre(mzoFailed(E_ZVR_PERMISSION_DENIED, L"No Permission to access map file")))
            << name;
    }
}
