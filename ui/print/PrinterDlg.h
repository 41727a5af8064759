#pragma once

#include "ui/common/VListCtrl.h"
#include "ui/print/PaperSizeRow.h"
#include "ui/print/PrintPageDlg.h"
#include "ui/print/PrintVariables.h"

/// The setup page that decides on the printer: always the same, the user's choice from a list, or one for each size of
/// paper.
class CPrinterDlg : public CPrintPageDlg
{
public:
    CPrinterDlg();
    ~CPrinterDlg() override;

    /// The variable that holds the printer for a paper size; empty for a size that has none.
    static std::wstring moGetPaperSizeVariable(int paperId);

protected:
    void mvInitControls() override;
    void mvExchangeData(DataExchange& exchange) override;
    void mvReadVariables(Reader& reader) override;
    std::vector<Variable> moGetVariables() const override;
    void mvUpdateControls() override;
    void mvOnSize() override;

private:
    friend PaperSizeRow;

    void mvInitPaperList();
    void mvAddRow(const PaperSize& paper);
    void mvFitPrinterColumn();

    bool mbOpenEditor(FocusEditValue& value, int row);
    /// Commits the editor and opens it on that row, if there is one.
    void mvMoveEditor(int row);
    void mvCancelEditor();

    int mlSelectionType = kFixedPrinter;
    std::wstring moPrinterName;
    std::wstring moPromptList;
    std::vector<RefPtr<PaperSizeRow>> moRows;
    ImageListXP moImages;
    VListCtrl moPaperList;
    FocusEdit moEditor;
};
