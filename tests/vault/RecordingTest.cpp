#include "tests/vault/ManagerFixture.h"

#include "platform/sdk/Vault.h"
#include "platform/win/Handles.h"
#include "platform/win/Text.h"
#include "standin/vault/PipeService.h"
#include "tests/support/QuickWaiter.h"
#include "tests/support/UnixFiles.h"
#include "vault/Path.h"
#include "vault/PipeNotice.h"

#include <future>
#include <thread>
#include <utility>

using testing::HasSubstr;

namespace
{
class RecordingTest : public ManagerFixture
{
protected:
    void mvBegin(bool replaceOutput) { mvBeginRun(moSelect({moPart.moPath}), kConvertTask, replaceOutput); }

    standin::File& moPart = moStore(L"Bracket.vxtprt", "source");
};

/// Waits for the service's mutex as the add-in does, and fakes the waits after it. The mutex is the machine's: a test
/// program beside this one may hold it for the moment of its own notice.
class RealFirstWaiter : public QuickWaiter
{
public:
    bool mbWaitFor(HANDLE object, DWORD milliseconds) override
    {
        if (!std::exchange(mbWaited, true))
            return goSystemWaiter().mbWaitFor(object, milliseconds);
        return QuickWaiter::mbWaitFor(object, milliseconds);
    }

private:
    bool mbWaited = false;
};
} // namespace

TEST_F(RecordingTest, ThePipeServiceHearsOfEachNewAndEachReplacedFile)
{
    const standin::PipeService service(moVault.moRoot());
    moStore(L"versioned.pdf");
    moStore(L"replaced.pdf");

    mvBegin(false);
    moAnnounce(L"versioned.pdf");
    moAnnounce(LR"(Out\..\new.pdf)");
    moAnnounce(L"NEW.pdf");
    mvBegin(true);
    moAnnounce(L"replaced.pdf");

    std::vector<standin::PipeNotice> expected(3, {1, moPath(L"new.pdf")});
    expected.insert(expected.end(), 4, {1, moPath(L"replaced.pdf")});
    EXPECT_EQ(service.moNotices(), expected);
}

TEST_F(RecordingTest, APipeServiceThatNeverAnswersIsGivenUpOn)
{
    standin::PipeService service(moVault.moRoot());
    service.mvFallSilent();
    RealFirstWaiter waiter;
    waiter.mlTimeOutsLeft = 1;
    const ULONGLONG start = GetTickCount64();
    // As another run's notice would, a peer holds the mutex for a moment.
    std::promise<void> held;
    std::thread peer([&] {
        const UniqueHandle mutex(CreateMutexW(nullptr, TRUE, kZvrPipeMutexName));
        held.set_value();
        Sleep(200);
        ReleaseMutex(mutex.get());
    });
    held.get_future().wait();

    gvSendPipeNotice(kFileReplacedNotice, moPath(L"new.pdf"), waiter);
    peer.join();

    EXPECT_EQ(waiter.mlTimeOutsLeft, 0);
    EXPECT_EQ(waiter.mlTimedOut, 10'000u);
    // Only the answer's wait is faked; the mutex is had as soon as it is free.
    EXPECT_LT(GetTickCount64() - start, 5'000u);
}

TEST_F(RecordingTest, APeerThatKeepsTheServicesMutexIsWaitedForOnlyAsLongAsAnAnswer)
{
    const standin::PipeService service(moVault.moRoot());
    std::promise<void> held;
    std::promise<void> done;
    std::thread peer([&] {
        const UniqueHandle mutex(CreateMutexW(nullptr, TRUE, kZvrPipeMutexName));
        held.set_value();
        done.get_future().wait();
        ReleaseMutex(mutex.get());
    });
    held.get_future().wait();
    QuickWaiter waiter;
    waiter.mlTimeOutsLeft = 1;

    // Without a bound the notice would wait for the peer for ever; this test's own bound lets the peer go instead.
    auto sent =
        std::async(std::launch::async, [&] { gvSendPipeNotice(kFileReplacedNotice, moPath(L"new.pdf"), waiter); });
    const bool isSentInTime = sent.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
    done.set_value();
    sent.get();
    peer.join();

    EXPECT_TRUE(isSentInTime);
    EXPECT_EQ(waiter.mlTimedOut, 10'000u);
    EXPECT_EQ(service.moNotices(), std::vector<standin::PipeNotice>({{1, moPath(L"new.pdf")}}));
}

TEST_F(RecordingTest, ANewOutputGetsItsFolderAndLosesALeftoverLocalFile)
{
    moVault.mbRootEndsInBackslash = true;
    SetFileAttributesW(moWriteLocal(L"leftover.pdf").c_str(), FILE_ATTRIBUTE_READONLY);
    mvBegin(false);

    moAnnounce(L"leftover.pdf");
    moAnnounce(LR"(Out\\PDF/a.pdf)");

    EXPECT_FALSE(gbFileExists(moPath(L"leftover.pdf")));
    EXPECT_TRUE(moVault.moFindFolder(LR"(Out\PDF)"));
}

TEST_F(RecordingTest, ReplacingDropsAnOldOutputsHistoryButNeverASelectedFiles)
{
    const long oldId = moStore(L"Bracket.pdf").mlId;
    const long partId = moPart.mlId;
    moTask.mvSet(L"RefToSource", true);
    mvBegin(true);

    mvSave(L"Bracket.pdf");
    mvSave(L"Bracket.vxtprt");
    ASSERT_EQ(mlCheckIn(), S_OK) << moLog();

    EXPECT_FALSE(moVault.moFindFile(oldId));
    EXPECT_TRUE(mbIsDelivered(L"Bracket.pdf") && mbIsDelivered(L"Bracket.vxtprt"));
    ASSERT_TRUE(moVault.moFindFile(partId));
    EXPECT_EQ(moPart.moVersion(1).moContent, "source");
}

TEST_F(RecordingTest, AnOutputThatCannotBePreparedIsLoggedAndItsFileLeftAlone)
{
    moStore(L"old.pdf", "old");
    const std::pair<const char*, bool> cases[] = {
        {"IZvrVault5::mlGetFileFromPath", false}, {"IZvrFile::mlCheckOut", false}, {"IZvrFolder::mlRemoveFile", true}};
    for (const auto& [call, replaceOutput] : cases)
    {
        moTask.moGuid = standin::goNewGuidText();
        moVault.moCalls.mvReset();
        mvBegin(replaceOutput);
        moVault.moCalls.mvFail(call, E_ZVR_PERMISSION_DENIED);

        moAnnounce(L"old.pdf");

        EXPECT_EQ(goReadFile(moPath(L"old.pdf")), "old") << call;
        EXPECT_THAT(moLog(), HasSubstr("old.pdf'.\r\r\n\tE_ZVR_PERMISSION_DENIED")) << call;
        EXPECT_EQ(mlCheckIn(), E_ZVR_PERMISSION_DENIED) << call;
    }
}

TEST_F(RecordingTest, AnOutputWhoseNameIsALinkIsLoggedAndWhatItLeadsToLeftAlone)
{
    const std::wstring outside = moFolder.moWrite(L"outside.pdf", "outside");
    const long secretId = moStore(L"Secret.pdf", "secret").mlId;
    moVault.moAddFolder(L"Out");
    const SymbolicLinks links(moPath(L"Out"), {{L"toOutside.pdf", outside}, {L"toSecret.pdf", moPath(L"Secret.pdf")}});

    const std::pair<const wchar_t*, bool> cases[] = {{LR"(Out\toOutside.pdf)", false},
                                                     {LR"(Out\toOutside.pdf)", true},
                                                     {LR"(Out\toSecret.pdf)", false},
                                                     {LR"(Out\toSecret.pdf)", true}};
    for (const auto& [link, replaceOutput] : cases)
    {
        const std::string name = goToBytes(link, CP_ACP) + (replaceOutput ? " replacing" : "");
        moTask.moGuid = standin::goNewGuidText();
        mvBegin(replaceOutput);

        moAnnounce(link);

        EXPECT_EQ(goReadFile(outside), "outside") << name;
        const standin::File* secret = moVault.moFindFile(secretId);
        ASSERT_NE(secret, nullptr) << name;
        EXPECT_FALSE(secret->moCheckOut) << name;
        EXPECT_THAT(moLog(), HasSubstr(goToBytes(link, CP_ACP) + "', whose name is a link")) << name;
        EXPECT_EQ(mlCheckIn(), E_ZVR_PERMISSION_DENIED) << name;
        EXPECT_EQ(secret->mlCurrentVersion(), 1) << name;
        EXPECT_EQ(moVault.moFindFile(link), nullptr) << name;
        EXPECT_EQ(moManager.mlCountExistingFiles(false, true), 0u) << name;
    }
}

TEST_F(RecordingTest, APathBeyondTheLimitIsLoggedAndSkipped)
{
    mvBegin(true);

    moAnnounce(LR"(Long\)" + std::wstring(250, L'x') + L".pdf");

    EXPECT_FALSE(moVault.moFindFolder(L"Long"));
    EXPECT_THAT(moLog(), HasSubstr("xxx.pdf"));
    EXPECT_EQ(mlCheckIn(), E_ZVR_PATH_TOO_LONG);
}

TEST_F(RecordingTest, AnOutputWhosePathNamesNoDriveOrShareIsLoggedAndSkipped)
{
    mvBegin(false);

    for (const wchar_t* path : {L"_0.pdf", LR"(Out\x.pdf)", LR"(\x.pdf)", L"C:x.pdf", LR"(\\server)"})
    {
        moManager.mvAddOutputFile(path, L"Default", false);
        EXPECT_THAT(moLog(),
                    HasSubstr(goToBytes(
                        L"output file '" + std::wstring(path) + L"', whose path names no drive or share.", CP_ACP)));
    }
    EXPECT_EQ(mlCheckIn(), E_INVALIDARG);
}

TEST(Path, SeparatorsAreNormalised)
{
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"", L""},
        {LR"(C:\\a//b\/)", LR"(C:\a\b)"},
        {LR"(\\server//share\)", LR"(\\server\share)"},
        {LR"(\a\b)", LR"(a\b)"},
        {L"//a", LR"(\a)"},
        {L"C://", LR"(C:\)"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(goNormalizePath(text), expected);
}
