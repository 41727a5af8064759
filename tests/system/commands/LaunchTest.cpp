// The launch of a task, its closing button and the details of an instance, on the registered DLL.

#include "res/CommonDialogs.h"
#include "res/ConvertDialogs.h"
#include "tests/support/host/HostTest.h"

using namespace standin;
using testing::ElementsAre;

namespace
{
constexpr int kFormatsWithOptions = 14;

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
    for (const TaskKind kind : {TaskKind::Script, TaskKind::Convert, TaskKind::Print})
    {
        mvReadyTask(kind);
        Selection none;
        SafeArrayDestroy(std::exchange(*none.moInOut(), nullptr));
        EXPECT_FALSE(mbLaunch(none, [](const Control& dialog) { gvClick(dialog, IDCANCEL); }));
        EXPECT_EQ(mbHasRecordedFiles(), kind == TaskKind::Convert);
    }
}

TEST_F(Launch, CancelInThePrintDialogCancelsItAndAHiddenDialogDoesNot)
{
    mvReadyTask(TaskKind::Print);
    moConfiguration().moVariables.erase(L"__printer_showprintdlg");
    EXPECT_FALSE(mbLaunch(moFiles, [](const Control& dialog) { gvClick(dialog, IDCANCEL); }));
    EXPECT_FALSE(mbHasRecordedFiles());

    // What is recorded is the dialog's selection, which has the part's drawing too.
    moConfiguration().mvSet(L"__printer_showprintdlg", false);
    EXPECT_TRUE(moHost->mbShowLaunch(moFiles));
    EXPECT_EQ(moShowDetails().second.size(), 2U);
}

TEST_F(Launch, TheConvertPageOffersWhatAppliesToTheSelectedFiles)
{
    const std::pair<Texts, Texts> cases[] = {
        {{L"Gearbox.vxtasm", L"Bracket.vxtdrw"}, {L"Assembly"}},
        {{L"Bracket.vxtprt"}, {L"Part"}},
        {{L"."}, {L"Assembly", L"Part"}},
        {{L"Bracket.vxtdrw"}, {}},
    };
    mvReadyTask(TaskKind::Convert);
    moConfiguration().mvSet(L"FileFormat", 1);
    moConfiguration().mvSet(L"SourceRefs", 2);
    moConfiguration().mvSet(L"PromptOutput", false);
    size_t launches = 0;
    for (const auto& [paths, tabs] : cases)
    {
        Selection selection = moSelect(paths);
        const Reply reply = moHost->moOpenLaunch(moParent.mhHandle(), selection);
        EXPECT_EQ(reply.mhPage ? goItemTexts(Control(reply.mhPage), IDC_3DPDF_TABS) : Texts(), tabs);
        EXPECT_EQ(reply.moText, reply.mhPage ? L"Conversion Settings" : L"");
        EXPECT_EQ(goChildren(moParent).size(), ++launches) << "the host may still show the earlier pages";
    }
}

TEST_F(Launch, OnlyItsOwnOkSavesTheConvertPageWhateverCameBetween)
{
    mvReadyTask(TaskKind::Convert);
    const Control page(moHost->moOpenLaunch(moParent.mhHandle(), moFiles).mhPage);
    moParent.mvShowPage(page);
    gvClick(page, IDC_REFS_AS_BUILT);
    const Task convert = moInstance();

    moConfiguration().mvSet(L"__type", 3);
    moHost->moOpenLaunch(moParent.mhHandle(), moFiles);
    moHost->moOpenDetails(moParent.mhHandle());
    EXPECT_EQ(moHost->moPressLaunchButton(kOkButton).mlResult, S_OK);
    gvExpectVariable(moInstance(), L"SourceRefs", 6L);

    moInstance() = convert;
    EXPECT_EQ(moHost->moPressLaunchButton(kCancelButton).mlResult, S_OK);
    gvExpectVariable(moInstance(), L"SourceRefs", 6L);
    EXPECT_EQ(moHost->moPressLaunchButton(kOkButton).mlResult, S_OK);
    gvExpectVariable(moInstance(), L"SourceRefs", 5L);

    // The options of every format fail alike, and each tells it; the refusal that follows does not tell it again.
    moVault.moCalls.mvFail("IZvrTaskInstance::mlSetVariable", E_ZVR_IO_ERROR);
    for (int format = 0; format < kFormatsWithOptions; ++format)
        moPopUps.mvExpectMessage(L"A file could not be read or written.");
    EXPECT_EQ(moHost->moPressLaunchButton(kOkButton).mlResult, E_ZVR_IO_ERROR);

    // The host keeps its window open, and the user learns why, also when no format's options have failed.
    moVault.moCalls.mvReset();
    moVault.moCalls.mvFail("IZvrTaskInstance::mlSetVariable", E_ZVR_IO_ERROR, L"FileFormat");
    moPopUps.mvExpectMessage(L"A file could not be read or written.");
    EXPECT_EQ(moHost->moPressLaunchButton(kOkButton).mlResult, E_ZVR_IO_ERROR);
    moVault.moCalls.mvReset();

    // A setup ends the page.
    moHost->moOpenSetup(moParent.mhHandle());
    moInstance() = convert;
    EXPECT_EQ(moHost->moPressLaunchButton(kOkButton).mlResult, S_OK);
}

TEST_F(Launch, TheHostsWindowFollowsTheHeightOfThePage)
{
    mvReadyTask(TaskKind::Convert);
    moConfiguration().mvSet(L"FileFormat", 0);
    Selection drawing = moSelect({L"Bracket.vxtdrw"});
    EXPECT_FALSE(mbLaunch(drawing, [](const Control& window) {
        const int withoutTabs = glHeight(window.moGetRect());
        gvSelect(window, IDC_FORMAT, L"Adobe PDF (*.pdf)");
        EXPECT_GT(glHeight(window.moGetRect()), withoutTabs);
        EXPECT_EQ(goLayoutFaults(window), "");
        gvClick(window, IDCANCEL);
    }));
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

TEST_F(Launch, TheDetailsAreTitledByKindAndStatusAndKeepTheEarlierPagesUntilTheNextSetup)
{
    const std::tuple<long, long, const wchar_t*> cases[] = {
        {1, ZvrStatus_Running, L"Selected Files"},    {1, ZvrStatus_Done, L"Converted Files"},
        {1, ZvrStatus_Cancelled, L"Converted Files"}, {2, ZvrStatus_SuspendRequested, L"Selected Files"},
        {2, ZvrStatus_Failed, L"Printed Files"},      {3, ZvrStatus_Done, L"Selected Files"},
    };
    mvNewTask(TaskKind::Script);
    std::vector<HWND> pages;
    for (const auto& [kind, status, title] : cases)
    {
        moInstance().mvSet(L"__type", kind);
        moInstance().mlStatus = status;
        const Reply reply = moHost->moOpenDetails(moParent.mhHandle());
        EXPECT_EQ(reply.moText, title);
        pages.push_back(reply.mhPage);
        EXPECT_EQ(goChildren(moParent).size(), pages.size()) << "the host may still show the earlier pages";
    }

    moVault.moCalls.mvFail("IZvrTaskInstance::mlGetStatus", E_ZVR_IO_ERROR);
    EXPECT_EQ(moHost->moOpenDetails(moParent.mhHandle()).mlResult, E_ZVR_IO_ERROR);

    moVault.moCalls.mvReset();
    moHost->moOpenSetup(moParent.mhHandle());
    for (const HWND page : pages)
        EXPECT_FALSE(IsWindow(page));

    // Or with the add-in.
    const HWND earlier = moHost->moOpenDetails(moParent.mhHandle()).mhPage;
    moHost->moOpenDetails(moParent.mhHandle());
    moHost.reset();
    EXPECT_FALSE(IsWindow(earlier));
}
