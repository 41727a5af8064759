#include "platform/win/Files.h"
#include "standin/vault/LanguageComponent.h"
#include "standin/vault/Listing.h"
#include "standin/vault/PipeService.h"
#include "tests/support/vault/VaultFixture.h"

#include <gmock/gmock.h>

using namespace standin;
using testing::ElementsAre;

namespace
{
bool gbIsReadOnly(const File& file)
{
    return (GetFileAttributesW(file.moPath.c_str()) & FILE_ATTRIBUTE_READONLY) != 0;
}

SAFEARRAY* goIdPairs(const std::vector<const File*>& files)
{
    const auto fill = [](const File* file, ZvrIdPair& pair) { pair = {file->mlId, file->mlFolderId}; };
    return goMakeRecords<ZvrIdPair>(files, fill).release();
}

class StandInVault : public VaultFixture
{
protected:
    template <class Interface>
    ComPtr<Interface> moUtility(long code)
    {
        ComPtr<IUnknown> utility;
        glCheck(goQuery<IZvrUtilityFactory>(moVaultObject)->mlCreateUtility(code, &utility));
        return goQuery<Interface>(utility);
    }

    HRESULT mlCheckIn(const std::vector<const File*>& files, long options = ZvrUnlock_CheckIn)
    {
        const auto batch = moUtility<IZvrBatchUnlock>(ZvrUtil_BatchUnlock);
        long hasWork = 0;
        glCheck(batch->mlAddFiles(moVaultObject, goIdPairs(files)));
        glCheck(batch->mlPrepare(0, options, nullptr, &hasWork));
        return batch->mlRun(0, nullptr);
    }

    HRESULT mlLookUp(const std::wstring& path)
    {
        ComPtr<IZvrFile> file;
        return moVaultObject->mlGetFileFromPath(Bstr(moPath(path)), nullptr, &file);
    }

    /// Each row as "name:configuration:version<parent".
    std::vector<std::wstring> moList(const std::wstring& path, long options)
    {
        std::vector<std::wstring> rows;
        for (const ListingRow& row : goListFiles(moVault, {{path}}, options))
            rows.push_back(goFileName(row.moPath) + L":" + row.moConfiguration + L":" + std::to_wstring(row.mlVersion) +
                           L"<" + (row.mlParentId ? goFileName(moVault.moGetFile(row.mlParentId).moPath) : L""));
        return rows;
    }
};
} // namespace

TEST_F(StandInVault, LearnsConfigurationsCardsAndReferencesFromTheDocumentsItFinds)
{
    mvStoreSampleFiles();

    File& part = moVault.moGetFile(L"bracket.VXTPRT");
    EXPECT_TRUE(gbIsReadOnly(part));
    EXPECT_THAT(part.moVersion().moConfigurations, ElementsAre(L"@", L"Default", L"Blue"));
    EXPECT_EQ(goToText(part.moVersion().moCardValue(L"Number", L"Blue")), L"P-1001-01");
    EXPECT_THAT(moVault.moGetFile(L"Bracket.vxtdrw").moVersion().moReferences, ElementsAre(Reference{part.mlId, 1}));
}

TEST_F(StandInVault, ListsReferencesInEitherVersionAndDrawingsWithoutACycle)
{
    mvStoreSampleFiles();
    moStore(L"Bracket.vxtprt", "Vextor part\n");
    constexpr long kAll = ZvrList_References | ZvrList_Drawings | ZvrList_Configurations;

    EXPECT_THAT(moList(L"Gearbox.vxtasm", kAll),
                ElementsAre(L"Gearbox.vxtasm:Default:1<", L"Bracket.vxtprt:Default:2<Gearbox.vxtasm",
                            L"Bracket.vxtdrw::1<Bracket.vxtprt"));
    EXPECT_THAT(moList(L"Bracket.vxtdrw", kAll | ZvrList_AsBuilt),
                ElementsAre(L"Bracket.vxtdrw::1<", L"Bracket.vxtprt:Default:1<Bracket.vxtdrw"));
}

TEST_F(StandInVault, ChecksInOnlyWhatThisUserHasCheckedOutHere)
{
    File& mine = moStore(L"mine.txt");
    File& other = moStore(L"other.txt");
    EXPECT_EQ(mlCheckIn({&mine}), E_ZVR_FILE_NOT_LOCKED_BY_YOU);
    other.moCheckOut = CheckOut{moVault.moUser, L"ELSEWHERE"};
    EXPECT_EQ(mlCheckIn({&other}), E_ZVR_LOCKED_ON_OTHER_COMPUTER);

    const ComPtr<IZvrFile> object = goMakeFileObject(moVault, mine.mlId);
    EXPECT_EQ(object->mlCheckOut(mine.mlFolderId, 0, 0), S_OK);
    EXPECT_EQ(object->mlCheckOut(mine.mlFolderId, 0, 0), E_ZVR_FILE_IS_LOCKED);
    EXPECT_FALSE(gbIsReadOnly(mine));
    moWriteLocal(L"mine.txt", "changed");
    other.moCheckOut->moUser = L"Someone Else";
    EXPECT_EQ(mlCheckIn({&other, &mine}), E_ZVR_LOCKED_BY_ANOTHER_USER);
    EXPECT_EQ(mine.moVersion(2).moContent, "changed");
    EXPECT_TRUE(gbIsReadOnly(mine));
}

TEST_F(StandInVault, RefusesANameTwiceAndAFolderWithoutTheRight)
{
    moVault.moAddFolder(L"closed").mlAccess = Access::Read;
    const auto batch = moUtility<IZvrBatchAdd>(ZvrUtil_BatchAdd);
    for (const std::wstring& path : {moWriteLocal(L"a.pdf"), moPath(L"A.PDF"), moWriteLocal(LR"(closed\b.pdf)")})
        ASSERT_EQ(batch->mlAddFromPath(Bstr(path), Bstr(goParentFolder(path)), 0, nullptr, 0), S_OK);

    SAFEARRAY* answer = nullptr;
    long count = 0;
    ASSERT_EQ(batch->mlCommit(0, &answer, 0, nullptr, &count), S_OK);
    const UniqueArray owned(answer);
    std::vector<HRESULT> results;
    for (const ZvrAddResult& result : goRecordsIn<ZvrAddResult>(answer))
        results.push_back(result.mlResult);
    EXPECT_THAT(results, ElementsAre(S_OK, E_ZVR_NAME_ALREADY_EXISTS, E_ZVR_PERMISSION_DENIED));
    EXPECT_TRUE(moVault.mbIsCheckedOutHere(moVault.moGetFile(L"a.pdf")));
}

TEST_F(StandInVault, KeepsANewReferenceOnlyWhenTheCheckInAsksForIt)
{
    const File& source = moStore(L"source.txt");
    File& output = moStore(L"output.txt");
    for (const bool keep : {false, true})
    {
        moVault.mvCheckOut(output);
        const auto batch = moUtility<IZvrAddReferences>(ZvrUtil_AddReferences);
        VARIANT_BOOL hasWork = VARIANT_FALSE;
        ASSERT_EQ(batch->mlAddReferences(output.mlId, goIdPairs({&source})), S_OK);
        ASSERT_EQ(batch->mlPrepare(0, &hasWork), S_OK);
        ASSERT_EQ(batch->mlCommit(hasWork), S_OK);
        ASSERT_EQ(mlCheckIn({&output}, ZvrUnlock_CheckIn | (keep ? ZvrUnlock_KeepReferences : 0)), S_OK);
        EXPECT_EQ(output.moVersion().moReferences.size(), keep ? 1U : 0U);
    }
}

TEST_F(StandInVault, RestoresAMissingOrOutdatedLocalCopy)
{
    moStore(L"a.txt", "first");
    File& file = moStore(L"a.txt", "second");
    moVault.mvFetch(file, 1);
    EXPECT_EQ(goReadFile(file.moPath), "first");

    SetFileAttributesW(file.moPath.c_str(), FILE_ATTRIBUTE_NORMAL);
    ASSERT_TRUE(DeleteFileW(file.moPath.c_str()));
    _variant_t latest(0L);
    EXPECT_EQ(goMakeFileObject(moVault, file.mlId)->mlGetLocalCopy(0, 0, &latest, 0, nullptr), S_OK);
    EXPECT_EQ(goReadFile(file.moPath), "second");
    EXPECT_TRUE(gbIsReadOnly(file));
}

TEST_F(StandInVault, DestroysAnArrayAlsoWhenTheCallFails)
{
    const long before = glCountLiveObjects();
    const auto fill = [&](int, ZvrSetupPageItem& page) { page.moAddIn = goMakeVaultObject(moVault).Detach(); };
    moVault.moCalls.mvFail("IZvrTaskConfig::mlSetSetupPages");
    EXPECT_EQ(moTaskConfig->mlSetSetupPages(goMakeRecords<ZvrSetupPageItem>(std::vector{1, 2}, fill).release()),
              E_FAIL);
    EXPECT_EQ(glCountLiveObjects(), before);
}

TEST_F(StandInVault, FailsTheCallsThatItIsToldTo)
{
    moStore(L"a.txt");
    moStore(L"ba.txt");
    const auto threeLookUps = [&] { return std::vector{mlLookUp(L"a.txt"), mlLookUp(L"ba.txt"), mlLookUp(L"c.txt")}; };

    moVault.moCalls.mvFail("IZvrVault5::mlGetFileFromPath", E_ABORT, L"a.txt");
    EXPECT_THAT(threeLookUps(), ElementsAre(E_ABORT, S_OK, S_FALSE));
    moVault.moCalls.mvReset();
    moVault.moCalls.mvFailNth(kAnyCall, 2);
    EXPECT_THAT(threeLookUps(), ElementsAre(S_OK, E_FAIL, S_FALSE));
    moVault.moCalls.mvFailFromNth(kAnyCall, 2);
    EXPECT_THAT(threeLookUps(), ElementsAre(S_OK, E_FAIL, E_FAIL));
    EXPECT_EQ(moVault.moCalls.mlCount(), 6);
}

TEST_F(StandInVault, OffersTheLanguageComponentByItsClassId)
{
    const LanguageComponent component(moVault, {{{L"Module", L"Section", 5}, L"Verboten"}});
    ComPtr<IZvrLanguage> language;
    ASSERT_EQ(language.CreateInstance(CLSID_ZvrLanguage, nullptr, CLSCTX_INPROC_SERVER), S_OK);
    Bstr text;
    EXPECT_EQ(language->mlGetText(5, Bstr(L"Section"), text.moOut()), E_ZVR_NOT_INITIALIZED);
    ASSERT_EQ(language->mlInit(Bstr(L"Vextor Tessor"), Bstr(L"Module")), S_OK);
    EXPECT_EQ(language->mlGetText(5, Bstr(L"Section"), text.moOut()), S_OK);
    EXPECT_EQ(text.moText(), L"Verboten");
}

TEST_F(StandInVault, KeepsThePipeNoticesAboutItsOwnFolder)
{
    const PipeService service(moVault.moRoot());
    for (const std::wstring& path : {moPath(L"a.pdf"), moFolder.moPath(L"b.pdf"), moPath(L"c.pdf")})
    {
        std::wstring message = std::wstring{1, 0} + path + L'\0';
        char answer[256];
        DWORD size = 0;
        ASSERT_TRUE(CallNamedPipeW(kZvrPipeName, message.data(), message.size() * sizeof(wchar_t), answer,
                                   sizeof answer, &size, NMPWAIT_WAIT_FOREVER));
    }
    EXPECT_THAT(service.moNotices(), ElementsAre(PipeNotice{1, moPath(L"a.pdf")}, PipeNotice{1, moPath(L"c.pdf")}));
}
