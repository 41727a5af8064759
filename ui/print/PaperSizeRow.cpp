/*
 * Supplies the list with a paper row's texts and image, and acts as the value behind the page's
 * in-place editor. A left click in the printer column asks the page to open the editor on this
 * row. The editor then reads and writes moPrinterName through the row, while the navigation keys
 * and Escape become calls on the page.
 */
#include "ui/print/PaperSizeRow.h"

#include "ui/print/PrinterDlg.h"

namespace
{
constexpr int kPaperImage = 0;
}

void PaperSizeRow::mvGetText(int column, wchar_t* buffer, int size) const
{
    const wchar_t* text = column == PaperColumn     ? moPaper.moName
                          : column == PrinterColumn ? moPrinterName.c_str()
                                                    : L"";
    mzvCopyText(text, buffer, size);
}

int PaperSizeRow::mlGetImage(int column) const
{
    return column == PaperColumn ? kPaperImage : kNoImage;
}

bool PaperSizeRow::mbOnMouseEvent(e_listEvent event, POINT /*point*/, UINT /*keys*/, int row, int column,
                                  VListCtrl& /*list*/)
{
    if (event != kLeftButtonDown || column != PrinterColumn)
        return false;
    // The row number is kept only once the editor is open, because mbOnKeyDown counts the
    // neighbouring rows from it.
    if (moPage.mbOpenEditor(*this, row))
        mlRow = row;
    return true;
}

void PaperSizeRow::mvSetValue(FocusEdit& /*editor*/, const std::wstring& text)
{
    moPrinterName = text;
}

std::wstring PaperSizeRow::moGetValue(FocusEdit& /*editor*/)
{
    // Each reading moves the point that Escape returns to; mvSetValue leaves it alone.
    moSavedPrinterName = moPrinterName;
    return moPrinterName;
}

bool PaperSizeRow::mbOnKeyDown(UINT key, UINT /*repeatCount*/, UINT /*flags*/)
{
    switch (key)
    {
    case VK_TAB:
        // A negative key state means that Shift is down: from row 3, Tab asks for row 4 and
        // Shift+Tab for row 2.
        moPage.mvMoveEditor(GetKeyState(VK_SHIFT) < 0 ? mlRow - 1 : mlRow + 1);
        return true;
    case VK_UP:
        moPage.mvMoveEditor(mlRow - 1);
        return true;
    case VK_DOWN:
        moPage.mvMoveEditor(mlRow + 1);
        return true;
    case VK_ESCAPE:
        moPrinterName = moSavedPrinterName;
        moPage.mvCancelEditor();
        return true;
    default:
        return false;
    }
}
