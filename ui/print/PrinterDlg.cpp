/*
 * Runs the setup page that chooses how a print task gets its printer, and keeps a table of one
 * printer for each listed paper size. Each table row holds its own printer name, which is read
 * from and returned under a variable named after the paper. The rows are built once with the
 * controls; reading, storing and the cell editor then work on that same list. One shared editor
 * serves all the rows, so it must finish one cell before it opens on another.
 */
#include "ui/print/PrinterDlg.h"

#include "core/task/Translation.h"
#include "platform/sdk/Pictavo.h"
#include "platform/ui/ComboBox.h"
#include "res/PrintDialogs.h"

#include <winspool.h>

#include <span>

namespace
{
constexpr TranslatedText kPaperSizeTitle{17, L"Paper Size"};
constexpr TranslatedText kPrinterNameTitle{18, L"Printer Name"};
constexpr int kEditorId = 900;

/// The local and the connected printers; none when Windows does not tell.
std::vector<std::wstring> goGetInstalledPrinters()
{
    constexpr DWORD kKinds = PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS;
    constexpr DWORD kNamesLevel = 4;
    DWORD size = 0;
    DWORD count = 0;
    // This call only asks for the size of the buffer, so its result is not checked. With no
    // printers the size and the count are 0. If the list grows before the second call, the buffer
    // is too small and the function returns no names.
    EnumPrintersW(kKinds, nullptr, kNamesLevel, nullptr, 0, &size, &count);
    std::vector<BYTE> buffer(size);
    if (!EnumPrintersW(kKinds, nullptr, kNamesLevel, buffer.data(), size, &size, &count))
        return {};

    std::vector<std::wstring> names;
    // The names point into the buffer, so they are copied into strings before it goes away.
    for (const PRINTER_INFO_4W& printer : std::span(reinterpret_cast<PRINTER_INFO_4W*>(buffer.data()), count))
    {
        if (printer.pPrinterName)
            names.emplace_back(printer.pPrinterName);
    }
    return names;
}
} // namespace

CPrinterDlg::CPrinterDlg() : CPrintPageDlg(IDD_PRINTER_PAGE, L"PrinterDlg") {}

CPrinterDlg::~CPrinterDlg()
{
    // Done in the destructor's body, while the rows, the images and the editor still exist;
    // members are destroyed only after it.
    mvDestroy();
}

std::wstring CPrinterDlg::moGetPaperSizeVariable(int paperId)
{
    const std::wstring prefix = L"__printer_papsize_";
    // The default has its own suffix and is checked before the table. A listed paper named A4
    // gives "__printer_papsize_A4"; an unlisted or unknown id gives an empty name.
    if (paperId == kPaperDefault)
        return prefix + L"DEF";
    for (const PaperSize& paper : PaperSizeTable::kRows)
    {
        if (paper.mlId == paperId && paper.mbListed)
            return prefix + paper.moName;
    }
    return {};
}

void CPrinterDlg::mvInitControls()
{
    mvInitPaperList();
    for (const std::wstring& name : goGetInstalledPrinters())
        moItem<ComboBox>(IDC_PRINTER_NAME).mlAdd(name);

    mvFixCtrls({IDC_PRINTER_FIXED, IDC_PRINTER_NAME, IDC_PRINTER_PROMPT, IDC_PRINTER_PROMPT_LIST, IDC_PRINTER_BY_PAPER},
               kAnchorLeft | kAnchorTop | kAnchorRight);
    mvFixCtrl(IDC_PRINTER_PAPER_LIST, kAnchorAll);
}

void CPrinterDlg::mvInitPaperList()
{
    const ListView view = moPaperList.moView();
    moImages.mbCreateSmall();
    moImages.mlAddPngIcon(L"PNG_FILE", kSmallImageCode);
    view.mvSetImageList(moImages.mhHandle(), LVSIL_SMALL);
    view.mvSetImageList(moImages.mhHandle(), LVSIL_NORMAL);
    view.mvAddExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_SUBITEMIMAGES);
    moPaperList.mvSetEventFlags(kLeftButtonDown);

    // A list 500 wide gives the paper column 100. The printer column starts at 0 and gets the rest
    // from mvFitPrinterColumn at the end.
    view.mvAddColumn(goTranslate(kPaperSizeTitle), glWidth(view.moGetRect()) / 5);
    view.mvAddColumn(goTranslate(kPrinterNameTitle), 0);

    for (const PaperSize& paper : PaperSizeTable::kRows)
    {
        if (paper.mbListed)
            mvAddRow(paper);
    }
    // Added after the loop, so the default stands below the listed sizes.
    mvAddRow(PaperSizeTable::kDefault);
    moPaperList.mvUpdateItemCount();
    mvFitPrinterColumn();
}

void CPrinterDlg::mvAddRow(const PaperSize& paper)
{
    // Taken before the row is added, so it is both the row's index in moRows and its place in the
    // list. mvMoveEditor relies on the two being the same. moRows holds a reference to the row,
    // while the list is given a plain pointer.
    const auto position = static_cast<int>(moRows.size());
    moRows.push_back(goMakeRef<PaperSizeRow>(*this, paper));
    moPaperList.mvInsertItem(moRows.back().get(), position);
}

void CPrinterDlg::mvFitPrinterColumn()
{
    const ListView view = moPaperList.moView();
    // With a client width of 500 and a paper column of 100, the printer column becomes 400. When
    // nothing is left over, it keeps its old width.
    const int rest = glWidth(view.moGetClientRect()) - view.mlGetColumnWidth(PaperSizeRow::PaperColumn);
    if (rest > 0)
        view.mvSetColumnWidth(PaperSizeRow::PrinterColumn, rest);
}

void CPrinterDlg::mvOnSize()
{
    // The base class goes first, so that the column is fitted to the list's new size.
    CPrintPageDlg::mvOnSize();
    mvFitPrinterColumn();
}

void CPrinterDlg::mvExchangeData(DataExchange& exchange)
{
    // The order of the buttons must follow e_printerChoice, since the index of the checked one is
    // stored as the choice: 0 fixed, 1 prompt, 2 by paper size.
    exchange.mvRadio({IDC_PRINTER_FIXED, IDC_PRINTER_PROMPT, IDC_PRINTER_BY_PAPER}, mlSelectionType);
    exchange.mvText(IDC_PRINTER_NAME, moPrinterName);
    exchange.mvText(IDC_PRINTER_PROMPT_LIST, moPromptList);
    exchange.mvControl(IDC_PRINTER_PAPER_LIST, moPaperList);
    // Saving closes an open cell editor, so that its text reaches the row before the variables are
    // gathered. Loading refreshes the list to show the rows' names.
    if (exchange.mbIsSaving())
        moEditor.mvEndEdit();
    else
        moPaperList.mvUpdateItemCount();
}

void CPrinterDlg::mvReadVariables(Reader& reader)
{
    reader.mvRead(kPrinterChoiceVariable, mlSelectionType);
    reader.mvRead(kPrinterNameVariable, moPrinterName);
    reader.mvRead(kPrinterListVariable, moPromptList);
    // The rows exist only once mvInitPaperList has run; before that the loop reads nothing.
    for (const RefPtr<PaperSizeRow>& row : moRows)
        reader.mvRead(moGetPaperSizeVariable(row->moPaper.mlId), row->moPrinterName);
}

std::vector<CPrinterDlg::Variable> CPrinterDlg::moGetVariables() const
{
    // Must name the same variables as mvReadVariables, or a setting would be read and not
    // returned, or the other way round.
    std::vector<Variable> variables = {
        {kPrinterChoiceVariable, mlSelectionType},
        {kPrinterNameVariable, moPrinterName},
        {kPrinterListVariable, moPromptList},
    };
    for (const RefPtr<PaperSizeRow>& row : moRows)
        variables.push_back({moGetPaperSizeVariable(row->moPaper.mlId), row->moPrinterName});
    return variables;
}

void CPrinterDlg::mvUpdateControls()
{
    mbEnableCtrl(IDC_PRINTER_NAME, moItem(IDC_PRINTER_FIXED).mbIsChecked());
    mbEnableCtrl(IDC_PRINTER_PROMPT_LIST, moItem(IDC_PRINTER_PROMPT).mbIsChecked());
    mbEnableCtrl(IDC_PRINTER_PAPER_LIST, moItem(IDC_PRINTER_BY_PAPER).mbIsChecked());
}

bool CPrinterDlg::mbOpenEditor(FocusEditValue& value, int row)
{
    // Finishes the previous cell before the shared editor is given another value.
    moEditor.mvEndEdit();
    const RECT cell = moPaperList.moView().moGetCellRect(row, PaperSizeRow::PrinterColumn);
    return moEditor.mbBeginEdit(value, cell, moPaperList, kEditorId, /*commitWhileTyping=*/true, /*minimumHeight=*/true,
                                /*commitOnClose=*/true);
}

// The click is posted, since the editor is still handling the key that led here.
void CPrinterDlg::mvMoveEditor(int row)
{
    moPaperList.mvFocus();
    // A step above the first row or below the last ends here, with the focus already on the list.
    if (row < 0 || row >= std::ssize(moRows))
        return;
    // Scrolling comes before measuring, because it changes where the cell lies. The click goes to
    // the cell's middle: one from 100 to 400 across and 40 to 60 down is clicked at 250, 50.
    moPaperList.mlSend(LVM_ENSUREVISIBLE, row);
    const RECT cell = moPaperList.moView().moGetCellRect(row, PaperSizeRow::PrinterColumn);
    PostMessageW(moPaperList.mhHandle(), WM_LBUTTONDOWN, MK_LBUTTON,
                 MAKELPARAM((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2));
}

void CPrinterDlg::mvCancelEditor()
{
    // Drops the edit instead of committing it, and gives the focus to the page, not to the list as
    // mvMoveEditor does.
    moEditor.mvCancelEdit();
    mvFocus();
}
