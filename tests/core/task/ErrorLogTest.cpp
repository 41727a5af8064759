#include "core/task/MacroBuilder.h"

#include "platform/com/ComError.h"
#include "platform/win/Files.h"
#include "tests/support/vault/VaultFixture.h"

namespace
{
class ErrorLogTest : public VaultFixture
{
protected:
    ErrorLogTest() { mvPrepare(); }

    void mvPrepare() { moBuilder.mvPrepareRun(moVaultObject, moTaskInstance, L""); }
    std::wstring moLogName() const { return moTask.moGuid + L".log"; }

    MacroBuilder moBuilder;
};
} // namespace

TEST_F(ErrorLogTest, LiesInTheTasksFolderOrElseInTheRoot)
{
    EXPECT_EQ(moBuilder.moGetErrorLogPath(), moPath(moLogName()));

    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"", moVault.moRoot()},
        {LR"(Logs\Task)", moPath(LR"(Logs\Task)")},
        {LR"(\Logs\Old\..\Task\)", moPath(LR"(Logs\Task)")},
        {LR"(D:\Logs)", LR"(D:\Logs)"},
        {LR"(\\server\share\Logs)", LR"(\\server\share\Logs)"},
    };
    for (const auto& [setting, folder] : cases)
    {
        moTask.mvSet(L"ErrorLogPath", setting);
        EXPECT_EQ(moBuilder.moGetErrorLogPath(), folder + L"\\" + moLogName());
    }
}

TEST_F(ErrorLogTest, AppendsEachEntryInFoldersThatItCreates)
{
    moTask.mvSet(L"ErrorLogPath", LR"(a\b\c\d)");

    moBuilder.mvAppendToErrorLog(L"First. ");
    moBuilder.mvLogHostError(E_POINTER, L"Second.");
    moVault.moCalls.mvFail("IZvrVault5::mlGetErrorString");
    moBuilder.mvLogHostError(E_ZVR_PERMISSION_DENIED, L"Third.");

    EXPECT_EQ(goReadFile(moPath(LR"(a\b\c\d\)" + moLogName())),
              "First. An error occured: Second.\r\r\n\tE_POINTER\r\r\n\tA pointer is missing."
              "An error occured: Third.\r\r\n\t0x80040203");
    EXPECT_FALSE(moBuilder.mbHasLostLogEntry());
}

TEST_F(ErrorLogTest, AnEntryThatCannotBeWrittenIsRememberedForTheRun)
{
    moWriteLocal(L"NoFolder");
    for (const std::wstring& folder : {std::wstring(L"NoFolder"), std::wstring(240, L'x')})
    {
        moTask.mvSet(L"ErrorLogPath", folder);
        mvPrepare();
        EXPECT_FALSE(moBuilder.mbHasLostLogEntry());
        moBuilder.mvAppendToErrorLog(L"Lost.");
        moTask.mvSet(L"ErrorLogPath", L"Logs");
        moBuilder.mvAppendToErrorLog(L"Written.");
        EXPECT_TRUE(moBuilder.mbHasLostLogEntry());
    }
}

TEST_F(ErrorLogTest, ARunThatFailedToPrepareDoesNotTakeOverThePreviousRunsLog)
{
    moVault.moCalls.mvFail("IZvrTaskInstance::mlGetInstanceGuid");
    ASSERT_EQ(glGuard([&] { mvPrepare(); }), E_FAIL);

    EXPECT_EQ(glGuard([&] { moBuilder.moGetErrorLogPath(); }), E_POINTER);
}
