#pragma once

#include "ui/common/VListCtrlItem.h"
#include "ui/print/FocusEdit.h"
#include "ui/print/PaperSizeTable.h"

class CPrinterDlg;

/// A paper size and its printer, as a row of the printer page's list. The printer is edited in place.
class PaperSizeRow : public VListCtrlItem, public FocusEditValue
{
public:
    enum Column
    {
        PaperColumn,
        PrinterColumn
    };

    PaperSizeRow(CPrinterDlg& page, const PaperSize& paper) : moPaper(paper), moPage(page) {}

    void mvGetText(int column, wchar_t* buffer, int size) const override;
    int mlGetImage(int column) const override;
    bool mbOnMouseEvent(e_listEvent event, POINT point, UINT keys, int row, int column, VListCtrl& list) override;

    void mvSetValue(FocusEdit& editor, const std::wstring& text) override;
    std::wstring moGetValue(FocusEdit& editor) override;
    bool mbIsReadOnly(FocusEdit& /*editor*/) override { return false; }
    bool mbOnKeyDown(UINT key, UINT repeatCount, UINT flags) override;

    const PaperSize moPaper;
    std::wstring moPrinterName;

private:
    CPrinterDlg& moPage;
    std::wstring moSavedPrinterName; ///< What Escape goes back to.
    int mlRow = 0;                   ///< Known once the editor has opened on this row.
};
