/*
 * Adds a paper-space option to the sheets version of the shared output choice page. The option is
 * shown, hidden and stored by extending the base class's steps, and its state travels as one more
 * bit in the flags that the base reads and shows. Whether it is visible and whether it is saved
 * are decided by different conditions.
 */
#include "ui/convert/SheetsTemplateDlg.h"

#include "res/ConvertDialogs.h"
#include "ui/convert/FormatTraits.h"

namespace
{
constexpr COutputChoiceDlg::Kind kSheets{
    .mlTemplate = IDD_SHEETS_PAGE,
    .moLayoutName = L"SheetsTemplateDlg",
    .mbIsMultiFormat = &gbIsMultiSheetFormat,
    .moChoiceVariable = L"OutputSheets",
    .moNameVariable = L"NamedSheet",
    .moMultiVariable = L"FileSheets",
    .mlChoiceBox = IDC_SHEETS_BOX,
    .mlAll = IDC_SHEETS_ALL,
    .mlLastActive = IDC_SHEETS_LAST_ACTIVE,
    .mlNamed = IDC_SHEETS_NAMED,
    .mlName = IDC_SHEETS_NAME,
    .mlChoiceAllow = IDC_SHEETS_ALLOW,
    .mlMultiBox = IDC_SHEETS_MULTI_BOX,
    .mlFileEach = IDC_SHEETS_FILE_EACH,
    .mlOneFile = IDC_SHEETS_ONE_FILE,
    .mlMultiAllow = IDC_SHEETS_MULTI_ALLOW,
};

// A bit of "FileSheets"
constexpr long kToPaperSpace = 8;
} // namespace

CSheetsTemplateDlg::CSheetsTemplateDlg(bool launchMode) : COutputChoiceDlg(kSheets, launchMode) {}

void CSheetsTemplateDlg::mvInitControls()
{
    mvAddControl(kMultiGroup, IDC_SHEETS_PAPER_SPACE);
    // Measured before mvUpdateControls first moves the permission box; measured later, the
    // distance could already be zero.
    mlAllowBoxOffset = moGetCtrlPos(IDC_SHEETS_MULTI_ALLOW).top - moGetCtrlPos(IDC_SHEETS_PAPER_SPACE).top;
    COutputChoiceDlg::mvInitControls();
}

void CSheetsTemplateDlg::mvUpdateControls()
{
    const RECT option = moGetCtrlPos(IDC_SHEETS_PAPER_SPACE);
    moItem(IDC_SHEETS_MULTI_ALLOW).mvMove(option.left, option.top + (mbOffersPaperSpace() ? mlAllowBoxOffset : 0));
    COutputChoiceDlg::mvUpdateControls();
    // The option belongs to kMultiGroup, so it is hidden after the base class has dealt with the
    // controls.
    if (!mbOffersPaperSpace())
        mbShowCtrl(IDC_SHEETS_PAPER_SPACE, false);
}

int CSheetsTemplateDlg::mlGetLastMultiOption() const
{
    return mbOffersPaperSpace() ? IDC_SHEETS_PAPER_SPACE : IDC_SHEETS_ONE_FILE;
}

void CSheetsTemplateDlg::mvShowMultiFlags(long flags) const
{
    COutputChoiceDlg::mvShowMultiFlags(flags);
    // The box is set even while it is hidden, since mlReadMultiFlags may read it in that state.
    moItem(IDC_SHEETS_PAPER_SPACE).mvCheck(flags & kToPaperSpace);
}

long CSheetsTemplateDlg::mlReadMultiFlags() const
{
    const e_outputFormat format = mlGetFormat();
    const bool kept = mbKeepsPaperSpace && format == kFormatPromptUser;
    // Tests the format and not mbOffersPaperSpace, so a choice hidden because files cannot be
    // shared is still saved. A format without paper space drops the bit, unless the prompt format
    // is set to keep it.
    const bool toPaperSpace = (gbHasPaperSpace(format) || kept) && moItem(IDC_SHEETS_PAPER_SPACE).mbIsChecked();
    return COutputChoiceDlg::mlReadMultiFlags() | (toPaperSpace ? kToPaperSpace : 0);
}

bool CSheetsTemplateDlg::mbOffersPaperSpace() const
{
    return gbHasPaperSpace(mlGetFormat()) && mbCanShareFile();
}
