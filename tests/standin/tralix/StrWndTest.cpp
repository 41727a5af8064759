/*
 * Checks StrWnd, which a dialog mixes in to anchor its controls, treat them in groups, keep its
 * size, and get translated texts, tips and help. The sample dialog sets all this up while it is
 * being initialised and passes each size change on to the anchors. The tests then resize it, hide
 * and disable its group, or run it modally with the expected steps queued beforehand.
 */
#include "platform/sdk/StrWnd.h"
#include "platform/sdk/Tralix.h"
#include "platform/ui/Dialog.h"
#include "tests/support/Folders.h"
#include "tests/support/ui/UiTest.h"

#include <array>
#include <map>

namespace
{
constexpr int kTemplate = 1001;
constexpr int kBigEdit = 10;
constexpr int kSmallEdit = 11;
constexpr int kLabel = 12;
constexpr int kUnnumbered = -1;

class Sample : public Dialog, public StrWnd
{
public:
    explicit Sample(const wchar_t* layoutName = L"SampleDlg") : Dialog(kTemplate), moLayoutName(layoutName) {}
    ~Sample() override { mvDestroy(); }

    // Adds to the outer size; the frame stays the same, so the client area grows by as much.
    void mvGrow(int right, int down) const { mvResize(glWidth(moGetRect()) + right, glHeight(moGetRect()) + down); }

private:
    void mvOnInitDialog() override
    {
        // The default file holds only during the initialisation, yet the help button still names
        // Samples later, so the name has to be kept by then.
        gvPushDefaultFile(L"Samples");
        mbInitStrWnd(mhHandle(), moLayoutName, true);
        gvPopDefaultFile();
        mvFixCtrl(kBigEdit, kAnchorAll);
        mvFixCtrl(IDOK, kAnchorRight | kAnchorBottom);
        mvFixCtrl(kUnnumbered, kAnchorLeft | kAnchorBottom);
        mvAddControls(1, {kSmallEdit, kLabel});
        // With the shared anchors the left and right edges move in proportion to the window's
        // width.
        mvFixGroup(1, kAnchorTop | kAnchorLeftShare | kAnchorRightShare);
    }

    void mvOnSize() override { mvUpdateFixedCtrls(); }

    void mvOnOK() override
    {
        mvDeInitialize();
        Dialog::mvOnOK();
    }

    const wchar_t* moLayoutName;
};

using Edges = std::array<LONG, 4>;

Edges goShift(const RECT& from, const RECT& to)
{
    return {to.left - from.left, to.top - from.top, to.right - from.right, to.bottom - from.bottom};
}
} // namespace

using StrWndTest = UiTest;

TEST_F(StrWndTest, AnchorsFollowTheEdgesAlsoAfterAMove)
{
    Sample sample;
    sample.mvCreate(moParent.mhHandle());
    const int width = sample.moGetClientRect().right;
    const RECT column = sample.moGetCtrlPos(kSmallEdit);
    // Left, top, right and bottom shifts after the window has grown by its own client width and by
    // 30 down. The width doubles, so a shared edge moves by its old position. The -5 comes from
    // moving the group, and the help button has no anchor and stays.
    const std::map<int, Edges> shifts = {{kBigEdit, {0, 0, width, 30}},
                                         {IDOK, {width, 30, width, 30}},
                                         {kUnnumbered, {0, 30, 0, 30}},
                                         {kSmallEdit, {column.left, -5, column.right, -5}},
                                         {kHelpButtonId, {0, 0, 0, 0}}};
    std::map<int, RECT> before;
    for (const auto& [id, shift] : shifts)
        before[id] = sample.moGetCtrlPos(id);

    sample.mvMoveGroup(1, 0, -5);
    // The two steps add up to width and 30. Going past the final height and back shows that no
    // shift is left over from the first step.
    sample.mvGrow(7, 100);
    sample.mvGrow(width - 7, -70);

    for (const auto& [id, shift] : shifts)
        EXPECT_EQ(goShift(before[id], sample.moGetCtrlPos(id)), shift) << id;
}

TEST_F(StrWndTest, GroupsHideAndDisableTogether)
{
    Sample sample;
    EXPECT_FALSE(sample.mbEnableCtrl(kLabel, false)) << "There is no window yet.";
    sample.mvCreate(moParent.mhHandle());
    sample.mvShowGroup(1, false);
    sample.mvEnableGroup(1, false);
    for (const int id : {kBigEdit, kSmallEdit, kLabel})
    {
        EXPECT_EQ(goItem(sample, id).mbIsShown(), id == kBigEdit);
        EXPECT_EQ(goItem(sample, id).mbIsEnabled(), id == kBigEdit);
    }
    // One control of a hidden group can be shown alone.
    EXPECT_TRUE(sample.mbShowCtrl(kLabel, true));
    EXPECT_TRUE(goItem(sample, kLabel).mbIsShown());
    EXPECT_FALSE(sample.mbShowCtrl(999, true));
}

TEST_F(StrWndTest, WindowKeepsItsSizeUnderItsLayoutName)
{
    const auto runAndGrow = [&](const wchar_t* layoutName, int growth, int endWith) {
        Sample sample(layoutName);
        int editWidth = 0;
        // The steps have to be queued first, because mlRunModal returns only when the dialog has
        // ended.
        moPopUps.mvExpectDialog([&](const Control&) {
            editWidth = glWidth(sample.moGetCtrlPos(kBigEdit));
            sample.mvGrow(growth, 0);
            sample.mlSend(WM_COMMAND, endWith);
        });
        sample.mlRunModal(moParent.mhHandle());
        return editWidth;
    };
    const int inTemplate = runAndGrow(L"First", 40, IDOK);
    Sample(L"First").mvCreate(moParent.mhHandle()); // Never shown, so its size does not count.
    // The edit is anchored on all sides, so its width follows the window's. The first run left 40
    // more than the template. This one adds 10 and is cancelled, which still keeps the size, so
    // the later run starts at 50 more.
    EXPECT_EQ(runAndGrow(L"First", 10, IDCANCEL), inTemplate + 40);
    EXPECT_EQ(runAndGrow(L"Second", 0, IDOK), inTemplate);
    EXPECT_EQ(runAndGrow(L"First", -200, IDOK), inTemplate + 50);
    // The run before left the window 150 below the template, and it opens at the template's size
    // again.
    EXPECT_EQ(runAndGrow(L"First", 0, IDOK), inTemplate) << "No smaller than the template.";
}

TEST_F(StrWndTest, TranslatesTheTemplateAndOffersTipsAndHelp)
{
    const TempFolder folder;
    // A row holds file, layout, control id and text. Id 0 is the dialog's own title. The row for
    // edit 10 is passed over, and the one for id 1 belongs to another file, so the button keeps
    // OK.
    const std::wstring file = folder.moWrite(L"texts", "Samples|SampleDlg|0|Muster\nSamples|SampleDlg|12|Schild\n"
                                                       "Samples|SampleDlg|10|Not for an edit\nOther|SampleDlg|1|Ja\n");
    SetEnvironmentVariableW(L"TRALIX_TRANSLATIONS", file.c_str());

    Sample sample;
    moPopUps.mvExpectMessage(L"Help topic SampleDlg of Samples");
    moPopUps.mvExpectDialog([&](const Control& dialog) {
        EXPECT_EQ((Texts{dialog.moGetText(), goItem(dialog, kLabel).moGetText(), goItem(dialog, kBigEdit).moGetText(),
                         goItem(dialog, IDOK).moGetText()}),
                  (Texts{L"Muster", L"Schild", L"", L"OK"}));
        EXPECT_TRUE(sample.mbAddToolTip(IDOK, L"Accept"));
        EXPECT_FALSE(sample.mbAddToolTip(999, L"Nowhere"));
        EXPECT_EQ(goToolTip(dialog, IDOK), L"Accept");
        gvClick(dialog, kHelpButtonId);
        gvClick(dialog, IDOK);
    });
    sample.mlRunModal(moParent.mhHandle());
    EXPECT_FALSE(sample.mbIsStrWndInitialized());
}
