// The vault's history from one life of the vault to the next, through its state file.

#include "platform/com/Variant.h"
#include "platform/win/Files.h"
#include "standin/vault/LocalFiles.h"
#include "standin/vault/Objects.h"
#include "standin/vault/StateText.h"
#include "tests/support/Folders.h"
#include "tests/support/UnixFiles.h"

#include <gmock/gmock.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>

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
        // A path that goReadFile gives nothing for, such as a folder, is kept under the text
        // "(folder)". A file that another handle locks is marked the same way, so two snapshots
        // taken during one lock still compare equal.
        const std::wstring path = entry.path().native();
        files[path] = {goReadFile(path).value_or("(folder)"), GetFileAttributesW(path.c_str())};
    }
    return files;
}

// Gives a test its own temporary folder with an empty Vault folder in it. A life of the vault is
// the scope of one Vault object over moRoot: the tests end one, look at or change what it left on
// the disk, then start the next on the same folder.
class VaultHistory : public testing::Test
{
protected:
    VaultHistory() { gvCreateLocalFolder(moRoot); }

    std::wstring moStatePath() const { return goJoinPath(moRoot, kStateFileName); }

    /// What the vault's start raised; S_OK when it started.
    std::pair<HRESULT, std::wstring> moStartRefused() const
    {
        // A vault that starts lives only until the return, so a later start in the same test finds
        // the folder free again. That start still counts as a life and may write the state file.
        // An exception other than _com_error passes through and fails the test.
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

    // Must stay declared before moRoot, whose initializer asks it for a path.
    TempFolder moFolder;
    std::wstring moRoot = moFolder.moPath(L"Vault");
};
} // namespace

// The first life fills the history with values that are hard to write as text, and the second must
// give them back unchanged in value, type and id.
TEST_F(VaultHistory, KeepsVersionsCardsReferencesAndCheckOutsFromOneLifeToTheNext)
{
    moFolder.moWrite(LR"(Vault\Sub\source.vxtprt)", "Vextor part\ncard Number = P-7\n");
    long outputId = 0;
    long sourceId = 0;
    {
        // The inner scope ends this vault before the next one starts, as two that keep their
        // history cannot hold the same folder at once.
        Vault vault(moRoot, History::KeptInFolder);
        File& source = vault.moGetFile(LR"(Sub\source.vxtprt)");
        File& output = vault.moStoreFile(L"out.pdf", "first");
        vault.mvCheckOut(output);
        Version& draft = vault.moGetDraft(output);
        // Quotes, the percent sign, a tab and a letter outside ASCII test the quoting of the
        // state's text, where a percent sign itself begins an escape.
        draft.moCard[L""][L"Number"] = goTextVariant(L"N-1 \"quoted\" 100%\t\u00e9");
        draft.moCard[L""][L"Count"] = _variant_t(7L);
        // The fraction .75 is 18:00 on that day. The value must come back as VT_DATE and not as a
        // plain double.
        draft.moCard[L""][L"Made"] = _variant_t(45291.75, VT_DATE);
        // The reference names its target by id, so it holds in the next life only if the source
        // file keeps the same id.
        draft.moReferences.push_back({source.mlId, 1, L"Default", true});
        // The length 9 is needed: six letters, the line feed, the zero byte and 0xFF. Without it
        // the string would end before the zero byte, at seven. Check-in takes the second version's
        // content from this local file.
        gvWriteLocalFile(output.moPath, std::string("second\n\0\xff", 9));
        vault.mvCheckIn(output, L"with\nreasons");
        // The removed file uses up an id after that of out.pdf, which the check on new.pdf at the
        // end relies on.
        vault.mvRemoveFile(vault.moStoreFile(L"gone.pdf", "gone"), true);
        outputId = output.mlId;
        sourceId = source.mlId;

        // What was changed directly reaches the state file with the next call that an add-in makes.
        ASSERT_EQ(goMakeFileObject(vault, source.mlId)->mlCheckOut(source.mlFolderId, 0, 0), S_OK);
    }
    // Written while no vault is running, so only the next start can find it.
    moFolder.moWrite(LR"(Vault\new.pdf)", "new");

    Vault vault(moRoot, History::KeptInFolder);
    // Stored as out.pdf and asked for as OUT.pdf: names are matched without regard to case.
    const File& output = vault.moGetFile(L"OUT.pdf");
    EXPECT_EQ(output.mlId, outputId);
    // Stops the test on a wrong count, because moVersions[1] below would otherwise be read out of
    // range.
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
    // This value was not set through a draft; it stems from the card line in the text of the
    // source file.
    EXPECT_EQ(goToText(source.moVersion().moCardValue(L"Number", kDocumentConfiguration)), L"P-7");
    EXPECT_NE(vault.mlFindVariable(L"Number"), 0);
    EXPECT_EQ(vault.moFindFile(L"gone.pdf"), nullptr);

    // A file that came meanwhile is new to the vault, with an id that no earlier file had.
    const File& added = vault.moGetFile(L"new.pdf");
    EXPECT_EQ(added.mlCurrentVersion(), 1);
    // With outputId 2, for example, the removed file had 3, so the new one must get 4 or more: the
    // id of a removed file is not given out again.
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
    // Read only after the vault has ended. The rows below make their spoiled texts from this one.
    const std::string sound = goReadFile(moStatePath()).value();
    const std::wstring otherRoot = moFolder.moPath(L"Other");
    gvCreateLocalFolder(otherRoot);
    {
        // Starting a vault is enough to leave a state file in its folder, even when the folder is
        // empty.
        const Vault other(otherRoot, History::KeptInFolder);
    }
    const std::string foreign = goReadFile(goJoinPath(otherRoot, kStateFileName)).value();

    // The texts are made by functions that run inside the loop. The last line of a state begins
    // with "end " and carries the sum, and rfind finds it even if the same letters occur earlier.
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
             // The length stays the same and the line remains readable, so only the sum can reveal
             // the change.
             text[text.find("kept content")] = 'K';
             return text;
         },
         L"is damaged: it has a sum that does not match"},
        {"empty", [] { return std::string(); }, L"is damaged"},
        {"of a later version", [&] { return "vextor-standin-vault 2\n" + sound.substr(sound.find('\n') + 1); },
         L"is of version 2 of its format; this vault reads version 1 only."},
        {"of another folder", [&] { return foreign; }, L"belongs to the vault in "},
    };
    // A file that the kept state does not know. A start that went on in spite of the bad state
    // would have something new to take in.
    moFolder.moWrite(LR"(Vault\arrived.pdf)", "arrived");
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.moCase);
        gvWriteLocalFile(moStatePath(), row.moText());
        // Taken after the spoiled text is in place, so the comparison also shows that the refused
        // state file is neither removed nor rewritten.
        const auto before = goSnapshot(moRoot);

        const auto [result, message] = moStartRefused();
        EXPECT_EQ(result, E_ZVR_INVALID_FILE);
        EXPECT_THAT(message, HasSubstr(moStatePath() + L" " + row.moReason));
        EXPECT_THAT(message, testing::EndsWith(L" Remove the file to start the folder afresh, with every file at "
                                               L"version 1: that loses the history that it keeps."));
        EXPECT_EQ(goSnapshot(moRoot), before);
    }

    // The same folder starts again with the sound text, so the refusals left no lock behind and
    // nothing else that stands in the way.
    gvWriteLocalFile(moStatePath(), sound);
    EXPECT_EQ(moStartRefused().first, S_OK);
}

// Here the sum is right, so the refusal has to come from the check of the names themselves. In the
// replacements %5c is an escaped backslash; the cases cover a way up, a nested path, a wildcard, a
// trailing dot or backslash, an empty name and a drive.
TEST_F(VaultHistory, RefusesAStateWhoseSumHoldsButWhoseNamesLeadOutOfTheFolderOrAreNotWindowsNames)
{
    moFolder.moWrite(LR"(Vault\Sub\kept.vxtprt)", "Vextor part\n");
    {
        const Vault vault(moRoot, History::KeptInFolder);
    }
    const std::string sound = goReadFile(moStatePath()).value();
    const std::wstring outside = moFolder.moWrite(L"outside.vxtprt", "outside");

    // The name as the state writes it, and what takes its place, with the sum made anew.
    const std::pair<const char*, const char*> cases[] = {
        {"\"kept.vxtprt\"", "\"..%5coutside.vxtprt\""},
        {"\"kept.vxtprt\"", "\"Sub%5ckept.vxtprt\""},
        {"\"kept.vxtprt\"", "\"kept?.vxtprt\""},
        {"\"kept.vxtprt\"", "\"kept.vxtprt.\""},
        {"\"kept.vxtprt\"", "\"\""},
        {"\"Sub\"", "\"..%5cSub\""},
        {"\"Sub\"", "\"Sub%5c\""},
        {"\"Sub\"", "\"C:%5cSub\""},
    };
    for (const auto& [name, replacement] : cases)
    {
        SCOPED_TRACE(replacement);
        std::string text = sound.substr(0, sound.rfind("end "));
        const size_t at = text.find(name);
        // A name that the state does not write in this form ends the test here; replace would
        // throw at npos.
        ASSERT_NE(at, std::string::npos);
        text.replace(at, std::strlen(name), replacement);
        // The sum covers the text before the "end" line, with the replaced name already in it, so
        // it must be computed after the replacement.
        gvWriteLocalFile(moStatePath(),
                         text + (StateLine("end") << static_cast<long>(glChecksum(text))).moText() + '\n');
        const auto before = goSnapshot(moRoot);

        const auto [result, message] = moStartRefused();
        EXPECT_EQ(result, E_ZVR_INVALID_FILE);
        EXPECT_THAT(message, HasSubstr(L"is damaged: it has the name"));
        EXPECT_EQ(goSnapshot(moRoot), before);
        // This file lies beside the vault's folder, where the snapshot does not reach.
        EXPECT_EQ(goReadFile(outside), "outside");
    }
}

TEST_F(VaultHistory, RefusesAStateThatItCannotReadWholeAsItRefusesADamagedOne)
{
    {
        Vault vault(moRoot, History::KeptInFolder);
        vault.moStoreFile(L"kept.pdf", "kept content");
        vault.mvKeepState();
    }
    const std::string sound = goReadFile(moStatePath()).value();
    const struct
    {
        const char* moCase;
        std::function<UniqueHandle()> moSpoil; // what it gives is held while the vault starts
        const wchar_t* moReason;
    } cases[] = {
        {"opened by another that lets nobody read it",
         [&] {
             // Share mode 0 makes other opens fail for as long as the returned handle is held.
             return goOwnFile(CreateFileW(moStatePath().c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
         },
         L"cannot be opened: "},
        {"a folder",
         [&] {
             DeleteFileW(moStatePath().c_str());
             gvCreateLocalFolder(moStatePath());
             return UniqueHandle();
         },
         L"cannot be opened: "},
        // Its size does not fit in 32 bits, and it takes no room on the disk.
        {"padded to 4 GiB",
         [&] {
             UniqueHandle file =
                 goOwnFile(CreateFileW(moStatePath().c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
             LARGE_INTEGER size{};
             // This is 4294967295, the count in the expected message. It is the largest unsigned
             // 32-bit value and would read as -1 in a signed one.
             size.QuadPart = 0xFFFFFFFFLL;
             EXPECT_TRUE(SetFilePointerEx(file.get(), size, nullptr, FILE_BEGIN) && SetEndOfFile(file.get()));
             // The writing handle closes on return; kept open, its share mode 0 would make the
             // start fail for the reason of the first case.
             return UniqueHandle();
         },
         L"holds 4294967295 bytes, more than the "},
    };
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.moCase);
        // Clears away the folder that the second case puts in the state file's place. On a file
        // the call fails and changes nothing.
        RemoveDirectoryW(moStatePath().c_str());
        gvWriteLocalFile(moStatePath(), sound);
        // Has to outlive the start and the second snapshot, and is released at the end of the
        // round so that the next one can write the file.
        const UniqueHandle held = row.moSpoil();
        const auto before = goSnapshot(moRoot);

        const auto [result, message] = moStartRefused();
        EXPECT_EQ(result, E_ZVR_INVALID_FILE);
        EXPECT_THAT(message, HasSubstr(moStatePath() + L" " + row.moReason));
        EXPECT_EQ(goSnapshot(moRoot), before);
    }
}

// A new state is first written under the name with ".new" and then takes the place of the old one.
// The two halves of the test block these two steps in turn.
TEST_F(VaultHistory, NamesWhatItCannotWriteAndLeavesNoHalfWrittenStateBehind)
{
    const std::wstring unwritten = moStatePath() + L".new";
    moFolder.moWrite(LR"(Vault\part.vxtprt)", "Vextor part\n");

    // A folder under that name keeps a file from being created there.
    gvCreateLocalFolder(unwritten);
    auto [result, message] = moStartRefused();
    EXPECT_EQ(result, E_ZVR_IO_ERROR);
    EXPECT_THAT(message, HasSubstr(unwritten + L" cannot be written: "));
    RemoveDirectoryW(unwritten.c_str());

    {
        const Vault vault(moRoot, History::KeptInFolder);
    }
    // Read by another that lets nobody take it away.
    const UniqueHandle held = goOwnFile(
        CreateFileW(moStatePath().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    // Gives the next start something new to record.
    moFolder.moWrite(LR"(Vault\new.vxtprt)", "Vextor part\n");
    std::tie(result, message) = moStartRefused();
    EXPECT_EQ(result, E_ZVR_IO_ERROR);
    EXPECT_THAT(message, HasSubstr(L"The vault's state file " + moStatePath() + L" cannot be replaced: "));
    EXPECT_FALSE(std::filesystem::exists(unwritten));
}

TEST_F(VaultHistory, HoldsItsFolderAgainstAnotherVaultUntilItEnds)
{
    // The optional lets the test end this vault midway with reset.
    std::optional<Vault> first(std::in_place, moRoot, History::KeptInFolder);
    const auto [result, message] = moStartRefused();
    EXPECT_EQ(result, HRESULT_FROM_WIN32(ERROR_LOCK_VIOLATION));
    EXPECT_THAT(message, HasSubstr(L"The vault in " + moRoot + L" is in use by another run"));
    // A vault that keeps no history starts in the same folder even while the first one holds it.
    EXPECT_NO_THROW(Vault(moFolder.moPath(L"Vault"), History::ForThisRun));

    first.reset();
    EXPECT_EQ(moStartRefused().first, S_OK);
}

TEST_F(VaultHistory, RefusesAStateOrLockFileThatIsALinkAndChangesNothing)
{
    const std::wstring outside = moFolder.moWrite(L"outside.txt", "outside");
    moFolder.moWrite(LR"(Vault\kept.pdf)", "kept");
    // The state file, its replacement while being written, and the lock file.
    for (const std::wstring name : {L".vault-state", L".vault-state.new", L".vault-state.lock"})
    {
        SCOPED_TRACE(name);
        const SymbolicLinks link(moRoot, {{name, outside}});
        const auto before = goSnapshot(moRoot);

        const auto [result, message] = moStartRefused();
        EXPECT_EQ(result, E_ZVR_PERMISSION_DENIED);
        EXPECT_THAT(message, HasSubstr(goJoinPath(moRoot, name) + L" is or leads through a symbolic link"));
        EXPECT_EQ(goSnapshot(moRoot), before);
        EXPECT_EQ(goReadFile(outside), "outside");
        // The snapshot covers the vault's folder only, so a read-only mark set on the target
        // through the link has to be looked for here.
        EXPECT_EQ(GetFileAttributesW(outside.c_str()) & FILE_ATTRIBUTE_READONLY, 0U);
    }
}
