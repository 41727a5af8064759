// The print dialog's data exchange with the task instance.

#include "ui/print/PrintUIDlg.h"

#include "core/task/HostErrorText.h"
#include "platform/ui/MessageBox.h"
#include "platform/win/Text.h"
#include "res/PrintDialogs.h"
#include "ui/print/PrinterDlg.h"

#include <algorithm>

namespace
{
/// The lines of the list, and the task's own printer when that is not among them, in the order of their names.
std::vector<std::wstring> goGatherPrinters(const std::wstring& list, const std::wstring& own)
{
    // The comparison ignores case, so an own printer "Lab1" is not added to a list that has
    // "lab1". An empty own name adds nothing. The sort ignores case as well and is stable, so
    // names that differ only in case stay in the order of the list.
    std::vector<std::wstring> names = goSplit(list, L"\r\n");
    if (!own.empty() && std::ranges::none_of(names, [&](const std::wstring& name) { return gbEqualNoCase(name, own); }))
        names.push_back(own);
    std::ranges::stable_sort(names, [](const std::wstring& left, const std::wstring& right) {
        return lstrcmpiW(left.c_str(), right.c_str()) < 0;
    });
    return names;
}
} // namespace

void PrintUIDlg::mvExchangeData(DataExchange& exchange)
{
    if (!exchange.mbIsSaving())
        return mvInitFromTaskVariables();
    // The settings are written before the files, so they are already in the task when a zero from
    // mlStoreSelectedFiles refuses the exchange.
    mvStoreSettings(exchange);
    if (mbMayWrite({kAutoSelectVariable}) && !mlStoreSelectedFiles())
        throw DataExchange::Refusal();
}

// A hidden launch shows nobody the default that stands for what the task would not give, so the task's own value is
// left for the run to read. A shown one has told the user, who has seen the defaults and may have changed them.
bool PrintUIDlg::mbMayWrite(std::initializer_list<const wchar_t*> sources) const
{
    // Callers name each variable that their value rests on, the permission as well as the setting,
    // since a default in either could have decided what would be written.
    return mbShow || moGetUnread().mbHasRead(sources);
}

void PrintUIDlg::mvTellUnreadSettings() const
{
    constexpr TranslatedText kShowingDefaults{
        200, L"Some of the task's print settings could not be read; the dialog shows defaults in their place."};

    // One message covers the dialog and its margins tab. The tab's failure is looked at only when
    // the dialog itself has none, so a single error text is shown.
    HRESULT failure = moGetUnread().mlGetFirstFailure();
    if (failure == S_OK)
        failure = moMarginsTab.moGetUnread().mlGetFirstFailure();
    if (failure != S_OK)
        glMessageBox(mhHandle(), goTranslate(kShowingDefaults) + L"\n" + goGetHostErrorText(failure),
                     MB_OK | MB_ICONWARNING, goTranslate(kCaption));
}

bool PrintUIDlg::mbAllows(const wchar_t* variable) const
{
    // A missing permission counts as given, and so does any number but 0.
    return mlReadInt(variable, TRUE) != FALSE;
}

bool PrintUIDlg::mbScaleCanChange() const
{
    // A missing scale-to-fit counts as on, so a task with neither variable keeps its scale locked
    // although the change itself is allowed.
    return mbAllows(kAllowScaleChangeVariable) && mlReadInt(kScaleToFitVariable, TRUE) == FALSE;
}

// The filling and Print read it alike. A task without it has a fixed printer, as on the printer page: a prompt would
// ask for a printer from a list that the dialog leaves disabled.
long PrintUIDlg::mlGetPrinterChoice() const
{
    // Text that is empty or does not start with a number converts to 0, which is kFixedPrinter.
    return _wtol(moReadText(kPrinterChoiceVariable).c_str());
}

void PrintUIDlg::mvInitFromTaskVariables()
{
    mvFillPrinters();
    mvFillPapers();
    mvFillScale();
    mvFillOrientation();
    mvFillReferenceVersion();
    moItem(IDC_PRINT_COPIES).mvSetText(L"1");
    // Must come after mvFillPapers, because it looks up the printer for the paper selected there.
    mvSelectPrinterForPaper();
}

void PrintUIDlg::mvFillPrinters()
{
    const long choice = mlGetPrinterChoice();
    moPrinters.mvEnable(choice != kFixedPrinter && choice != kPrinterByPaperSize);
    // The list stays empty here; mvSelectPrinterForPaper puts the one matching printer into it.
    if (choice == kPrinterByPaperSize)
        return moItem(IDC_PRINT_PRINTER_LABEL).mvEnable(false);

    // The own name is added to the list if it was missing, so the loop finds it whenever the task
    // has one. Without one the selection stays at 0, the first name. A fixed printer is selected
    // the same way, but in a disabled list.
    const std::wstring own = moReadText(kPrinterNameVariable);
    int selection = 0;
    for (const std::wstring& name : goGatherPrinters(moReadText(kPrinterListVariable), own))
    {
        const int index = moPrinters.mlAdd(name, 0, PrinterImage);
        if (gbEqualNoCase(name, own))
            selection = index;
    }
    moPrinters.mvSelect(selection);
}

void PrintUIDlg::mvFillPapers()
{
    for (const PaperSize& paper : PaperSizeTable::kRows)
    {
        // The paper's id goes along as the item's data, which is what selecting and storing work
        // with, not the position in the list.
        if (paper.mbListed)
            moPapers.mlAdd(paper.moName, paper.mlId, PaperImage);
    }
    moPapers.mbSelectData(mlReadInt(kPaperSizeVariable, kPaperA4));
    moPapers.mvEnable(mbAllows(kAllowSizeChangeVariable));
}

void PrintUIDlg::mvFillScale()
{
    // The same test guards the write in mvStoreSettings, so a scale that the user could not edit
    // is not written back.
    const bool canChange = mbScaleCanChange();
    moItem(IDC_PAPER_SCALE).mvEnable(canChange);
    moItem(IDC_PAPER_SCALE_SPIN).mvEnable(canChange);
    moItem(IDC_PAPER_SCALE).mvSetText(std::to_wstring(mlReadInt(kScaleVariable, 0)));
}

void PrintUIDlg::mvFillOrientation()
{
    // Any number but 0 shows as landscape; a missing one as portrait.
    const bool portrait = mlReadInt(kOrientationVariable, kPortrait) == kPortrait;
    moItem(IDC_PAPER_PORTRAIT).mvCheck(portrait);
    moItem(IDC_PAPER_LANDSCAPE).mvCheck(!portrait);

    const bool canChange = mbAllows(kAllowOrientationChangeVariable);
    for (const int id : {IDC_PRINT_ORIENTATION_GROUP, IDC_PAPER_PORTRAIT, IDC_PAPER_LANDSCAPE})
        moItem(id).mvShow(canChange);
}

// A task without the variable prompts and starts as built; one that prompts by its number starts with the latest.
void PrintUIDlg::mvFillReferenceVersion()
{
    // The variable is read twice because a missing one needs two different fallbacks, 0 for the
    // button and 2 for the prompt. A stored 0 or 1 checks its button but hides the choice.
    const bool asBuilt = mlReadInt(kReferenceVersionVariable, kAsBuiltReferences) == kAsBuiltReferences;
    moItem(IDC_PRINT_AS_BUILT).mvCheck(asBuilt);
    moItem(IDC_PRINT_LATEST).mvCheck(!asBuilt);

    // Kept in a member because Print replaces the 2 with 0 or 1; read again after that, the
    // variable would no longer prompt.
    mbVersionPrompt = mlReadInt(kReferenceVersionVariable, kPromptForReferenceVersion) == kPromptForReferenceVersion;
    for (const int id : {IDC_PRINT_VERSION_LABEL, IDC_PRINT_AS_BUILT, IDC_PRINT_LATEST})
        moItem(id).mvShow(mbVersionPrompt);
}

void PrintUIDlg::mvSelectPrinterForPaper()
{
    if (mlGetPrinterChoice() != kPrinterByPaperSize)
        return;
    const std::wstring variable = CPrinterDlg::moGetPaperSizeVariable(moPapers.mlGetSelectedData());
    std::wstring name;
    // If the read fails, the list is left as it was. Otherwise it is replaced by the single
    // printer for this paper.
    if (FAILED(glGuard([&] { name = goGetTaskText(moInstance, variable); })))
        return;
    moPrinters.mvClear();
    moPrinters.mvSelect(moPrinters.mlAdd(name, 0, PrinterImage));
}

void PrintUIDlg::mvStoreSettings(DataExchange& exchange) const
{
    // Most settings pass two tests: that the choice was the user's to make, and that mbMayWrite
    // lets its value through. A setting that fails either keeps the task's own value.
    if (mbVersionPrompt && mbMayWrite({kReferenceVersionVariable}))
        mvStore(exchange, IDC_PAPER_PORTRAIT, kReferenceVersionVariable,
                moItem(IDC_PRINT_AS_BUILT).mbIsChecked() ? kAsBuiltReferences : kLatestReferences);
    if (mbAllows(kAllowOrientationChangeVariable) &&
        mbMayWrite({kAllowOrientationChangeVariable, kOrientationVariable}))
        mvStore(exchange, IDC_PAPER_PORTRAIT, kOrientationVariable,
                moItem(IDC_PAPER_PORTRAIT).mbIsChecked() ? kPortrait : kLandscape);
    // With a fixed printer or one by paper size, the name variable is left alone.
    if (mlGetPrinterChoice() == kPromptForPrinter &&
        mbMayWrite({kPrinterChoiceVariable, kPrinterNameVariable, kPrinterListVariable}))
        mvStorePrinter(exchange);
    // The selection can be missing when the task's paper size is not among the listed ones, and
    // there is then no id to store.
    if (mbAllows(kAllowSizeChangeVariable) && moPapers.mlGetSelection() >= 0 &&
        mbMayWrite({kAllowSizeChangeVariable, kPaperSizeVariable}))
        mvStore(exchange, IDC_PRINT_PAPER, kPaperSizeVariable, moPapers.mlGetSelectedData());
    // Needs no mbMayWrite: the number starts as 1 in the dialog and does not come from the task.
    mvStoreCopies(exchange);
    if (mbScaleCanChange() && mbMayWrite({kAllowScaleChangeVariable, kScaleToFitVariable, kScaleVariable}))
        mvStore(exchange, IDC_PAPER_SCALE, kScaleVariable, mlGetNumber(IDC_PAPER_SCALE));
}

void PrintUIDlg::mvStorePrinter(DataExchange& exchange) const
{
    constexpr TranslatedText kNoPrinter{168, L"No printer selected.", L"TS", kPrintTextModule};

    // An empty name is taken as no selection. The notice is shown here under the dialog's caption,
    // so mvFail gets only the control.
    const std::wstring name = moPrinters.moGetItemText(moPrinters.mlGetSelection());
    if (name.empty())
    {
        glMessageBox(mhHandle(), goTranslate(kNoPrinter), MB_OK | MB_ICONINFORMATION, goTranslate(kCaption));
        exchange.mvFail(IDC_PRINT_PRINTER);
    }
    mvStore(exchange, IDC_PRINT_PRINTER, kPrinterNameVariable, name);
}

void PrintUIDlg::mvStoreCopies(DataExchange& exchange) const
{
    constexpr TranslatedText kEnterCopies{125, L"Enter number of copies to print.", L"TS", kPrintTextModule};

    const long copies = mlGetNumber(IDC_PRINT_COPIES);
    // Refuses 0 and negative numbers; no upper limit is checked here.
    if (copies < 1)
        exchange.mvFail(IDC_PRINT_COPIES, goTranslate(kEnterCopies));
    mvStore(exchange, IDC_PRINT_COPIES, kCopiesVariable, copies);
}
