#include "tests/vault/ManagerFixture.h"

#include "platform/win/Text.h"
#include "standin/vault/LocalFiles.h"
#include "tests/support/vault/Spellings.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace
{
class CheckInTest : public ManagerFixture
{
protected:
    void mvBegin(e_taskKind kind = kConvertTask) { mvBeginRun(moSelect({moPart.moPath}), kind); }

    std::vector<ZvrResultFileItem> moResults(bool withAddedSingly) const
    {
        std::vector<ZvrResultFileItem> results;
        EXPECT_EQ(moManager.mlGetVaultResults(results, withAddedSingly), S_OK);
        return results;
    }

    ZvrResultFileItem moResult(const std::wstring& path, long version)
    {
        const standin::File& file = moVault.moGetFile(path);
        return {file.mlId, 1, file.mlFolderId, version};
    }

    standin::File& moPart = moStore(L"Bracket.vxtprt", "source");
};
} // namespace

TEST_F(CheckInTest, NewOutputsAreAddedAndExistingOnesGetAVersion)
{
    moStore(L"existing.pdf");
    moVault.mvCheckOut(moStore(L"held.pdf"));
    mvBegin();

    mvSave(LR"(Out\new.pdf)");
    mvSave(L"existing.pdf");
    mvSave(L"held.pdf");
    moAnnounce(L"never written.pdf");
    mvSave(moFolder.moPath(LR"(VaultB\beside.pdf)"));
    moManager.mvAddRecordOnlyEntry(moPart.moPath, L"Sheet1");
    ASSERT_EQ(mlCheckIn(), S_OK) << moLog();

    EXPECT_TRUE(mbIsDelivered(LR"(Out\new.pdf)") && mbIsDelivered(L"existing.pdf") && mbIsDelivered(L"held.pdf"));
    EXPECT_EQ(moVault.moGetFile(L"existing.pdf").moVersion().moComment, L"Vextor Task Add-in");
    EXPECT_THAT(moResults(true),
                ElementsAre(moResult(LR"(Out\new.pdf)", 1), moResult(L"existing.pdf", 2), moResult(L"held.pdf", 2)));
    EXPECT_EQ(moManager.mlCountExistingFiles(false, false), 3u);
    EXPECT_EQ(moManager.mlCountExistingFiles(false, true), 4u);
}

TEST_F(CheckInTest, AnOutputNamedInSeveralWaysIsCheckedInOnce)
{
    moVault.moAddFolder(L"Out");
    mvBegin();

    for (const wchar_t* path : {LR"(Out\..\a.pdf)", LR"(Out\..\a.pdf)", LR"(.\a.pdf)", LR"(..\Vault\a.pdf)"})
        mvSave(path);
    mvSave(LR"(Out\..\..\outside.pdf)");
    ASSERT_EQ(mlCheckIn(), S_OK) << moLog();

    EXPECT_TRUE(mbIsDelivered(L"a.pdf"));
    EXPECT_THAT(moResults(false), ElementsAre(moResult(L"a.pdf", 1)));
}

TEST_F(CheckInTest, AnOutputBelowTheRootIsCheckedInHoweverItsPathIsSpelt)
{
    moVault.moAddFolder(L"Output Folder");
    const FolderLink link(moFolder.moPath(L"Root link"), moVault.moRoot());
    ASSERT_TRUE(link.mbExists());
    mvBegin();

    const std::vector<Spelling> spellings =
        goSpellingsOf(moPath(L"Output Folder"), moFolder.moPath(L"Root link"), moVault.moRoot());
    for (const Spelling& spelling : spellings)
    {
        const std::wstring path = spelling.moFolder + L"\\" + spelling.moName + L".pdf";
        moManager.mvEnsureVaultFolder(path);
        moManager.mvAddOutputFile(path, L"Default", false);
        standin::gvWriteLocalFileThrough(path, kOutput);
    }
    ASSERT_EQ(mlCheckIn(), S_OK) << moLog();

    for (const Spelling& spelling : spellings)
        EXPECT_TRUE(mbIsDelivered(LR"(Output Folder\)" + spelling.moName + L".pdf")) << spelling.moName;
    EXPECT_EQ(moResults(false).size(), spellings.size());
}

TEST_F(CheckInTest, OneRefusedFileFailsTheRunButNotTheOtherFiles)
{
    moVault.moAddFolder(L"Closed").mlAccess = standin::Access::Read;
    mvBegin();
    mvSave(LR"(Closed\refused.pdf)");
    mvSave(L"good.pdf");

    EXPECT_EQ(mlCheckIn(), E_ZVR_PERMISSION_DENIED);

    EXPECT_TRUE(mbIsDelivered(L"good.pdf"));
    EXPECT_THAT(moLog(), HasSubstr("An error occured: Error adding a file to the vault."));

    mvBegin();
    EXPECT_EQ(mlCheckIn(), S_OK);
}

TEST_F(CheckInTest, AFileThatTheVaultTookInMeanwhileIsCheckedInAllTheSame)
{
    mvBegin();
    mvSave(L"a.pdf");
    moVault.moAddFile(L"a.pdf");
    EXPECT_EQ(mlCheckIn(), S_OK);
    EXPECT_TRUE(mbIsDelivered(L"a.pdf"));

    mvBegin();
    mvSave(L"b.pdf");
    moVault.moAddFile(L"b.pdf");
    moVault.moCalls.mvFail("IZvrVault5::mlGetFileFromPath", E_ACCESSDENIED);
    EXPECT_EQ(mlCheckIn(), E_ACCESSDENIED);
    EXPECT_THAT(moLog(), HasSubstr("Error adding a file to the vault."));
}

TEST_F(CheckInTest, EachStepThatFailsIsNamedInTheLog)
{
    moTask.mvSet(L"RefToSource", true);
    const struct
    {
        const char* moCall;
        long mlNth;
        HRESULT mlAnswer;
        const char* moContext;
    } cases[] = {
        {"IZvrUtilityFactory::mlCreateUtility", 1, E_FAIL, "Creating ZvrUtil_BatchAdd interface."},
        {"IZvrBatchAdd::mlAddFromPath", 1, E_FAIL, ".pdf' from path."},
        {"IZvrBatchAdd::mlCommit", 1, E_FAIL, "Adding files to the vault. No permission to add files to the"},
        {"IZvrAddReferences::mlCommit", 1, E_FAIL, "Error creating references from source to destination file."},
        {"IZvrUtilityFactory::mlCreateUtility", 3, E_FAIL, "Checking in all checked out docs."},
        {"IZvrBatchUnlock::mlPrepare", 1, E_FAIL, "Unlocking files."},
        // A host that answers with success and does nothing.
        {"IZvrBatchAdd::mlCommit", 1, S_FALSE, ".pdf' from path."},
        {"IZvrBatchUnlock::mlRun", 1, S_FALSE, "Checking in file '"},
    };
    for (const auto& row : cases)
    {
        moTask.moGuid = standin::goNewGuidText();
        mvBegin();
        mvSave(moTask.moGuid + L".pdf");
        moVault.moCalls.mvFailNth(row.moCall, row.mlNth, row.mlAnswer);

        EXPECT_TRUE(FAILED(mlCheckIn())) << row.moContext;
        EXPECT_THAT(moLog(), HasSubstr(row.moContext));
    }
}

TEST_F(CheckInTest, WhicheverCallFailsSuccessMeansThatEveryOutputIsCheckedIn)
{
    moVault.mvSetCardValue(moPart, L"Number", L"@", goTextVariant(L"N-1"));
    moTask.mvSet(L"FileCardData", L"Number;100;Number\n");
    moTask.mvSet(L"RefToSource", true);

    bool reachedFailure = true;
    for (long nth = 1; reachedFailure; ++nth)
    {
        const std::wstring added = std::to_wstring(nth) + LR"(\new.pdf)";
        const std::wstring versioned = moStore(std::to_wstring(nth) + L".pdf").moPath;
        moVault.moCalls.mvReset();
        moVault.moCalls.mvFailNth(standin::kAnyCall, nth);

        const HRESULT result = glGuard([&] {
            mvBegin();
            mvSave(added);
            mvSave(versioned);
            return mlCheckIn();
        });

        reachedFailure = moVault.moCalls.mlCount() >= nth;
        ASSERT_TRUE(result == S_OK || (FAILED(result) && reachedFailure)) << nth;
        ASSERT_TRUE(FAILED(result) || (mbIsDelivered(added) && mbIsDelivered(versioned))) << nth;
        ASSERT_EQ(goReadFile(moPart.moPath), "source") << nth;
    }
}

TEST_F(CheckInTest, TheLogIsAddedOnItsOwnAndContinuedByALaterRun)
{
    mvBegin(kScriptTask);
    const std::wstring log = moBuilder.moGetErrorLogPath();
    EXPECT_EQ(moManager.mlAddFileAndCheckIn(log), S_FALSE);
    EXPECT_FALSE(moManager.mbSingleFileExists());

    for (const wchar_t* entry : {L"First.", L"Second."})
    {
        mvBegin(kScriptTask);
        moManager.mvCheckOutFile(log);
        moBuilder.mvAppendToErrorLog(entry);
        EXPECT_EQ(moManager.mlAddFileAndCheckIn(log), S_OK);
    }

    EXPECT_EQ(moVault.moGetFile(log).moVersion(2).moContent, "First.Second.");
    EXPECT_TRUE(moManager.mbSingleFileExists());
    EXPECT_THAT(moResults(true), ElementsAre(moResult(log, 2)));
    EXPECT_THAT(moResults(false), testing::IsEmpty());
    EXPECT_EQ(moManager.mlCountExistingFiles(false, true), 0u);
}

TEST_F(CheckInTest, TheLogGoesIntoAVaultFolderThatOnlyTheDiskHadBefore)
{
    moTask.mvSet(L"ErrorLogPath", LR"(\Logs\Convert)");
    mvBegin(kScriptTask);
    moBuilder.mvAppendToErrorLog(L"Entry.");
    const std::wstring log = moBuilder.moGetErrorLogPath();
    ASSERT_EQ(moVault.moFindFolder(LR"(Logs\Convert)"), nullptr);

    EXPECT_EQ(moManager.mlAddFileAndCheckIn(log), S_OK);

    standin::File* added = moVault.moFindFile(log);
    ASSERT_NE(added, nullptr);
    EXPECT_FALSE(added->moCheckOut);
    EXPECT_EQ(added->moVersion().moContent, "Entry.");
}

// The host asks before it takes a file from another user, and before it checks in a source that the user holds.
TEST_F(CheckInTest, TheCheckInLeavesAnotherUsersOutputAndTheUsersOwnSourceAsTheyWere)
{
    standin::File& theirs = moStore(L"theirs.pdf");
    moVault.mvCheckOut(theirs);
    theirs.moCheckOut->moUser = L"Someone Else";
    mvBegin();
    mvSave(L"theirs.pdf");
    mvSave(L"mine.pdf");

    EXPECT_EQ(mlCheckIn(), E_ZVR_FILE_IS_LOCKED);
    EXPECT_TRUE(mbIsDelivered(L"mine.pdf"));
    EXPECT_EQ(theirs.moCheckOut->moUser, L"Someone Else");
    EXPECT_EQ(theirs.mlCurrentVersion(), 1);
    EXPECT_THAT(moLog(), HasSubstr("Checking in file '" + goToBytes(theirs.moPath, CP_ACP) + "'."));

    moTask.mvSet(L"RefToSource", true);
    moVault.mvCheckOut(moPart);
    mvBegin();
    mvSave(L"referring.pdf");

    EXPECT_EQ(mlCheckIn(), S_OK) << moLog();
    EXPECT_TRUE(mbIsDelivered(L"referring.pdf"));
    EXPECT_TRUE(moVault.mbIsCheckedOutHere(moPart));
    EXPECT_EQ(moPart.mlCurrentVersion(), 1);
}

TEST_F(CheckInTest, TheHostIsGivenTheOptionsThatItTakes)
{
    moVault.mvSetCardValue(moPart, L"Number", L"@", goTextVariant(L"N-1"));
    moTask.mvSet(L"FileCardData", L"Number;100;Number\n");
    moTask.mvSet(L"RefToSource", true);
    std::vector<std::wstring> passed;
    for (const char* call :
         {"IZvrBatchAdd::mlAddFromPath", "IZvrBatchUpdate::mlSetValue", "IZvrBatchUnlock::mlPrepare"})
        moVault.moCalls.mvBefore(call, [&](const standin::Call& each) { passed.push_back(each.moArguments); });
    mvBegin();
    mvSave(L"out.pdf");

    ASSERT_EQ(mlCheckIn(), S_OK) << moLog();
    moBuilder.mvAppendToErrorLog(L"Entry.");
    ASSERT_EQ(moManager.mlAddFileAndCheckIn(moBuilder.moGetErrorLogPath()), S_OK);

    EXPECT_THAT(passed, ElementsAre(L"parameter 0, flags 1", L"configuration (null), flags 1", L"options 65537",
                                    L"parameter 0, flags 0", L"options 1"));
}
