#include "platform/ui/ListView.h"

namespace
{
LVITEMW goCell(UINT mask, int row, int column = 0)
{
    LVITEMW cell{};
    cell.mask = mask;
    cell.iItem = row;
    cell.iSubItem = column;
    return cell;
}
} // namespace

void ListView::mvSetImageList(HIMAGELIST images, int kind) const
{
    mvAddStyle(LVS_SHAREIMAGELISTS);
    mlSend(LVM_SETIMAGELIST, kind, images);
}

void ListView::mvAddColumn(const std::wstring& title, int width) const
{
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
    column.pszText = const_cast<wchar_t*>(title.c_str());
    column.cx = width;
    column.iSubItem = mlGetColumnCount();
    mlSend(LVM_INSERTCOLUMNW, column.iSubItem, &column);
}

int ListView::mlGetColumnCount() const
{
    const Control header(reinterpret_cast<HWND>(mlSend(LVM_GETHEADER)));
    return static_cast<int>(header.mlSend(HDM_GETITEMCOUNT));
}

int ListView::mlAddRow(const std::wstring& text, int image, int data) const
{
    LVITEMW cell = goCell(LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM, mlGetRowCount());
    cell.pszText = const_cast<wchar_t*>(text.c_str());
    cell.iImage = image;
    cell.lParam = data;
    return static_cast<int>(mlSend(LVM_INSERTITEMW, 0, &cell));
}

// The control cannot be asked for a text's length, so the buffer grows until the text leaves room in it.
std::wstring ListView::moGetCellText(int row, int column) const
{
    for (int size = MAX_PATH;; size *= 2)
    {
        std::wstring text(size, L'\0');
        LVITEMW cell = goCell(LVIF_TEXT, row, column);
        cell.pszText = text.data();
        cell.cchTextMax = size;
        if (mlSend(LVM_GETITEMTEXTW, row, &cell) < size - 1)
            return text.c_str();
    }
}

void ListView::mvSetCell(int row, int column, const std::wstring& text, int image) const
{
    LVITEMW cell = goCell(LVIF_TEXT | LVIF_IMAGE, row, column);
    cell.pszText = const_cast<wchar_t*>(text.c_str());
    cell.iImage = image;
    mlSend(LVM_SETITEMW, 0, &cell);
}

RECT ListView::moGetCellRect(int row, int column, int part) const
{
    // The control reads the question from the rectangle that it answers in.
    RECT rect{part, column, 0, 0};
    return mlSend(LVM_GETSUBITEMRECT, row, &rect) ? rect : RECT{};
}

int ListView::mlGetRowData(int row) const
{
    LVITEMW cell = goCell(LVIF_PARAM, row);
    mlSend(LVM_GETITEMW, 0, &cell);
    return static_cast<int>(cell.lParam);
}

void ListView::mvSetRowData(int row, int data) const
{
    LVITEMW cell = goCell(LVIF_PARAM, row);
    cell.lParam = data;
    mlSend(LVM_SETITEMW, 0, &cell);
}

void ListView::mvSelectRow(int row, bool selected) const
{
    LVITEMW cell = goCell(LVIF_STATE, row);
    cell.stateMask = LVIS_SELECTED;
    cell.state = selected ? LVIS_SELECTED : 0;
    mlSend(LVM_SETITEMSTATE, row, &cell);
}
