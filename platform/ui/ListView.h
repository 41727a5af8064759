#pragma once

#include "platform/ui/Control.h"

#include <commctrl.h>

/// A list view whose rows each carry a number. A row is -1 where there is none.
class ListView : public Control
{
public:
    using Control::Control;

    void mvAddExtendedStyle(DWORD style) const { mlSend(LVM_SETEXTENDEDLISTVIEWSTYLE, style, style); }

    /// The list stays the caller's: the control is told not to destroy it.
    void mvSetImageList(HIMAGELIST images, int kind = LVSIL_SMALL) const;

    void mvAddColumn(const std::wstring& title, int width) const;
    int mlGetColumnCount() const;
    int mlGetColumnWidth(int column) const { return static_cast<int>(mlSend(LVM_GETCOLUMNWIDTH, column)); }
    void mvSetColumnWidth(int column, int width) const { mlSend(LVM_SETCOLUMNWIDTH, column, width); }

    int mlGetRowCount() const { return static_cast<int>(mlSend(LVM_GETITEMCOUNT)); }
    /// For a list whose owner keeps the data.
    void mvSetRowCount(int count) const { mlSend(LVM_SETITEMCOUNT, count, LVSICF_NOINVALIDATEALL); }

    /// Appends a row and returns it.
    int mlAddRow(const std::wstring& text, int image, int data = 0) const;
    void mvDeleteRow(int row) const { mlSend(LVM_DELETEITEM, row); }

    std::wstring moGetCellText(int row, int column) const;
    void mvSetCell(int row, int column, const std::wstring& text, int image) const;
    /// Column 0 stands for the whole row when `part` is LVIR_BOUNDS.
    RECT moGetCellRect(int row, int column, int part = LVIR_BOUNDS) const;

    int mlGetRowData(int row) const;
    void mvSetRowData(int row, int data) const;

    int mlGetFirstSelected() const { return static_cast<int>(mlSend(LVM_GETNEXTITEM, -1, LVNI_SELECTED)); }
    /// Row -1 stands for all of them.
    void mvSelectRow(int row, bool selected = true) const;
};
