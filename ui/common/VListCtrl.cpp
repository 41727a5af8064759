/*
 * Feeds a list view that asks for its cells on demand. moItems owns the items in sorted or
 * inserted order, and moRows caches pointers to the visible ones, so that a row number leads
 * straight to its item. Whatever changes the items or their order resets the cache, and moGetRows
 * rebuilds it at the next use. The control learns of a new number of rows only through
 * mvUpdateItemCount.
 */
#include "ui/common/VListCtrl.h"

#include "core/util/CriticalSection.h"
#include "ui/common/IconCache.h"

#include <algorithm>
#include <mutex>

namespace
{
constexpr int kMostColumnsToHit = 20;
}

VListCtrl::~VListCtrl()
{
    // The cache holds plain pointers into moItems, so it is dropped before the items are released.
    moRows.reset();
    moItems.clear();
    moView().mvSetRowCount(0);
}

void VListCtrl::mvInsertItem(VListCtrlItem* item, int position)
{
    // Out of range positions go to the nearest end: with 3 items, -1 becomes 0 and 9 becomes 3,
    // which appends.
    position = std::clamp(position, 0, static_cast<int>(moItems.size()));
    moItems.emplace(moItems.begin() + position, item);
    moRows.reset();
}

void VListCtrl::mvUpdateItemCount()
{
    // An item's mbVisible can change without the list noticing, so the cache is rebuilt before
    // counting.
    moRows.reset();
    moView().mvSetRowCount(static_cast<int>(moGetRows().size()));
    mvRepaint();
}

RefPtr<VListCtrlItem> VListCtrl::moGetVisibleItem(int index, bool onlyVisible) const
{
    // Here the index counts visible rows and gives null when out of range; below it counts all
    // items and raises an error instead.
    if (onlyVisible)
        return index >= 0 && index < std::ssize(moGetRows()) ? moGetRows()[index] : nullptr;
    if (index < 0 || index >= std::ssize(moItems))
        gvThrowComError(E_INVALIDARG);
    return moItems[index];
}

void VListCtrl::mvSortByColumn(int key)
{
    static utility::CCriticalSection sortLock;

    // A key is the column number plus 1, so that its sign can carry the direction; 0 repeats the
    // last sort.
    if (key != 0)
        mlSortKey = key;
    {
        const std::lock_guard hold(sortLock);
        moRows.reset();
        std::ranges::sort(
            moItems, [this](const auto& left, const auto& right) { return left->mlCompare(*right, mlSortKey) < 0; });
    }
    mvRepaint();
}

bool VListCtrl::mbHitTest(POINT point, int& row, int& column) const
{
    column = 0;
    // The list mode's style holds the report's bit too.
    if (!mbHasStyle(LVS_REPORT))
    {
        LVHITTESTINFO hit{};
        hit.pt = point;
        row = static_cast<int>(mlSend(LVM_HITTEST, 0, &hit));
        return row >= 0;
    }

    // A page counts whole rows only, and one more may show in part.
    const auto top = static_cast<int>(mlSend(LVM_GETTOPINDEX));
    // With row 10 on top and 5 rows to a page, the end is 16 if the list has 40 rows, and 12 if it
    // has 12.
    const auto end = std::min<LRESULT>(top + mlSend(LVM_GETCOUNTPERPAGE) + 1, std::ssize(moGetRows()));
    for (row = top; row < end; ++row)
    {
        const RECT bounds = moView().moGetCellRect(row, 0);
        // The first row that ends below the point decides. A point above that row, as over the
        // header, is no hit.
        if (point.y < bounds.bottom)
            return point.y >= bounds.top && mbFindColumn(bounds.left, point.x, column);
    }
    return false;
}

bool VListCtrl::mbFindColumn(int rowLeft, int x, int& column) const
{
    if (x < rowLeft)
        return false;
    // Adds up widths from the row's left edge, which moves with horizontal scrolling. With a left
    // edge of 0 and widths of 50 and 80, an x of 60 falls into column 1.
    int edge = rowLeft;
    for (column = 0; column < kMostColumnsToHit; ++column)
    {
        edge += moView().mlGetColumnWidth(column);
        if (x < edge)
            return true;
    }
    MessageBeep(MB_OK);
    return false;
}

int VListCtrl::mlAddFileTypeIcon(const std::wstring& fileName)
{
    const auto images = reinterpret_cast<HIMAGELIST>(mlSend(LVM_GETIMAGELIST, LVSIL_SMALL));
    if (!images)
        return 0;
    if (const UniqueIcon icon = IconCache().moCopySmallIcon(fileName))
        ImageList_AddIcon(images, icon.get());
    // This is the number of images, not an index: an icon added to 4 images has index 4, and the
    // result is 5.
    return ImageList_GetImageCount(images);
}

LRESULT VListCtrl::mlOnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == kAddFileTypeIconMessage)
        return mlAddFileTypeIcon(lParam ? reinterpret_cast<const wchar_t*>(lParam) : L"");
    if (message == kRepaintMessage)
    {
        mvRepaint();
        return 0;
    }
    if (mbOfferInput(message, wParam, lParam))
        return 0;

    // The control handles the message first, so scrolling is reported once it has taken place.
    const LRESULT result = Window::mlOnMessage(message, wParam, lParam);
    if (message == WM_VSCROLL || message == WM_MOUSEWHEEL)
        mvReportScrolling(message, wParam);
    return result;
}

std::optional<LRESULT> VListCtrl::moOnReflectedNotify(NMHDR& notification)
{
    if (notification.code == LVN_GETDISPINFOW)
    {
        mvFillCell(reinterpret_cast<NMLVDISPINFOW&>(notification).item);
        return 0;
    }
    if (notification.code == LVN_COLUMNCLICK)
    {
        const int key = reinterpret_cast<NMLISTVIEW&>(notification).iSubItem + 1;
        // The first click on column 2 sorts by 3, the next by -3, and a third by 3 again.
        mvSortByColumn(std::abs(mlSortKey) == key ? -mlSortKey : key);
        return 0;
    }
    return std::nullopt;
}

const std::vector<VListCtrlItem*>& VListCtrl::moGetRows() const
{
    if (!moRows)
    {
        moRows.emplace();
        for (const RefPtr<VListCtrlItem>& item : moItems)
        {
            if (item->mbVisible)
                moRows->push_back(item.get());
        }
    }
    return *moRows;
}

void VListCtrl::mvFillCell(LVITEMW& cell) const
{
    // Without an item, the cell goes back to the control as it came.
    const RefPtr<VListCtrlItem> item = moGetVisibleItem(cell.iItem);
    if (item && (cell.mask & LVIF_TEXT))
        item->mvGetText(cell.iSubItem, cell.pszText, cell.cchTextMax);
    if (item && (cell.mask & LVIF_IMAGE))
        cell.iImage = item->mlGetImage(cell.iSubItem);
}
