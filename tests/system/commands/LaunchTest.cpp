// The launch of a task, its closing button and the details of an instance, on the registered DLL.

#include "res/CommonDialogs.h"
#include "tests/support/host/HostTest.h"

using namespace standin;
using testing::ElementsAre;

namespace
{
class Launch : public HostTest
{
protected:
    void mvReadyTask(TaskKind kind)
    {
        mvNewTask(kind);
        moHost->mvSetUp();
    }

    bool mbHasRecordedFiles() { return moInstance().moVariables.contains(L"__selection_list"); }

    PrivateRegistry moRegistry;
    ParentWindow moParent;
    Selection moFiles = moSelect({L"Bracket.vxtprt"});
};
} // namespace

TEST_F(Launch, CancellingTheSelectionCancelsItAlsoWithoutAFileArray)
{
    for (const TaskKind kind : {TaskKind::Script, TaskKind::Print})
    {
        mvReadyTask(kind);
        Selection none;
        SafeArrayDestroy(std::exchange(*none.moInOut(), nullptr));
        EXPECT_FALSE(mbLaunch(none, [](const Control& dialog) { gvClick(dialog, IDCANCEL); }));
        EXPECT_FALSE(mbHasRecordedFiles());
    }
}

TEST_F(Launch, WithNobodyThereARefusingDialogIsReportedAndCancelled)
{
    mvReadyTask(TaskKind::Script);
    Texts messages;
    moHost->moOnMessage = [&](const std::wstring& text) { messages.push_back(text); };
    Selection nothing;
    EXPECT_FALSE(moHost->mbLaunch(nothing));
    EXPECT_THAT(messages, ElementsAre(L"Please select at least one folder or file."));
}

TEST_F(Launch, EveryFailingVaultCallFailsIt)
{
    mvReadyTask(TaskKind::Script);
    Selection folder = moSelect({L"."});
    moVault.moCalls.mvReset();
    ASSERT_EQ(moHost->moOpenLaunch(moParent.mhHandle(), folder).mlResult, S_OK);

    for (long call = moVault.moCalls.mlCount(); call > 0; --call)
    {
        moVault.moCalls.mvReset();
        moVault.moCalls.mvFailNth(kAnyCall, call, E_ZVR_IO_ERROR);
        EXPECT_EQ(moHost->moOpenLaunch(moParent.mhHandle(), folder).mlResult, E_ZVR_IO_ERROR) << call;
        EXPECT_FALSE(mbHasRecordedFiles());
    }
}

TEST_F(Launch, TheDetailsAreTitledByKindAndStatusAndReplaceTheEarlierPage)
{
    const std::tuple<long, long, const wchar_t*> cases[] = {
        {1, ZvrStatus_Running, L"Selected Files"},    {1, ZvrStatus_Done, L"Converted Files"},
        {1, ZvrStatus_Cancelled, L"Converted Files"}, {2, ZvrStatus_SuspendRequested, L"Selected Files"},
        {2, ZvrStatus_Failed, L"Printed Files"},      {3, ZvrStatus_Done, L"Selected Files"},
    };
    mvNewTask(TaskKind::Script);
    for (const auto& [kind, status, title] : cases)
    {
        moInstance().mvSet(L"__type", kind);
        moInstance().mlStatus = status;
        const Reply reply = moHost->moOpenDetails(moParent.mhHandle());
        EXPECT_EQ(reply.moText, title);
        EXPECT_THAT(goChildren(moParent), ElementsAre(testing::Property(&Control::mhHandle, reply.mhPage)));
    }

    moVault.moCalls.mvFail("IZvrTaskInstance::mlGetStatus", E_ZVR_IO_ERROR);
    EXPECT_EQ(moHost->moOpenDetails(moParent.mhHandle()).mlResult, E_ZVR_IO_ERROR);
}
