#include "tests/vault/ManagerFixture.h"

using testing::ElementsAre;

namespace
{
class SelectionTest : public ManagerFixture
{
protected:
    /// The names of the files that a launch would list.
    std::vector<std::wstring> moLaunch(e_taskKind kind, standin::Selection&& selection)
    {
        moTask.mvSet(L"__type", kind);
        ZvrManager::FileList files;
        moManager.mvGetFiles(moVaultObject, moTaskInstance, *selection.moInOut(), files, false);
        std::vector<std::wstring> names;
        for (const auto& file : files)
            names.push_back(goFileName(file->moPath));
        return names;
    }
};
} // namespace

TEST_F(SelectionTest, EachLaunchExpandsFoldersForItsOwnKindOfTask)
{
    for (const wchar_t* path : {LR"(Top\A\deep.WRL)", LR"(Top\b.vxtprt)", LR"(Top\notes.txt)", LR"(Top\plain)",
                                L"picked.txt", LR"(v1.0\plain)"})
        moStore(path);
    const std::vector<standin::SelectedItem> items = {
        standin::goSelectItem(moVault, L"picked.txt"),
        standin::goSelectItem(moVault, LR"(v1.0\plain)"),
        {.mlKind = ZvrObject_Folder, .moPath = moPath(L"Gone")},
        {.mlKind = 3, .moPath = moPath(L"picked.txt")},
        standin::goSelectItem(moVault, L"Top"),
    };

    EXPECT_THAT(moLaunch(kConvertTask, standin::Selection(items)),
                ElementsAre(L"picked.txt", L"b.vxtprt", L"deep.WRL"));
    EXPECT_THAT(moLaunch(kPrintTask, standin::Selection(items)),
                ElementsAre(L"picked.txt", L"b.vxtprt", L"notes.txt", L"plain", L"deep.WRL"));
    EXPECT_EQ(moVault.moCalls.mlCount("IZvrUtilityFactory::mlCreateUtility"), 0);
}

TEST_F(SelectionTest, AWalkThatFailsRaisesInsteadOfLosingFiles)
{
    moStore(LR"(Top\Sub\a.vxtprt)");
    for (const char* call : {"IZvrVault5::mlGetFolderFromPath", "IZvrFolder::mlGetNextSubFolder",
                             "IZvrFolder::mlGetNextFile", "IZvrPos::mlIsAtEnd", "IZvrTaskInstance::mlGetVariable"})
    {
        moVault.moCalls.mvReset();
        moVault.moCalls.mvFail(call, E_ACCESSDENIED);
        EXPECT_EQ(glGuard([&] { moLaunch(kScriptTask, moSelect({L"Top"})); }), E_ACCESSDENIED) << call;
    }
}

TEST_F(SelectionTest, FetchesTheSelectedVersionsAndLearnsWhichCame)
{
    for (const char* content : {"first", "second"})
    {
        moStore(L"old.VXTPRT", content);
        moStore(L"latest.step", content);
    }
    moVault.mvFetch(moVault.moGetFile(L"latest.step"), 1);
    std::vector items = {standin::goSelectItem(moVault, L"old.VXTPRT"), standin::goSelectItem(moVault, L"latest.step")};
    items[0].mlVersion = 1;
    items[0].moConfiguration = L"Blue";
    items[1].mlVersion = -5;

    mvBeginRun(standin::Selection(items));

    EXPECT_EQ(goReadFile(moPath(L"old.VXTPRT")), "first");
    EXPECT_EQ(goReadFile(moPath(L"latest.step")), "second");
    ASSERT_EQ(moSelected.size(), 2u);
    EXPECT_EQ(moSelected[0]->moConfiguration, L"Blue");
    EXPECT_TRUE(moSelected[0]->mbNative && !moSelected[1]->mbNative);
    EXPECT_EQ(moSelected[0]->mlVersionGot, 1);
    EXPECT_EQ(moSelected[1]->mlVersionGot, 2);
}

TEST_F(SelectionTest, TheTaskChoosesTheVersionOfReferences)
{
    moStore(L"part.vxtprt", "as built");
    const long partId = moStore(L"part.vxtprt", "latest").mlId;
    moStore(L"top.vxtasm").moVersion().moReferences = {{partId, 1}};
    const struct
    {
        std::map<std::wstring, long> moVariables;
        const char* moFetched;
    } cases[] = {
        {{{L"SourceRefs", 3}}, "as built"},
        {{{L"SourceRefs", 2}, {L"__printer_refversiontype", 0}}, "latest"},
        {{{L"__printer_refversiontype", 0}}, "as built"},
        {{{L"__printer_refversiontype", 1}}, "latest"},
        {{}, "latest"},
    };
    for (const auto& row : cases)
    {
        moTask.moVariables = {row.moVariables.begin(), row.moVariables.end()};
        mvBeginRun(moSelect({L"top.vxtasm"}));
        EXPECT_EQ(goReadFile(moPath(L"part.vxtprt")), row.moFetched);
    }
}

TEST_F(SelectionTest, WorkInProgressOnThisComputerIsNotOverwritten)
{
    moVault.mvCheckOut(moStore(L"mine.vxtprt", "stored"));
    moStore(L"stale.vxtprt", "stored");
    moWriteLocal(L"mine.vxtprt", "changed");
    moWriteLocal(L"stale.vxtprt", "changed");

    mvBeginRun(moSelect({L"mine.vxtprt", L"stale.vxtprt"}));

    EXPECT_EQ(goReadFile(moPath(L"mine.vxtprt")), "changed");
    EXPECT_EQ(goReadFile(moPath(L"stale.vxtprt")), "stored");
}

TEST_F(SelectionTest, RaisesTheFirstErrorThatTheGetReports)
{
    moStore(L"secret.vxtprt").mlAccess = standin::Access::Listed;
    moStore(L"young.vxtprt");
    std::vector items = {standin::goSelectItem(moVault, L"secret.vxtprt"),
                         standin::goSelectItem(moVault, L"young.vxtprt")};
    items[1].mlVersion = 9;

    EXPECT_EQ(glGuard([&] { mvBeginRun(standin::Selection(items)); }), E_ZVR_PERMISSION_DENIED);
    EXPECT_EQ(moSelected.size(), 2u);
}

TEST_F(SelectionTest, AccessIsDeniedOnlyToVaultFilesThatTheUserMayNotRead)
{
    moStore(L"open.map");
    moStore(L"listed.map").mlAccess = standin::Access::Listed;
    moStore(L"hidden.map").mlAccess = standin::Access::Hidden;
    moVault.mbRootEndsInBackslash = true;
    ASSERT_EQ(moManager.mlInit(moVaultObject, kConvertTask, false), S_OK);

    const std::pair<std::wstring, bool> cases[] = {
        {L"open.map", true}, {L"absent.map", true}, {L"listed.map", false}, {L"hidden.map", false}};
    for (const auto& [name, expected] : cases)
    {
        std::wstring path = L"<VaultPath>\\" + name;
        EXPECT_EQ(moManager.mbHasFileAccess(path), expected) << name;
        EXPECT_EQ(path, moPath(name));
    }
}

TEST_F(SelectionTest, AccessIsAskedForTheFileThatAPathNamesHoweverItAndTheRootAreSpelt)
{
    moStore(LR"(Sub\hidden.map)").mlAccess = standin::Access::Hidden;
    const std::wstring hidden = moPath(LR"(Sub\hidden.map)");
    const wchar_t* spellings[] = {LR"(Sub\hidden.map)", LR"(Sub\\hidden.map)", L"/Sub/hidden.map",
                                  LR"(Sub\..\Sub\hidden.map)", LR"(.\Sub\.\hidden.map)"};
    for (const bool endsInBackslash : {false, true})
    {
        moVault.mbRootEndsInBackslash = endsInBackslash;
        ASSERT_EQ(moManager.mlInit(moVaultObject, kConvertTask, false), S_OK);
        for (const std::wstring spelling : spellings)
        {
            std::wstring path = L"<VaultPath>\\" + spelling;
            EXPECT_FALSE(moManager.mbHasFileAccess(path)) << path;
            EXPECT_EQ(path, hidden);
        }

        // Without a separator of its own the text goes on from the root as the host spells it.
        std::wstring path = LR"(<VaultPath>Sub\hidden.map)";
        EXPECT_EQ(moManager.mbHasFileAccess(path), !endsInBackslash) << endsInBackslash;
        EXPECT_EQ(path, endsInBackslash ? hidden : moVault.moRoot() + LR"(Sub\hidden.map)");
    }
}

TEST_F(SelectionTest, ARootThatCannotBeReadEndsTheInitialisationAfterThePreviousRunIsForgotten)
{
    mvBeginRun(moSelect({}));
    mvSave(L"out.pdf");
    ASSERT_EQ(moManager.mlCountExistingFiles(true, true), 1u);

    moVault.moCalls.mvFail("IZvrVault5::mlGetRootFolderPath", E_ACCESSDENIED);
    EXPECT_EQ(moManager.mlInit(moVaultObject, kPrintTask, true), E_ACCESSDENIED);
    EXPECT_EQ(moManager.mlCountExistingFiles(true, true), 0u);

    moVault.moCalls.mvReset();
    std::wstring path = L"<VaultPath>\\x.map";
    moManager.mbHasFileAccess(path);
    EXPECT_EQ(path, moPath(L"x.map")) << "the earlier root";
}
