// The vault's history from one life of the vault to the next, through its state file.

#include "platform/com/Variant.h"
#include "platform/win/Files.h"
#include "standin/vault/LocalFiles.h"
#include "standin/vault/Objects.h"
#include "tests/support/Folders.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <map>

using namespace standin;
using testing::ElementsAre;
using testing::HasSubstr;

namespace
{
/// Every file below a folder, with its bytes and its attributes.
std::map<std::wstring, std::pair<std::string, DWORD>> goSnapshot(const std::wstring& folder)
{
    std::map<std::wstring, std::pair<std::string, DWORD>> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    {
        const std::wstring path = entry.path().native();
        files[path] = {goReadFile(path).value_or("(folder)"), GetFileAttributesW(path.c_str())};
    }
    return files;
}

class VaultHistory : public testing::Test
{
protected:
    VaultHistory() { gvCreateLocalFolder(moRoot); }

    std::wstring moStatePath() const { return goJoinPath(moRoot, kStateFileName); }

    /// What the vault's start raised; S_OK when it started.
    std::pair<HRESULT, std::wstring> moStartRefused() const
    {
        try
        {
            const Vault vault(moRoot, History::KeptInFolder);
            return {S_OK, L""};
        }
        catch (const _com_error& error)
        {
            return {error.Error(), goText(error.Description())};
        }
    }

    TempFolder moFolder;
    std::wstring moRoot = moFolder.moPath(L"Vault");
};
} // namespace

TEST_F(VaultHistory, KeepsVersionsCardsReferencesAndCheckOutsFromOneLifeToTheNext)
{
    moFolder.moWrite(LR"(Vault\Sub\source.vxtprt)", "Vextor part\ncard Number = P-7\n");
    long outputId = 0;
    long sourceId = 0;
    {
        Vault vault(moRoot, History::KeptInFolder);
        File& source = vault.moGetFile(LR"(Sub\source.vxtprt)");
        File& output = vault.moStoreFile(L"out.pdf", "first");
        vault.mvCheckOut(output);
        Version& draft = vault.moGetDraft(output);
        draft.moCard[L""][L"Number"] = goTextVariant(L"N-1 \"quoted\" 100%\t\u00e9");
        draft.moCard[L""][L"Count"] = _variant_t(7L);
        draft.moCard[L""][L"Made"] = _variant_t(45291.75, VT_DATE);
        draft.moReferences.push_back({source.mlId, 1, L"Default", true});
        gvWriteLocalFile(output.moPath, std::string("second\n\0\xff", 9));
        vault.mvCheckIn(output, L"with\nreasons");
        vault.mvRemoveFile(vault.moStoreFile(L"gone.pdf", "gone"), true);
        outputId = output.mlId;
        sourceId = source.mlId;

        // What was changed directly reaches the state file with the next call that an add-in makes.
        ASSERT_EQ(goMakeFileObject(vault, source.mlId)->mlCheckOut(source.mlFolderId, 0, 0), S_OK);
    }
    moFolder.moWrite(LR"(Vault\new.pdf)", "new");

    Vault vault(moRoot, History::KeptInFolder);
    const File& output = vault.moGetFile(L"OUT.pdf");
    EXPECT_EQ(output.mlId, outputId);
    ASSERT_EQ(output.mlCurrentVersion(), 2);
    EXPECT_EQ(output.moVersions[0].moContent, "first");
    const Version& latest = output.moVersions[1];
    EXPECT_EQ(latest.moContent, std::string("second\n\0\xff", 9));
    EXPECT_EQ(latest.moComment, L"with\nreasons");
    EXPECT_FALSE(output.moCheckOut);
    for (const auto& [variable, expected] :
         std::map<std::wstring, _variant_t>{{L"Number", goTextVariant(L"N-1 \"quoted\" 100%\t\u00e9")},
                                            {L"Count", _variant_t(7L)},
                                            {L"Made", _variant_t(45291.75, VT_DATE)}})
    {
        const _variant_t value = latest.moCardValue(variable);
        EXPECT_EQ(value.vt, expected.vt) << variable;
        EXPECT_EQ(value, expected) << variable;
    }
    EXPECT_THAT(latest.moReferences, ElementsAre(Reference{sourceId, 1, L"Default", true}));

    File& source = vault.moGetFile(LR"(Sub\source.vxtprt)");
    EXPECT_TRUE(vault.mbIsCheckedOutHere(source));
    EXPECT_EQ(goToText(source.moVersion().moCardValue(L"Number", kDocumentConfiguration)), L"P-7");
    EXPECT_NE(vault.mlFindVariable(L"Number"), 0);
    EXPECT_EQ(vault.moFindFile(L"gone.pdf"), nullptr);

    // A file that came meanwhile is new to the vault, with an id that no earlier file had.
    const File& added = vault.moGetFile(L"new.pdf");
    EXPECT_EQ(added.mlCurrentVersion(), 1);
    EXPECT_GT(added.mlId, outputId + 1);
    EXPECT_EQ(vault.moFindFile(kStateFileName), nullptr);
}

TEST_F(VaultHistory, RefusesAStateFileThatItCannotTrustAndLeavesTheFolderAsItWas)
{
    {
        Vault vault(moRoot, History::KeptInFolder);
        vault.moStoreFile(L"kept.pdf", "kept content");
        vault.mvKeepState();
    }
    const std::string sound = goReadFile(moStatePath()).value();
    const std::wstring otherRoot = moFolder.moPath(L"Other");
    gvCreateLocalFolder(otherRoot);
    {
        const Vault other(otherRoot, History::KeptInFolder);
    }
    const std::string foreign = goReadFile(goJoinPath(otherRoot, kStateFileName)).value();

    const struct
    {
        const char* moCase;
        std::function<std::string()> moText;
        const wchar_t* moReason;
    } cases[] = {
        {"cut short", [&] { return sound.substr(0, sound.size() / 2); }, L"is damaged"},
        {"without its last line", [&] { return sound.substr(0, sound.rfind("end ")); }, L"is damaged"},
        {"one byte changed",
         [&] {
             std::string text = sound;
             text[text.find("kept content")] = 'K';
             return text;
         },
         L"is damaged: it has a sum that does not match"},
        {"empty", [] { return std::string(); }, L"is damaged"},
        {"of a later version", [&] { return "vextor-standin-vault 2\n" + sound.substr(sound.find('\n') + 1); },
         L"is of version 2 of its format; this vault reads version 1 only."},
        {"of another folder", [&] { return foreign; }, L"belongs to the vault in "},
    };
    moFolder.moWrite(LR"(Vault\arrived.pdf)", "arrived");
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.moCase);
        gvWriteLocalFile(moStatePath(), row.moText());
        const auto before = goSnapshot(moRoot);

        const auto [result, message] = moStartRefused();
        EXPECT_EQ(result, E_ZVR_INVALID_FILE);
        EXPECT_THAT(message, HasSubstr(moStatePath() + L" " + row.moReason));
        EXPECT_EQ(goSnapshot(moRoot), before);
    }

    gvWriteLocalFile(moStatePath(), sound);
    EXPECT_EQ(moStartRefused().first, S_OK);
}
