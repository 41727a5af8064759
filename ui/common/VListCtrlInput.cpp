#include "ui/common/VListCtrl.h"

#include <windowsx.h>

namespace
{
constexpr UINT_PTR kHoverTimer = 7;
constexpr UINT kHoverMilliseconds = 300;
constexpr wchar_t kControlA = 1;
constexpr int kAllRows = -1;

POINT goGetPoint(LPARAM lParam)
{
    return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

struct PointedCell
{
    RefPtr<VListCtrlItem> moItem; ///< Empty when the point is in no cell.
    int mlRow;
    int mlColumn;
    RECT moIconRect;
};

PointedCell goFindCell(const VListCtrl& list, POINT point)
{
    LVHITTESTINFO hit{};
    hit.pt = point;
    const auto row = static_cast<int>(list.mlSend(LVM_SUBITEMHITTEST, 0, &hit));
    return {list.moGetVisibleItem(row), row, hit.iSubItem, list.moView().moGetCellRect(row, hit.iSubItem, LVIR_ICON)};
}
} // namespace

bool VListCtrl::mbOfferInput(UINT message, WPARAM wParam, LPARAM lParam)
{
    const POINT point = goGetPoint(lParam);
    const auto keys = static_cast<UINT>(wParam);
    switch (message)
    {
    case WM_LBUTTONDOWN:
        return mbOnButton(kLeftButtonDown, point, keys);
    case WM_LBUTTONUP:
        return mbOnButton(kLeftButtonUp, point, keys);
    case WM_RBUTTONDOWN:
        return mbOnButton(kRightButtonDown, point, keys);
    case WM_RBUTTONUP:
        return mbOnButton(kRightButtonUp, point, keys);
    case WM_LBUTTONDBLCLK:
        return mbOnButton(kLeftDoubleClick, point, 0);
    case WM_CONTEXTMENU:
        return mbOnContextMenu(point);
    case WM_MOUSEMOVE:
        return mbOnMouseMove(point, keys);
    case WM_CHAR:
        return mbOnCharacter(wParam);
    case WM_KEYDOWN:
        if (const WORD repeatCount = LOWORD(lParam); wParam == VK_DELETE && repeatCount == 1)
            mvOnDeleteKey();
        return false;
    case WM_TIMER:
        if (wParam == kHoverTimer)
            mvOnHoverTimer();
        return wParam == kHoverTimer;
    default:
        return false;
    }
}

bool VListCtrl::mbOnButton(e_listEvent event, POINT point, UINT keys)
{
    int row = 0;
    int column = 0;
    return (mlEventFlags & event) && mbHitTest(point, row, column) && mbPassEvent(event, point, keys, row, column);
}

bool VListCtrl::mbOnContextMenu(POINT screenPoint)
{
    if (!(mlEventFlags & kContextMenu))
        return false;
    if (const bool fromKeyboard = screenPoint.x == -1 && screenPoint.y == -1; fromKeyboard)
        return mbPassEvent(kContextMenu, screenPoint, 0, moView().mlGetFirstSelected(), 0);

    POINT point = screenPoint;
    ScreenToClient(mhHandle(), &point);
    int row = 0;
    int column = 0;
    return mbHitTest(point, row, column) && mbPassEvent(kContextMenu, screenPoint, 0, row, column);
}

bool VListCtrl::mbOnCharacter(WPARAM character)
{
    if (character == kControlA && GetKeyState(VK_CONTROL) < 0)
    {
        moView().mvSelectRow(kAllRows);
        return true;
    }
    if (character == L' ' && (mlEventFlags & kSpaceClicks))
    {
        const int row = moView().mlGetFirstSelected();
        const RECT icon = moView().moGetCellRect(row, 0, LVIR_ICON);
        mbPassEvent(kLeftButtonUp, {icon.left + 1, icon.top}, 0, row, 0);
    }
    return false;
}

bool VListCtrl::mbOnMouseMove(POINT point, UINT keys)
{
    const PointedCell cell = goFindCell(*this, point);
    if (!cell.moItem)
        return false;
    SetTimer(mhHandle(), kHoverTimer, kHoverMilliseconds, nullptr);
    return cell.moItem->mbOnMouseMove(cell.mlRow, cell.mlColumn, cell.moIconRect, keys, point, *this);
}

bool VListCtrl::mbPassEvent(e_listEvent event, POINT point, UINT keys, int row, int column)
{
    const RefPtr<VListCtrlItem> item = moGetVisibleItem(row);
    return item && item->mbOnMouseEvent(event, point, keys, row, column, *this);
}

void VListCtrl::mvOnDeleteKey()
{
    if (const RefPtr<VListCtrlItem> item = moGetVisibleItem(moView().mlGetFirstSelected()))
        item->mvOnDeleteKey();
}

void VListCtrl::mvOnHoverTimer()
{
    KillTimer(mhHandle(), kHoverTimer);
    POINT point{};
    GetCursorPos(&point);
    ScreenToClient(mhHandle(), &point);
    if (const PointedCell cell = goFindCell(*this, point); cell.moItem)
        cell.moItem->mbOnHover(cell.mlRow, cell.mlColumn, cell.moIconRect, 0, point, *this);
}

void VListCtrl::mvReportScrolling(UINT message, WPARAM wParam)
{
    if (moItems.empty())
        return;
    const RefPtr<VListCtrlItem> first = moItems.front();
    if (message == WM_VSCROLL)
        first->mvOnVScroll(*this, LOWORD(wParam));
    else
        first->mvOnMouseWheel(*this, GET_KEYSTATE_WPARAM(wParam), GET_WHEEL_DELTA_WPARAM(wParam));
}
