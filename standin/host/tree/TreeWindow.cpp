#include "standin/host/tree/TreeWindow.h"

#include "platform/com/ComError.h"
#include "standin/host/tree/TreeComponent.h"

#include <windowsx.h>

#include <algorithm>

namespace standin
{
namespace
{
constexpr int kImageSize = 16;

TreeImage glAskCheckImage(const TreeRow& row, long column)
{
    long checked = 0;
    long hasCheck = 0;
    glCheck(row.moItem->mlGetCheck(column, &checked, &hasCheck));
    return !hasCheck ? kNoTreeImage : checked ? kCheckedImage : kUncheckedImage;
}
} // namespace

TreeWindow::TreeWindow(IFileRefCmd* owner, HWND parent, const RECT& place)
    : moOwner(owner), moLayout(goAskForLayout(*owner))
{
    mvCreateWindow(WC_LISTVIEWW,
                   WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_NOSORTHEADER,
                   place, parent, kTreeWindowId);
    moImages = goDrawTreeImages(mlScale(kImageSize));
    mvSetFont(reinterpret_cast<HFONT>(Control(parent).mlSend(WM_GETFONT)));
    moView().mvSetImageList(moImages.mhHandle());
    moView().mvAddExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_SUBITEMIMAGES | LVS_EX_LABELTIP);
    for (const TreeColumn& column : moLayout.moColumns)
        moView().mvAddColumn(column.moTitle, mlScale(column.mlWidth));
}

int TreeWindow::mlScale(int length) const
{
    return MulDiv(length, static_cast<int>(GetDpiForWindow(mhWindow)), USER_DEFAULT_SCREEN_DPI);
}

void TreeWindow::mvRefresh()
{
    moRows = goAskForRows(*moOwner, moLayout.mbShowsDrawings);
    mlSend(LVM_DELETEALLITEMS);
    for (int row = 0; row < std::ssize(moRows); ++row)
        mvShowRow(row);
    mvShowChecks();
    mvFitLastColumn();
}

void TreeWindow::mvShowRow(int row) const
{
    LVITEMW start{};
    start.mask = LVIF_INDENT;
    start.iItem = row;
    start.iIndent = moRows[row].mlDepth;
    mlSend(LVM_INSERTITEMW, 0, &start);

    const TreeImage branch = moRows[row].mlDepth == 0 ? kRootImage : kBranchImage;
    for (int index = 0; const TreeColumn& column : moLayout.moColumns)
        moView().mvSetCell(row, index++, column.moText(moRows[row]),
                           column.mlId == ZvrTreeCol_Name ? branch : kNoTreeImage);
}

void TreeWindow::mvShowChecks() const
{
    const auto& columns = moLayout.moColumns;
    const auto checks = std::ranges::find(columns, ZvrTreeCol_Check, &TreeColumn::mlId);
    if (checks == columns.end())
        return;
    for (int row = 0; row < std::ssize(moRows); ++row)
        moView().mvSetCell(row, static_cast<int>(checks - columns.begin()), L"",
                           glAskCheckImage(moRows[row], ZvrTreeCol_Check));
}

void TreeWindow::mvFitLastColumn() const
{
    const int last = moView().mlGetColumnCount() - 1;
    int rest = glWidth(moGetClientRect());
    for (int column = 0; column < last; ++column)
        rest -= moView().mlGetColumnWidth(column);
    if (last >= 0 && rest > 0)
        moView().mvSetColumnWidth(last, rest);
}

LRESULT TreeWindow::mlOnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    const bool isPress = message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK;
    if (isPress && mbOnClick({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}))
        return 0;
    if (message == WM_CHAR && wParam == L' ')
    {
        mvToggle(moView().mlGetFirstSelected());
        return 0;
    }

    const LRESULT result = mlDefault(message, wParam, lParam);
    if (message == WM_SIZE)
        mvFitLastColumn();
    return result;
}

bool TreeWindow::mbOnClick(POINT point)
{
    LVHITTESTINFO hit{};
    hit.pt = point;
    if (mlSend(LVM_SUBITEMHITTEST, 0, &hit) < 0 || moLayout.moColumns.at(hit.iSubItem).mlId != ZvrTreeCol_Check)
        return false;
    mvToggle(hit.iItem);
    return true;
}

void TreeWindow::mvToggle(int row)
{
    if (row < 0 || row >= std::ssize(moRows))
        return;
    if (const TreeImage image = glAskCheckImage(moRows[row], ZvrTreeCol_Check); image != kNoTreeImage)
        glCheck(moRows[row].moItem->mlSetCheck(ZvrTreeCol_Check, image == kUncheckedImage));
    // A file may stand in the tree more than once.
    mvShowChecks();
}
} // namespace standin
