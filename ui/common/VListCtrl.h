#pragma once

#include "platform/ui/ListView.h"
#include "platform/ui/Window.h"
#include "ui/common/VListCtrlItem.h"

#include <deque>
#include <vector>

/// A list view in owner-data mode over row objects, which supply its texts and images and may take its input. Row n is
/// the n-th visible item.
class VListCtrl : public Window
{
public:
    static constexpr UINT kRepaintMessage = 0x7FFF;
    /// Stands for mlAddFileTypeIcon, with the file name as lParam.
    static constexpr UINT kAddFileTypeIconMessage = WM_USER + 101;

    ~VListCtrl() override;

    /// The control as a plain list view, for its columns, styles and selection.
    ListView moView() const { return ListView(mhHandle()); }

    /// Which of e_listEvent the rows get; none to begin with.
    void mvSetEventFlags(unsigned events) { mlEventFlags = events; }

    /// The position counts hidden items too, and is clamped to the list. The list view keeps nothing of a row, so it
    /// learns of the item through mvUpdateItemCount alone.
    void mvInsertItem(VListCtrlItem* item, int position);

    /// Shows the items that are visible now. The owner calls it after it has inserted or hidden some.
    void mvUpdateItemCount();

    /// The n-th visible item, or empty. Among all items, an index out of range raises E_INVALIDARG.
    RefPtr<VListCtrlItem> moGetVisibleItem(int index, bool onlyVisible = true) const;

    /// The key is the column + 1, negated for descending order; 0 sorts by the current key again.
    void mvSortByColumn(int key);

    /// The cell under a point of the client area. A point beyond the last column sounds a beep.
    bool mbHitTest(POINT point, int& row, int& column) const;

    /// Appends the icon of a file's type to the small image list, and returns how many images that then holds.
    int mlAddFileTypeIcon(const std::wstring& fileName);

protected:
    LRESULT mlOnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    std::optional<LRESULT> moOnReflectedNotify(NMHDR& notification) override;

private:
    const std::vector<VListCtrlItem*>& moGetRows() const;
    void mvFillCell(LVITEMW& cell) const;
    bool mbFindColumn(int rowLeft, int x, int& column) const;

    // True when the input has been consumed.
    bool mbOfferInput(UINT message, WPARAM wParam, LPARAM lParam);
    bool mbOnButton(e_listEvent event, POINT point, UINT keys);
    bool mbOnContextMenu(POINT screenPoint);
    bool mbOnCharacter(WPARAM character);
    bool mbOnMouseMove(POINT point, UINT keys);
    bool mbPassEvent(e_listEvent event, POINT point, UINT keys, int row, int column);

    void mvOnDeleteKey();
    void mvOnHoverTimer();
    void mvReportScrolling(UINT message, WPARAM wParam);

    unsigned mlEventFlags = 0;
    std::deque<RefPtr<VListCtrlItem>> moItems;
    int mlSortKey = 1;

    /// The visible items, collected when a row is first asked for after a change.
    mutable std::optional<std::vector<VListCtrlItem*>> moRows;
};
