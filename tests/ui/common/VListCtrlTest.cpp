#include "ui/common/VListCtrl.h"

#include "platform/com/ComError.h"
#include "platform/win/Text.h"
#include "tests/support/ui/UiTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
constexpr int kListId = 100;
constexpr int kColumnWidth = 80;

/// A row that writes down what reaches it.
struct Row : VListCtrlItem
{
    Row(std::wstring name, std::wstring size, Texts& events) : moCells{name, size}, moEvents(events) {}

    void mvGetText(int column, wchar_t* buffer, int size) const override { mzvCopyText(moCells[column], buffer, size); }

    bool mbOnMouseEvent(e_listEvent event, POINT, UINT, int row, int column, VListCtrl&) override
    {
        mvNote(goFormat(L"event %u at %d,%d", event, row, column));
        return true;
    }

    bool mbOnHover(int row, int column, const RECT&, UINT, POINT, VListCtrl&) override
    {
        mvNote(goFormat(L"hover at %d,%d", row, column));
        return true;
    }

    void mvOnDeleteKey() override { mvNote(L"delete"); }
    void mvOnVScroll(VListCtrl&, UINT code) override { mvNote(goFormat(L"scroll %u", code)); }
    void mvOnMouseWheel(VListCtrl&, UINT, short distance) override { mvNote(goFormat(L"wheel %d", distance)); }
    void mvNote(const std::wstring& event) { moEvents.push_back(moCells[0] + L": " + event); }

    std::wstring moCells[2];
    Texts& moEvents;
};

class VirtualList : public UiTest
{
protected:
    VirtualList()
    {
        moList.mvCreateWindow(WC_LISTVIEWW, WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDATA, {0, 0, 300, 200},
                              moParent.mhHandle(), kListId);
        moParent.mvShowPage(moList);
        moList.moView().mvAddColumn(L"Name", kColumnWidth);
        moList.moView().mvAddColumn(L"Size", kColumnWidth);
        moList.mvInsertItem(goMakeRef<Row>(L"Cog", L"1", moEvents).get(), 0);
        moList.mvInsertItem(goMakeRef<Row>(L"axle", L"3", moEvents).get(), 99);
        moList.mvInsertItem(goMakeRef<Row>(L"bolt", L"2", moEvents).get(), -1);
        moList.mvUpdateItemCount();
    }

    Texts moRows() const { return goRowTexts(moParent, kListId); }
    Texts moTakeEvents() { return std::exchange(moEvents, {}); }

    POINT moPoint(int row, int column) const
    {
        return {column * kColumnWidth + kColumnWidth / 2, moList.moView().moGetCellRect(row, 0).top + 2};
    }

    void mvSendAt(UINT message, POINT point) const { moList.mlSend(message, 0, MAKELPARAM(point.x, point.y)); }

    Texts moEvents;
    VListCtrl moList;
};
} // namespace

TEST_F(VirtualList, HeaderClicksSortInTurnAndHiddenItemsKeepTheirPlace)
{
    EXPECT_THAT(moRows(), ElementsAre(L"bolt|2", L"Cog|1", L"axle|3"));
    gvClickHeader(moParent, kListId, 1);
    EXPECT_THAT(moRows(), ElementsAre(L"Cog|1", L"bolt|2", L"axle|3"));
    gvClickHeader(moParent, kListId, 1);
    EXPECT_THAT(moRows(), ElementsAre(L"axle|3", L"bolt|2", L"Cog|1"));

    const RefPtr<VListCtrlItem> bolt = moList.moGetVisibleItem(1);
    bolt->mbVisible = false;
    moList.mvUpdateItemCount();
    gvClickHeader(moParent, kListId, 1);
    gvClickHeader(moParent, kListId, 0);
    EXPECT_THAT(moRows(), ElementsAre(L"axle|3", L"Cog|1"));
    EXPECT_EQ(moList.moGetVisibleItem(1, false).get(), bolt.get());
    EXPECT_FALSE(moList.moGetVisibleItem(2));
    EXPECT_EQ(glGuard([&] { moList.moGetVisibleItem(3, false); }), E_INVALIDARG);
}

// With a scan or a shift of the list for each row, this would not end within the test's time.
TEST_F(VirtualList, RowsAreAddedAndFoundInConstantTime)
{
    constexpr int kRows = 300'000;
    for (int number = kRows - 1; number >= 0; --number)
        moList.mvInsertItem(goMakeRef<Row>(std::to_wstring(number), L"", moEvents).get(), 0);
    moList.mvUpdateItemCount();

    for (int row = 0; row < kRows; ++row)
        ASSERT_EQ(static_cast<Row&>(*moList.moGetVisibleItem(row)).moCells[0], std::to_wstring(row));
}

TEST_F(VirtualList, OnlyTheEnabledMouseEventsReachTheRowUnderThePointer)
{
    gvClickCell(moParent, kListId, 0, 0);
    EXPECT_THAT(moTakeEvents(), IsEmpty());

    moList.mvSetEventFlags(kLeftButtonDown | kRightButtonDown | kRightButtonUp | kLeftDoubleClick | kContextMenu);
    gvClickCell(moParent, kListId, 2, 0);
    EXPECT_EQ(moList.moView().mlGetFirstSelected(), 0);
    for (const UINT message : {WM_RBUTTONDOWN, WM_RBUTTONUP, WM_LBUTTONDBLCLK})
        mvSendAt(message, moPoint(1, 1));
    POINT onScreen = moPoint(2, 1);
    ClientToScreen(moList.mhHandle(), &onScreen);
    mvSendAt(WM_CONTEXTMENU, onScreen);
    EXPECT_THAT(moTakeEvents(), ElementsAre(L"axle: event 1 at 2,0", L"Cog: event 4 at 1,1", L"Cog: event 8 at 1,1",
                                            L"Cog: event 32 at 1,1", L"axle: event 16 at 2,1"));

    gvClickAt(moList, moPoint(1, 2));
    gvClickAt(moList, {10, 190});
    EXPECT_THAT(moTakeEvents(), IsEmpty());
}

TEST_F(VirtualList, KeysActOnTheFirstSelectedRow)
{
    moList.mvSetEventFlags(kSpaceClicks | kContextMenu);
    const auto pressKeys = [&] {
        gvPressKey(VK_DELETE);
        moList.mlSend(WM_CHAR, L' ', 1);
        mvSendAt(WM_CONTEXTMENU, {-1, -1});
    };
    gvSelectRows(moParent, kListId, {});
    pressKeys();
    EXPECT_THAT(moTakeEvents(), IsEmpty());

    gvSelectRows(moParent, kListId, {1, 2});
    pressKeys();
    EXPECT_THAT(moTakeEvents(), ElementsAre(L"Cog: delete", L"Cog: event 2 at 1,0", L"Cog: event 16 at 1,0"));

    gvPressKey('A', VK_CONTROL);
    EXPECT_EQ(moList.mlSend(LVM_GETSELECTEDCOUNT), 3);
}

TEST_F(VirtualList, RowsHearOfScrollingAndOfAPointerAtRest)
{
    moList.mlSend(WM_VSCROLL, SB_PAGEDOWN);
    moList.mlSend(WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA));
    EXPECT_THAT(moTakeEvents(), ElementsAre(L"bolt: scroll 3", L"bolt: wheel -120"));

    POINT onScreen = moPoint(2, 1);
    ClientToScreen(moList.mhHandle(), &onScreen);
    SetCursorPos(onScreen.x, onScreen.y);
    mvSendAt(WM_MOUSEMOVE, moPoint(2, 1));
    while (moEvents.empty() && MsgWaitForMultipleObjects(0, nullptr, FALSE, 5000, QS_ALLINPUT) != WAIT_TIMEOUT)
        gvPumpMessages();
    SetCursorPos(0, 0);
    EXPECT_THAT(moTakeEvents(), ElementsAre(L"axle: hover at 2,1"));
}

TEST_F(VirtualList, AFileTypesIconIsAppendedToTheSmallImages)
{
    ImageListXP images;
    images.mbCreateSmall();
    moList.moView().mvSetImageList(images.mhHandle());
    EXPECT_EQ(moList.mlSend(VListCtrl::kAddFileTypeIconMessage, 0, L"C:\\Notes.TXT"), 1);

    // The picture for a file without a type is the icon library's, and none lies beside this program.
    EXPECT_EQ(moList.mlSend(VListCtrl::kAddFileTypeIconMessage, 0, L"C:\\my.folder\\README"), 1);
    moList.mvDestroy();
}
