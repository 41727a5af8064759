/*
 * Drives the wrappers of the common controls on a real dialog page, much as a user would, by
 * typing, clicking and selecting. ControlsPage records the notifications that reach the parent,
 * which lets the tests tell a user's action from a call by the program. SortingList and CellEdit
 * handle notifications of their own window that are reflected to them, and decide whether the page
 * sees them too.
 */
#include "platform/ui/ComboBox.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/ListView.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/RichEdit.h"
#include "platform/ui/TabControl.h"
#include "platform/ui/UpDown.h"
#include "tests/platform/ui/Form.h"
#include "tests/support/ui/UiTest.h"

namespace
{
class ControlsPage : public Dialog
{
public:
    ControlsPage() : Dialog(IDD_CONTROLS) {}
    // The window is destroyed here, while the overrides of this class are still in force; in a
    // base destructor, virtual calls no longer reach them.
    ~ControlsPage() override { mvDestroy(); }

    std::vector<int> moChangedIds;
    int mlColumnClicks = 0;
    bool mbKeepTab = false;

private:
    void mvOnCommand(int id, int code) override
    {
        // A rich edit reports a new text with EN_CHANGE and a combo box a new choice with
        // CBN_SELCHANGE, so the code to look for depends on the control.
        if (code == (id == IDC_RICH_EDIT ? EN_CHANGE : CBN_SELCHANGE))
            moChangedIds.push_back(id);
    }

    LRESULT mlOnNotify(NMHDR& notification) override
    {
        mlColumnClicks += notification.code == LVN_COLUMNCLICK;
        // A nonzero answer to TCN_SELCHANGING makes the tab control stay on its tab.
        return notification.code == TCN_SELCHANGING && mbKeepTab;
    }
};

class ControlsTest : public UiTest
{
protected:
    ControlsTest()
    {
        moPage.mvCreate(moParent.mhHandle());
        moParent.mvShowPage(moPage);
    }

    ControlsPage moPage;
};

// Answers clicks on its first column itself, and raises on those on its second.
class SortingList : public Window
{
    // A value answers the notification for good, and nullopt passes it on to the parent: a click
    // on column 0 stops here, one on column 2 goes on to the page.
    std::optional<LRESULT> moOnReflectedNotify(NMHDR& notification) override
    {
        if (notification.code != LVN_COLUMNCLICK)
            return std::nullopt;
        const int column = reinterpret_cast<NMLISTVIEW&>(notification).iSubItem;
        if (column == 1)
            throw std::runtime_error("cannot sort");
        return column == 0 ? std::optional<LRESULT>(0) : std::nullopt;
    }
};

// Closes itself from its own handlers, as an in-place editor does.
class CellEdit : public Window
{
public:
    // Outlives the window, so that the text can be compared after the edit has closed itself.
    std::wstring moTyped;

private:
    void mvOnReflectedCommand(int code) override
    {
        if (code == EN_CHANGE)
            moTyped = moGetText();
    }

    LRESULT mlOnMessage(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Taking the focus away closes the edit, and so does F2. The base class is still called
        // afterwards, with the window already gone, so it has to cope with that.
        if (message == WM_KILLFOCUS || (message == WM_KEYDOWN && wParam == VK_F2))
            mvDestroy();
        return Window::mlOnMessage(message, wParam, lParam);
    }
};
} // namespace

TEST_F(ControlsTest, ControlMayDestroyItsWindowInItsOwnHandlerAndOpenAgain)
{
    constexpr int kEditId = 900;
    SortingList list;
    // The edit will be a child of the list, so its EN_CHANGE goes to the list first, which needs
    // an object attached to hand it back to the edit.
    list.mvAttach(goItem(moPage, IDC_LIST).mhHandle());
    CellEdit edit;
    // The second round opens the same object again under the same identifier, which works only if
    // the first has left nothing behind.
    for (const wchar_t* text : {L"one", L"two"})
    {
        edit.mvCreateWindow(WC_EDITW, WS_CHILD | WS_VISIBLE, {0, 20, 80, 40}, list.mhHandle(), kEditId);
        gvType(list, kEditId, text);
        gvPressKey(VK_F2);
        EXPECT_EQ(edit.moTyped, text);
        EXPECT_EQ(GetDlgItem(list.mhHandle(), kEditId), nullptr);
    }
}

TEST_F(ControlsTest, ComboBoxesKeepNumbersWithTheirItems)
{
    const auto sorted = moPage.moItem<ComboBox>(IDC_COMBO);
    const auto pictured = moPage.moItem<ComboBoxEx>(IDC_COMBO_EX);
    pictured.mvSetImageList(ghGetSystemIcons());
    for (const auto& [text, number] : {std::pair(L"Meters", 2), {L"Inches", 3}, {L"Meter", 0}})
    {
        sorted.mlAdd(text, number);
        pictured.mlAdd(text, number, glGetSystemIconIndex(L".txt"));
    }
    // The plain combo box sorts its items and the extended one keeps the order in which they were
    // added, so numbers must be found by item and not by position.
    EXPECT_EQ(goItemTexts(moPage, IDC_COMBO), (Texts{L"Inches", L"Meter", L"Meters"}));
    EXPECT_EQ(goItemTexts(moPage, IDC_COMBO_EX), (Texts{L"Meters", L"Inches", L"Meter"}));

    for (const int id : {IDC_COMBO, IDC_COMBO_EX})
    {
        SCOPED_TRACE(id);
        const auto combo = moPage.moItem<ComboBox>(id);
        // No selection gives -1, since 0 is a valid number, that of "Meter".
        EXPECT_EQ(combo.mlGetSelectedData(), -1);
        // The search ignores case but wants the whole text: in the extended box "Meters" comes
        // first and would be found if a beginning were enough.
        EXPECT_EQ(combo.moGetItemText(combo.mlFindText(L"METER")), L"Meter");
        EXPECT_TRUE(combo.mbSelectData(3));
        // No item has the number 25, so the call fails and leaves "Inches" selected.
        EXPECT_FALSE(combo.mbSelectData(25));
        EXPECT_EQ(goSelectedText(moPage, id), L"Inches");
        gvSelect(moPage, id, L"Meters");
        EXPECT_EQ(combo.mlGetSelectedData(), 2);
        combo.mvSelect(-1);
        EXPECT_EQ(combo.mlGetSelection(), -1);
        combo.mvClear();
        EXPECT_EQ(combo.mlGetCount(), 0);
    }
    // One entry for each box comes from gvSelect. Selecting and clearing through the wrapper does
    // not notify the page.
    EXPECT_EQ(moPage.moChangedIds, (std::vector{IDC_COMBO, IDC_COMBO_EX}));
}

TEST_F(ControlsTest, ListViewKeepsLongCellsAndReflectsToItsObject)
{
    const auto list = moPage.moItem<ListView>(IDC_LIST);
    for (const wchar_t* title : {L"Name", L"Folder", L"Size"})
        list.mvAddColumn(title, 80);
    // Long enough to show that neither setting nor reading a cell cuts its text at a small buffer.
    const std::wstring longText(3000, L'x');
    list.mlAddRow(L"a", -1, 7);
    // The new row's index goes straight into mvSetCell. The rows carry the numbers 7 and 8, which
    // are looked up by row below.
    list.mvSetCell(list.mlAddRow(L"b", -1, 8), 1, longText, -1);
    EXPECT_EQ(goItemTexts(moPage, IDC_LIST), (Texts{L"Name", L"Folder", L"Size"}));
    EXPECT_EQ(goRowTexts(moPage, IDC_LIST), (Texts{L"a||", L"b|" + longText + L"|"}));
    gvClickCell(moPage, IDC_LIST, 1, 0);
    EXPECT_EQ(list.mlGetRowData(list.mlGetFirstSelected()), 8);
    gvSelectRows(moPage, IDC_LIST, {0});
    EXPECT_EQ(list.mlGetFirstSelected(), 0);

    SortingList sorting;
    sorting.mvAttach(list.mhHandle());
    gvClickHeader(moPage, IDC_LIST, 0);
    EXPECT_EQ(moPage.mlColumnClicks, 0);
    gvClickHeader(moPage, IDC_LIST, 1);
    gvClickHeader(moPage, IDC_LIST, 2);
    // The click on column 1 raised inside SortingList and still reached the page, as did the one
    // on column 2. A failing handler therefore counts as one that did not answer.
    EXPECT_EQ(moPage.mlColumnClicks, 2);
}

TEST_F(ControlsTest, TabsHoldAPageAndMayRefuseToChange)
{
    const auto tabs = moPage.moItem<TabControl>(IDC_TABS);
    tabs.mvInsert(0, L"Sheets", -1, 20);
    // Inserted at 0 as well, "Form" pushes "Sheets" to the second place, so mvSelect(0) chooses
    // the tab with the number 10.
    tabs.mvInsert(0, L"Form", -1, 10);
    tabs.mvSelect(0);
    Form form;
    form.mvCreate(moPage.mhHandle());
    form.mvUseTabBackground();
    form.mvPlace(tabs.moGetPageRect());
    tabs.mvHoldPage(form);
    form.mvShow(true);
    EXPECT_EQ(goLayoutFaults(moPage), "");
    gvTakePicture(moPage, L"controls");

    const auto spin = form.moItem<UpDown>(IDC_SPIN);
    spin.mvSetBuddy(form.moItem(IDC_COPIES));
    spin.mvSetRange(0, 3);
    // The copies start at 2 and the range ends at 3, so the four clicks give 3, 3, 2 and 1.
    // Without the upper limit the result would be 2.
    for (const Arrow arrow : {Arrow::Up, Arrow::Up, Arrow::Down, Arrow::Down})
        gvSpin(moPage, IDC_SPIN, arrow);
    EXPECT_EQ(goItem(moPage, IDC_COPIES).moGetText(), L"1");

    // While the page refuses, the selection stays at 10; the same click moves it to 20 once the
    // page agrees.
    moPage.mbKeepTab = true;
    gvSelect(moPage, IDC_TABS, L"Sheets");
    EXPECT_EQ(tabs.mlGetSelectedData(), 10);
    moPage.mbKeepTab = false;
    gvSelect(moPage, IDC_TABS, L"Sheets");
    EXPECT_EQ(tabs.mlGetSelectedData(), 20);
}

TEST_F(ControlsTest, RichEditTakesAMenuChoiceAsAnUndoableEdit)
{
    const auto edit = moPage.moItem<RichEdit>(IDC_RICH_EDIT);
    edit.mvUseAsPlainEdit();
    gvType(moPage, IDC_RICH_EDIT, L"one\ntwo ");
    // Forgets the changes made by typing, so that the entry found later comes from
    // mvReplaceSelection.
    moPage.moChangedIds.clear();

    PopupMenu menu;
    menu.mvAdd(4, L"Name");
    menu.mvAdd(9, L"Path");
    // The first menu is closed without a choice and gives 0, which is why no item may have the
    // number 0. The second gives the 9 of "Path".
    moPopUps.mvExpectMenu(L"");
    moPopUps.mvExpectMenu(L"Path");
    EXPECT_EQ(menu.mlChooseAt(edit.mhHandle()), 0);
    EXPECT_EQ(menu.mlChooseAt(edit.mhHandle()), 9);

    edit.mvReplaceSelection(L"<Path>");
    // The line break was typed as a single \n and is read back as \r\n.
    EXPECT_EQ(edit.moGetText(), L"one\r\ntwo <Path>");
    EXPECT_THAT(moPage.moChangedIds, testing::Contains(IDC_RICH_EDIT));
    // One undo takes back the whole insertion and nothing of the text typed before it.
    edit.mlSend(EM_UNDO);
    EXPECT_EQ(edit.moGetText(), L"one\r\ntwo ");
}
