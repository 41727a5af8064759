/*
 * Checks a vault that keeps its files in a local folder and is used through COM interfaces. The
 * helpers create a batch utility, fill it and run it, while the tests look at the vault's own
 * records, at the files on disk and at their read-only attribute. The later tests open a second
 * Vault on the same folder, because a vault learns what lies there when it is constructed.
 * Failures come back as result codes, which the tests compare exactly.
 */
#include "platform/com/ComObject.h"
#include "platform/win/Files.h"
#include "platform/win/Handles.h"
#include "platform/win/ScopeGuard.h"
#include "platform/win/Text.h"
#include "standin/vault/LanguageComponent.h"
#include "standin/vault/Listing.h"
#include "standin/vault/LocalFiles.h"
#include "standin/vault/PipeService.h"
#include "tests/support/UnixFiles.h"
#include "tests/support/vault/VaultFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <optional>

using namespace standin;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
// Meant for a file that exists: INVALID_FILE_ATTRIBUTES has every bit set, so a missing file would
// give true.
bool gbIsReadOnly(const File& file)
{
    return (GetFileAttributesW(file.moPath.c_str()) & FILE_ATTRIBUTE_READONLY) != 0;
}

SAFEARRAY* goIdPairs(const std::vector<const File*>& files)
{
    const auto fill = [](const File* file, ZvrIdPair& pair) { pair = {file->mlId, file->mlFolderId}; };
    // The array leaves its owner here and goes straight into a vault call, which has to destroy
    // it.
    return goMakeRecords<ZvrIdPair>(files, fill).release();
}

/// Gives one answer to every question of a check-in, and keeps the questions as "code file: details".
class Questions final : public ComObject<IZvrUnlockOpCallback>
{
public:
    explicit Questions(long answer) : mlAnswer(answer) {}

    STDMETHODIMP mlOnBegin(long) override { return S_OK; }
    STDMETHODIMP mlOnStep(long) override { return S_OK; }
    STDMETHODIMP mlOnFile(BSTR) override { return S_OK; }
    STDMETHODIMP mlOnEnd() override { return S_OK; }

    STDMETHODIMP mlAsk(long message, long, long, BSTR path, BSTR details, long* answer) override
    {
        moAsked.push_back(std::to_wstring(message) + L" " + goFileName(goText(path)) + L": " + goText(details));
        *answer = mlAnswer;
        return S_OK;
    }

    std::vector<std::wstring> moAsked;

private:
    long mlAnswer;
};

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

    // Takes the batch through its three steps in order. A failure to add or prepare throws, so the
    // result that a test compares comes from the run alone.
    HRESULT mlCheckIn(const std::vector<const File*>& files, long options = ZvrUnlock_CheckIn,
                      IZvrUnlockOpCallback* callback = nullptr)
    {
        const auto batch = moUtility<IZvrBatchUnlock>(ZvrUtil_BatchUnlock);
        long hasWork = 0;
        glCheck(batch->mlAddFiles(moVaultObject, goIdPairs(files)));
        glCheck(batch->mlPrepare(0, options, nullptr, &hasWork));
        return batch->mlRun(0, callback);
    }

    // A path that the vault does not know gives S_FALSE and not an error, so the raw result is
    // returned for comparison.
    HRESULT mlLookUp(const std::wstring& path)
    {
        ComPtr<IZvrFile> file;
        return moVaultObject->mlGetFileFromPath(Bstr(moPath(path)), nullptr, &file);
    }

    /// Each row as "name:configuration:version<parent".
    std::vector<std::wstring> moList(const std::wstring& path, long options)
    {
        std::vector<std::wstring> rows;
        for (const ListingRow& row : goListFiles(moVault, {{moPath(path)}}, options))
            rows.push_back(goFileName(row.moPath) + L":" + row.moConfiguration + L":" + std::to_wstring(row.mlVersion) +
                           L"<" + (row.mlParentId ? goFileName(moVault.moGetFile(row.mlParentId).moPath) : L""));
        return rows;
    }
};
} // namespace

TEST_F(StandInVault, LearnsConfigurationsCardsAndReferencesFromTheDocumentsItFinds)
{
    mvStoreSampleFiles();

    // The name is found although its case differs from the stored one.
    File& part = moVault.moGetFile(L"bracket.VXTPRT");
    EXPECT_TRUE(gbIsReadOnly(part));
    EXPECT_THAT(part.moVersion().moConfigurations, ElementsAre(L"@", L"Default", L"Blue"));
    EXPECT_EQ(goToText(part.moVersion().moCardValue(L"Number", L"Blue")), L"P-1001-01");
    EXPECT_THAT(moVault.moGetFile(L"Bracket.vxtdrw").moVersion().moReferences, ElementsAre(Reference{part.mlId, 1}));
}

TEST_F(StandInVault, ListsReferencesInEitherVersionAndDrawingsWithoutACycle)
{
    mvStoreSampleFiles();
    // This makes version 2 of the part, while the drawing still refers to version 1, so the two
    // ways of listing give different versions.
    moStore(L"Bracket.vxtprt", "Vextor part\n");
    constexpr long kAll = ZvrList_References | ZvrList_Drawings | ZvrList_Configurations;

    // The drawing below the part refers back to the part, which must not be listed again under it.
    EXPECT_THAT(moList(L"Gearbox.vxtasm", kAll),
                ElementsAre(L"Gearbox.vxtasm:Default:1<", L"Bracket.vxtprt:Default:2<Gearbox.vxtasm",
                            L"Bracket.vxtdrw::1<Bracket.vxtprt"));
    // Listed as built, the part appears in version 1, the one that the drawing recorded.
    EXPECT_THAT(moList(L"Bracket.vxtdrw", kAll | ZvrList_AsBuilt),
                ElementsAre(L"Bracket.vxtdrw::1<", L"Bracket.vxtprt:Default:1<Bracket.vxtdrw"));
}

TEST_F(StandInVault, ChecksInOnlyWhatThisUserHasCheckedOutHere)
{
    File& mine = moStore(L"mine.txt");
    File& other = moStore(L"other.txt");
    EXPECT_EQ(mlCheckIn({&mine}), E_ZVR_FILE_NOT_LOCKED_BY_YOU);
    // The same user holds the file on another computer, which has an error code of its own.
    other.moCheckOut = CheckOut{moVault.moUser, L"ELSEWHERE"};
    EXPECT_EQ(mlCheckIn({&other}), E_ZVR_LOCKED_ON_OTHER_COMPUTER);

    const ComPtr<IZvrFile> object = goMakeFileObject(moVault, mine.mlId);
    EXPECT_EQ(object->mlCheckOut(mine.mlFolderId, 0, 0), S_OK);
    EXPECT_EQ(object->mlCheckOut(mine.mlFolderId, 0, 0), E_ZVR_FILE_IS_LOCKED);
    EXPECT_FALSE(gbIsReadOnly(mine));
    moWriteLocal(L"mine.txt", "changed");
    // Only the user changes, so the file is still held elsewhere as well. The result names the
    // other user, which shows that the user is looked at before the computer.
    other.moCheckOut->moUser = L"Someone Else";
    EXPECT_EQ(mlCheckIn({&other, &mine}), E_ZVR_LOCKED_BY_ANOTHER_USER);
    // The refused file comes first in the batch and does not keep the second from being checked
    // in.
    EXPECT_EQ(mine.moVersion(2).moContent, "changed");
    EXPECT_TRUE(gbIsReadOnly(mine));
}

TEST_F(StandInVault, RefusesANameTwiceAndAFolderWithoutTheRight)
{
    // The folder exists in the vault but gives only the right to read.
    moVault.moAddFolder(L"closed").mlAccess = Access::Read;
    const auto batch = moUtility<IZvrBatchAdd>(ZvrUtil_BatchAdd);
    // A.PDF is the same file as a.pdf, since case does not count. Adding accepts all three paths,
    // and the refusals come with the commit.
    for (const std::wstring& path : {moWriteLocal(L"a.pdf"), moPath(L"A.PDF"), moWriteLocal(LR"(closed\b.pdf)")})
        ASSERT_EQ(batch->mlAddFromPath(Bstr(path), Bstr(goParentFolder(path)), 0, nullptr, 0), S_OK);

    SAFEARRAY* answer = nullptr;
    long count = 0;
    // The commit itself succeeds although two files are refused: each file's result stands in the
    // array, in the order in which the files were added, and the caller owns that array.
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
        // Each check-in gives up the check-out, so the second round needs a new one.
        moVault.mvCheckOut(output);
        const auto batch = moUtility<IZvrAddReferences>(ZvrUtil_AddReferences);
        VARIANT_BOOL hasWork = VARIANT_FALSE;
        ASSERT_EQ(batch->mlAddReferences(output.mlId, goIdPairs({&source})), S_OK);
        ASSERT_EQ(batch->mlPrepare(0, &hasWork), S_OK);
        // What the preparation reports is handed on to the commit.
        ASSERT_EQ(batch->mlCommit(hasWork), S_OK);
        ASSERT_EQ(mlCheckIn({&output}, ZvrUnlock_CheckIn | (keep ? ZvrUnlock_KeepReferences : 0)), S_OK);
        // The first round drops the reference when the file is checked in, so the second has to
        // add it again before it can be kept.
        EXPECT_EQ(output.moVersion().moReferences.size(), keep ? 1U : 0U);
    }
}

TEST_F(StandInVault, RestoresAMissingOrOutdatedLocalCopy)
{
    moStore(L"a.txt", "first");
    File& file = moStore(L"a.txt", "second");
    // Fetching an older version by its number puts that version in the local folder, in place of
    // the latest.
    moVault.mvFetch(file, 1);
    EXPECT_EQ(goReadFile(file.moPath), "first");

    // Windows refuses to delete a read-only file, so the attribute goes first.
    SetFileAttributesW(file.moPath.c_str(), FILE_ATTRIBUTE_NORMAL);
    ASSERT_TRUE(DeleteFileW(file.moPath.c_str()));
    // Version 0 asks for the latest one, so the copy comes back with the second content and not
    // the first that was deleted.
    _variant_t latest(0L);
    EXPECT_EQ(goMakeFileObject(moVault, file.mlId)->mlGetLocalCopy(0, 0, &latest, 0, nullptr), S_OK);
    EXPECT_EQ(goReadFile(file.moPath), "second");
    EXPECT_TRUE(gbIsReadOnly(file));
}

TEST_F(StandInVault, DestroysAnArrayAlsoWhenTheCallFails)
{
    const long before = glCountLiveObjects();
    // Detach gives each of the two items a reference of its own to a vault object, which only the
    // destruction of the array gives back.
    const auto fill = [&](int, ZvrSetupPageItem& page) { page.moAddIn = goMakeVaultObject(moVault).Detach(); };
    moVault.moCalls.mvFail("IZvrTaskConfig::mlSetSetupPages");
    EXPECT_EQ(moTaskConfig->mlSetSetupPages(goMakeRecords<ZvrSetupPageItem>(std::vector{1, 2}, fill).release()),
              E_FAIL);
    // Had the failed call left the array alone, two vault objects would still be alive here.
    EXPECT_EQ(glCountLiveObjects(), before);
}

TEST_F(StandInVault, FailsTheCallsThatItIsToldTo)
{
    moStore(L"a.txt");
    moStore(L"ba.txt");
    const auto threeLookUps = [&] { return std::vector{mlLookUp(L"a.txt"), mlLookUp(L"ba.txt"), mlLookUp(L"c.txt")}; };

    // The argument must match the whole file name: ba.txt ends in a.txt and still succeeds. c.txt
    // was never stored, hence S_FALSE.
    moVault.moCalls.mvFail("IZvrVault5::mlGetFileFromPath", E_ABORT, L"a.txt");
    EXPECT_THAT(threeLookUps(), ElementsAre(E_ABORT, S_OK, S_FALSE));
    moVault.moCalls.mvReset();
    // The second call of any kind fails and the third runs as usual.
    moVault.moCalls.mvFailNth(kAnyCall, 2);
    EXPECT_THAT(threeLookUps(), ElementsAre(S_OK, E_FAIL, S_FALSE));
    // The position counts from this instruction on: the next look-up is the fourth since the reset
    // and yet counts as the first here.
    moVault.moCalls.mvFailFromNth(kAnyCall, 2);
    EXPECT_THAT(threeLookUps(), ElementsAre(S_OK, E_FAIL, E_FAIL));
    // The total runs on from the reset, and the calls that were made to fail are part of it.
    EXPECT_EQ(moVault.moCalls.mlCount(), 6);
}

TEST_F(StandInVault, OffersTheLanguageComponentByItsClassId)
{
    // The component has to live as long as the test creates objects by its class id. Its one text
    // is found by module, section and number.
    const LanguageComponent component(moVault, {{{L"Module", L"Section", 5}, L"Verboten"}});
    ComPtr<IZvrLanguage> language;
    ASSERT_EQ(language.CreateInstance(CLSID_ZvrLanguage, nullptr, CLSCTX_INPROC_SERVER), S_OK);
    Bstr text;
    // The module comes with mlInit, so a text asked for earlier is refused.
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
        // Two 16-bit units, 1 and 0, form the number 1 in 32 bits with the low half first. The
        // path and its closing null follow.
        std::wstring message = std::wstring{1, 0} + path + L'\0';
        char answer[256];
        DWORD size = 0;
        ASSERT_TRUE(CallNamedPipeW(kZvrPipeName, message.data(), message.size() * sizeof(wchar_t), answer,
                                   sizeof answer, &size, NMPWAIT_WAIT_FOREVER));
    }
    // The notice about b.pdf is answered as well, but that file lies outside the vault's root and
    // is not kept.
    EXPECT_THAT(service.moNotices(), ElementsAre(PipeNotice{1, moPath(L"a.pdf")}, PipeNotice{1, moPath(L"c.pdf")}));
}

TEST_F(StandInVault, TakesAPathAsItIsGivenWithOnlyCaseIgnored)
{
    moStore(LR"(Sub\a.pdf)");
    const std::wstring root = moVault.moRoot();
    // Each path is looked up both as a file and as a folder. Apart from case nothing is evened
    // out: a closing backslash, dot steps, doubled or forward slashes, a closing space and a
    // relative path all find nothing, though Windows would take several of them for the same file.
    const struct
    {
        std::wstring moPath;
        HRESULT mlAsFile;
        HRESULT mlAsFolder;
    } cases[] = {
        {root + LR"(\SUB\A.PDF)", S_OK, S_FALSE},
        {root + LR"(\sub)", S_FALSE, S_OK},
        {root + LR"(\Sub\)", S_FALSE, S_FALSE},
        {root + LR"(\Sub\.\a.pdf)", S_FALSE, S_FALSE},
        {root + LR"(\Other\..\Sub\a.pdf)", S_FALSE, S_FALSE},
        {root + LR"(\Sub\\a.pdf)", S_FALSE, S_FALSE},
        {root + LR"(/Sub/a.pdf)", S_FALSE, S_FALSE},
        {root + LR"(\Sub\a.pdf )", S_FALSE, S_FALSE},
        {LR"(Sub\a.pdf)", S_FALSE, S_FALSE},
    };
    for (const auto& row : cases)
    {
        ComPtr<IZvrFile> file;
        ComPtr<IZvrFolder> folder;
        EXPECT_EQ(moVaultObject->mlGetFileFromPath(Bstr(row.moPath), nullptr, &file), row.mlAsFile) << row.moPath;
        EXPECT_EQ(moVaultObject->mlGetFolderFromPath(Bstr(row.moPath), &folder), row.mlAsFolder) << row.moPath;
    }
}

TEST_F(StandInVault, RefusesToAddIntoAFolderThatItHasNotAndWithOptionsThatItHasNot)
{
    moVault.moAddFolder(L"Sub");
    const std::wstring file = moWriteLocal(LR"(Sub\a.pdf)");
    const std::wstring folder = goParentFolder(file);
    // The folder is there on disk but was never added to the vault, and that is what counts.
    const std::wstring unknownFolder = moWriteLocal(LR"(Made\here\b.pdf)");
    const std::wstring held = moStore(L"held.pdf").moPath;
    // What a CAD application has written through a link at an output's name lies outside the folder.
    const SymbolicLinks link(moVault.moRoot(), {{L"linked.pdf", moFolder.moWrite(L"outside.pdf", "outside")}});
    // The folder must be the file's own parent, written without a closing backslash, and the
    // parameter must be 0. Flags 0 and 1 are known and 3 is refused. For a file that the vault
    // already holds, flag 0 gives an error and flag 1 lets it pass.
    const struct
    {
        std::wstring moPath;
        std::wstring moFolder;
        long mlParameter;
        long mlFlags;
        HRESULT mlResult;
    } cases[] = {
        {file, folder, 0, 1, S_OK},
        {file, folder, 0, 0, S_OK},
        {unknownFolder, goParentFolder(unknownFolder), 0, 1, E_ZVR_FOLDER_NOT_FOUND},
        {file, moVault.moRoot(), 0, 1, E_INVALIDARG},
        {file, folder + L"\\", 0, 1, E_INVALIDARG},
        {file, folder, 1, 1, E_INVALIDARG},
        {file, folder, 0, 3, E_INVALIDARG},
        {held, moVault.moRoot(), 0, 0, E_ZVR_NAME_ALREADY_EXISTS},
        {held, moVault.moRoot(), 0, 1, S_OK},
        {moPath(kStateFileName), moVault.moRoot(), 0, 1, E_ZVR_PERMISSION_DENIED},
        {moPath(L"linked.pdf"), moVault.moRoot(), 0, 1, E_ZVR_PERMISSION_DENIED},
    };
    for (const auto& row : cases)
    {
        // Each row gets a new batch that is never committed, so the same file can be added in
        // several rows without counting as a repeat.
        const auto batch = moUtility<IZvrBatchAdd>(ZvrUtil_BatchAdd);
        EXPECT_EQ(batch->mlAddFromPath(Bstr(row.moPath), Bstr(row.moFolder), row.mlParameter, nullptr, row.mlFlags),
                  row.mlResult)
            << row.moPath << " in " << row.moFolder << " with " << row.mlParameter << ", " << row.mlFlags;
    }
}

TEST_F(StandInVault, TakesACardValueForAConfigurationThatTheFileHasOrForAllOfThem)
{
    mvStoreSampleFiles();
    File& part = moVault.moGetFile(L"Bracket.vxtprt");
    moVault.mvCheckOut(part);
    const long number = moVault.mlFindVariable(L"Number");
    _variant_t object;
    object.vt = VT_UNKNOWN;
    object.punkVal = nullptr;
    // Flag 1 sets the value for all configurations and goes with a null or empty name. Flag 0 goes
    // with the name of one that the file has. Other pairs, and a value that is an object, are
    // refused.
    const struct
    {
        const wchar_t* moConfiguration; // null for none
        long mlFlags;
        _variant_t moValue;
        HRESULT mlResult;
    } cases[] = {
        {nullptr, 1, goTextVariant(L"all"), S_OK},
        {L"", 1, _variant_t(5L), S_OK},
        {L"Blue", 0, goTextVariant(L"blue"), S_OK},
        {L"Blue", 1, goTextVariant(L"blue"), E_INVALIDARG},
        {L"Red", 0, goTextVariant(L"red"), E_ZVR_INVALID_NAME},
        {nullptr, 2, goTextVariant(L"two"), E_INVALIDARG},
        {nullptr, 1, object, E_ZVR_INVALID_TYPE},
    };
    const auto batch = moUtility<IZvrBatchUpdate>(ZvrUtil_BatchUpdate);
    for (const auto& row : cases)
    {
        const Bstr configuration(row.moConfiguration ? row.moConfiguration : L"");
        _variant_t value = row.moValue;
        // Null and an empty name are different inputs, so a real null goes in for the first,
        // although Bstr has been made from an empty text.
        EXPECT_EQ(batch->mlSetValue(part.mlId, number, &value,
                                    row.moConfiguration ? static_cast<BSTR>(configuration) : nullptr, row.mlFlags),
                  row.mlResult)
            << (row.moConfiguration ? row.moConfiguration : L"(null)") << ", " << row.mlFlags;
    }
    SAFEARRAY* errors = nullptr;
    ASSERT_EQ(batch->mlCommit(&errors, nullptr), S_OK);
    SafeArrayDestroy(errors);

    // The values are in the draft, which the check-out made. The 5 for all configurations replaced
    // the text all of the first row, then Blue alone got its own value; the refused rows changed
    // nothing.
    const Version& draft = moVault.moGetDraft(part);
    EXPECT_EQ(goToText(draft.moCardValue(L"Number", L"Blue")), L"blue");
    EXPECT_EQ(goToText(draft.moCardValue(L"Number", L"Default")), L"5");
    EXPECT_EQ(goToText(draft.moCardValue(L"Number", kDocumentConfiguration)), L"5");
}

TEST_F(StandInVault, AsksBeforeItTakesAnotherUsersFileOrChecksInTheHeldFilesThatOneRefersTo)
{
    // An answer of 0 declines and -1 agrees. Both rounds use the same vault, so the answer is part
    // of the file names.
    for (const long answer : {0L, -1L})
    {
        SCOPED_TRACE(answer);
        const std::wstring name = std::to_wstring(answer);
        File& theirs = moStore(L"theirs" + name + L".pdf");
        theirs.moCheckOut = CheckOut{L"Someone Else", L"THERE"};
        File& source = moStore(L"source" + name + L".txt");
        moVault.mvCheckOut(source);
        File& output = moStore(L"output" + name + L".pdf");
        moVault.mvCheckOut(output);
        // The reference goes straight into the draft of the output, and its source is still
        // checked out, which is what makes the check-in ask about it.
        moVault.moGetDraft(output).moReferences.push_back({source.mlId, 1, {}, true});
        const auto questions = goCreateObject<Questions>(answer);

        // The check-in succeeds with either answer: declining leaves a file out and is no failure.
        EXPECT_EQ(mlCheckIn({&theirs, &output}, ZvrUnlock_CheckIn | ZvrUnlock_KeepReferences, questions.get()), S_OK);

        EXPECT_THAT(questions->moAsked, ElementsAre(L"5 theirs" + name + L".pdf: Someone Else",
                                                    L"3 output" + name + L".pdf: " + source.moPath));
        EXPECT_EQ(theirs.moCheckOut.has_value(), answer == 0);
        // With consent the other user's file gets version 2 and is released. Without it, it stays
        // at version 1 and with its holder.
        EXPECT_EQ(theirs.mlCurrentVersion(), answer == 0 ? 1 : 2);
        EXPECT_EQ(source.moCheckOut.has_value(), answer == 0);
        EXPECT_FALSE(output.moCheckOut.has_value());
    }
}

TEST_F(StandInVault, NamesAndDescribesEveryCodeThatTheAddInKnowsByName)
{
    const std::pair<HRESULT, const wchar_t*> cases[] = {
        {E_ZVR_PERMISSION_DENIED, L"E_ZVR_PERMISSION_DENIED"},
        {E_ZVR_NAME_ALREADY_EXISTS, L"E_ZVR_NAME_ALREADY_EXISTS"},
        {E_ZVR_FILE_IS_LOCKED, L"E_ZVR_FILE_IS_LOCKED"},
        {E_ZVR_FILE_NOT_FOUND, L"E_ZVR_FILE_NOT_FOUND"},
        {E_ZVR_PATH_TOO_LONG, L"E_ZVR_PATH_TOO_LONG"},
    };
    for (const auto& [code, expected] : cases)
    {
        Bstr name;
        Bstr text;
        ASSERT_EQ(moVaultObject->mlGetErrorString(code, name.moOut(), text.moOut()), S_OK);
        EXPECT_EQ(name.moText(), expected);
        // The text must be the code's own and not the one that S_FALSE gets.
        EXPECT_NE(text.moText(), goDescribeError(S_FALSE).moText) << expected;
    }
}

TEST(StandInVaultNames, TakesOnlyWhatWindowsTakesForAName)
{
    // CONSOLE only begins like a device name, COM0 is outside COM1 to COM9, and dots matter only
    // at the end.
    for (const wchar_t* name : {L"Part.vxtprt", L"a b", L".vault", L"CONSOLE.txt", L"COM0", L"x..y", L"\u00e9"})
        EXPECT_TRUE(gbIsWindowsName(name)) << name;
    // Device names are refused in any case and also with an extension, as in nul.txt. A closing
    // dot or space is refused because Windows drops it, and would then open another name.
    for (const wchar_t* name : {L"", L".", L"..", L"a?b", L"a*b", L"a\"b", L"a<b", L"a>b", L"a|b", L"a:b", L"a/b",
                                L"a\\b", L"a.", L"a ", L"a\tb", L"CON", L"nul.txt", L"Com1", L"LPT9.pdf"})
        EXPECT_FALSE(gbIsWindowsName(name)) << name;
}

TEST_F(StandInVault, PassesOverWhatWindowsCannotNameInItsFolderWithALineThatNamesIt)
{
    moWriteLocal(L"Kept.vxtprt", "Vextor part\n");
    // Only a path that Windows takes as it stands can make such names, or take them away again.
    const std::vector<std::wstring> oddPaths = {LR"(\\?\)" + moPath(L"Part.vxtprt") + L".",
                                                LR"(\\?\)" + moPath(L"Notes.txt") + L" "};
    // Set up before the files are made, so that they also go away when an assertion ends the test
    // early.
    const ScopeGuard removeOdd([&] {
        for (const std::wstring& path : oddPaths)
            DeleteFileW(path.c_str());
    });
    for (const std::wstring& path : oddPaths)
        ASSERT_TRUE(goOwnFile(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr))) << path;

    Vault vault(moVault.moRoot());
    // The space or dot that is the cause stands right before the colon.
    EXPECT_THAT(vault.moPassedOver,
                ElementsAre(L"Notes.txt : Windows does not take this name, so the vault passes it over.",
                            L"Part.vxtprt.: Windows does not take this name, so the vault passes it over."));
    EXPECT_TRUE(vault.moFindFile(L"Kept.vxtprt"));
    // The vault must not have made or touched a file under the name that Windows would trim these
    // to.
    for (const wchar_t* trimmed : {L"Part.vxtprt", L"Notes.txt"})
        EXPECT_EQ(GetFileAttributesW(moPath(trimmed).c_str()), INVALID_FILE_ATTRIBUTES) << trimmed;
}

// A link may lead anywhere, also to a system file, and the run is often root's: what the vault took through one it
// would write into and make read-only.
TEST_F(StandInVault, NeitherReadsNorWritesNorFollowsALinkInItsFolder)
{
    const std::wstring outsideFile = moFolder.moWrite(LR"(Outside\System.dat)", "system");
    const std::wstring outsideFolder = goParentFolder(moFolder.moWrite(LR"(Outside\Library\Part.vxtprt)", "part"));
    moWriteLocal(L"Kept.vxtprt", "Vextor part\n");
    File& held = moStore(L"Held.vxtprt", "Vextor part\n");
    File& lost = moStore(L"Lost.vxtprt", "Vextor part\n");
    // The local copies have to go so that links can take their names, while moVault still holds
    // both files.
    for (const File* file : {&held, &lost})
        ASSERT_TRUE(gbDeleteFile(file->moPath));
    const SymbolicLinks links(moVault.moRoot(), {{L"Bracket_vxtprt_Default.pdf", outsideFile},
                                                 {L"System.vxtprt", outsideFile},
                                                 {L"Library", outsideFolder},
                                                 {L"Held.vxtprt", outsideFile},
                                                 {L"Lost.vxtprt", moFolder.moPath(L"Nowhere.vxtprt")}});

    // This second vault reads the folder with the links in it, while moVault was filled before
    // they existed. The attempts below need both: one meets links at names it does not hold, the
    // other at the names of its own files.
    Vault vault(moVault.moRoot());
    const std::wstring passedOver = L": it is a symbolic link or another reparse point, which the vault does not "
                                    L"follow, so the vault passes it over.";
    // Four of the five links are listed. The one for Lost.vxtprt has no target and does not show
    // up in the folder.
    EXPECT_THAT(vault.moPassedOver, ElementsAre(L"Bracket_vxtprt_Default.pdf" + passedOver, L"Held.vxtprt" + passedOver,
                                                L"Library" + passedOver, L"System.vxtprt" + passedOver));
    EXPECT_TRUE(vault.moFindFile(L"Kept.vxtprt"));
    EXPECT_FALSE(vault.moFindFile(L"System.vxtprt"));
    EXPECT_FALSE(vault.moFindFolder(L"Library"));

    // What a run does at those names, and to the files that the vault holds where a link now stands.
    const std::pair<const wchar_t*, std::function<void()>> attempts[] = {
        {L"store over a link to a file", [&] { vault.moStoreFile(L"Bracket_vxtprt_Default.pdf", "output"); }},
        {L"add a link to a file", [&] { vault.moAddFile(L"System.vxtprt"); }},
        {L"store into a linked folder", [&] { vault.moStoreFile(LR"(Library\New.pdf)", "output"); }},
        {L"fetch through a link", [&] { moVault.mvFetch(held); }},
        {L"check out through a link", [&] { moVault.mvCheckOut(held); }},
        {L"remove through a link", [&] { moVault.mvRemoveFile(held, true); }},
        {L"look a link up",
         [&] {
             ComPtr<IZvrFile> file;
             glCheck(moVaultObject->mlGetFileFromPath(Bstr(moPath(L"Bracket_vxtprt_Default.pdf")), nullptr, &file));
         }},
    };
    for (const auto& [attempt, body] : attempts)
        EXPECT_EQ(glGuard(body), E_ZVR_PERMISSION_DENIED) << attempt;
    // A link that leads nowhere is not shown at all under Wine: what would make its target is refused too.
    EXPECT_EQ(glGuard([&] { moVault.mvFetch(lost); }), E_ZVR_IO_ERROR);

    // The target has kept its content and has not become read-only, nothing was added to the
    // linked folder, and the missing target was not made.
    EXPECT_EQ(goReadFile(outsideFile), "system");
    EXPECT_EQ(GetFileAttributesW(outsideFile.c_str()) & FILE_ATTRIBUTE_READONLY, 0U);
    EXPECT_THAT(goListFolder(outsideFolder), ElementsAre(goJoinPath(outsideFolder, L"Part.vxtprt")));
    EXPECT_EQ(GetFileAttributesW(moFolder.moPath(L"Nowhere.vxtprt").c_str()), INVALID_FILE_ATTRIBUTES);
}

// Windows takes a path of MAX_PATH or more only in its long form, and the system's listing of such a folder failed.
TEST_F(StandInVault, TakesAFileFarBelowItsRoot)
{
    std::wstring folder;
    // Each part has nine characters with its backslash, so 30 of them make 270, more than the 260
    // of MAX_PATH even without the root.
    for (int depth = 0; depth < 30; ++depth)
        folder += goFormat(L"Folder%02d\\", depth);
    const std::wstring path = moPath(folder + L"Deep.vxtprt");
    ASSERT_GE(path.size(), static_cast<size_t>(MAX_PATH));
    // Wine names no Unix path for so long a one: the part below the root is the same in either.
    std::wstring unixFolder = goUnixPath(moVault.moRoot()) + L"/" + folder;
    std::ranges::replace(unixFolder, L'\\', L'/');
    // Removing the topmost folder takes the rest with it. The guard stands before the command that
    // makes them, so that it also works after a failed assertion.
    const ScopeGuard removeDeep([&] { gvRunUnix(L"rm -rf '" + goUnixPath(moPath(L"Folder00")) + L"'"); });
    gvRunUnix(L"mkdir -p '" + unixFolder + L"' && printf 'Vextor part\\n' >'" + unixFolder + L"Deep.vxtprt'");

    Vault vault(moVault.moRoot());
    EXPECT_THAT(vault.moPassedOver, IsEmpty());
    // The vault is asked with the plain path, while the direct system calls below need the long
    // form.
    File* deep = vault.moFindFile(path);
    ASSERT_TRUE(deep);
    EXPECT_EQ(deep->moVersion().moContent, "Vextor part\n");
    // Reading the folder has also made the file read-only, so the vault reaches that depth for
    // writing too.
    EXPECT_EQ(GetFileAttributesW((LR"(\\?\)" + path).c_str()) & FILE_ATTRIBUTE_READONLY,
              static_cast<DWORD>(FILE_ATTRIBUTE_READONLY));
    ASSERT_TRUE(gbDeleteFile(LR"(\\?\)" + path));
    // With the local file gone, the fetch has to write it anew from the vault's content at the
    // full depth.
    vault.mvFetch(*deep);
    EXPECT_EQ(goReadFile(LR"(\\?\)" + path), "Vextor part\n");
}
