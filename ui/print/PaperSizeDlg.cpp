#include "ui/print/PaperSizeDlg.h"

#include "platform/ui/ComboBox.h"
#include "platform/ui/UpDown.h"
#include "res/PrintDialogs.h"

CPaperSizeDlg::CPaperSizeDlg() : CPrintPageDlg(IDD_PAPER_SIZE_PAGE, L"PaperSizeDlg") {}

void CPaperSizeDlg::mvInitControls()
{
    const auto papers = moItem<ComboBox>(IDC_PAPER_SIZE);
    for (const PaperSize& paper : PaperSizeTable::kRows)
    {
        if (paper.mbListed)
            papers.mlAdd(paper.moName, paper.mlId);
    }
    papers.mbSelectData(kPaperA4);

    const auto spin = moItem<UpDown>(IDC_PAPER_SCALE_SPIN);
    spin.mvSetRange(0, kLargestScalePercent);
    spin.mvSetBuddy(moItem(IDC_PAPER_SCALE));

    mvFixCtrls({IDC_PAPER_FROM_DRAWING, IDC_PAPER_SIZE_GROUP, IDC_PAPER_ALLOW_SIZE, IDC_PAPER_SCALE_GROUP,
                IDC_PAPER_SCALE_TO_FIT, IDC_PAPER_ALLOW_SCALE, IDC_PAPER_ORIENTATION_GROUP, IDC_PAPER_PORTRAIT,
                IDC_PAPER_LANDSCAPE, IDC_PAPER_ALLOW_ORIENTATION},
               kAnchorLeft | kAnchorTop | kAnchorRight);
}

void CPaperSizeDlg::mvExchangeData(DataExchange& exchange)
{
    exchange.mvRadio({IDC_PAPER_PORTRAIT, IDC_PAPER_LANDSCAPE}, mlOrientation);
    exchange.mvCheck(IDC_PAPER_FROM_DRAWING, mbUseDrawingSettings);
    exchange.mvCheck(IDC_PAPER_ALLOW_SIZE, mbAllowSizeChange);
    exchange.mvCheck(IDC_PAPER_ALLOW_ORIENTATION, mbAllowOrientationChange);
    exchange.mvCheck(IDC_PAPER_ALLOW_SCALE, mbAllowScaleChange);
    exchange.mvInteger(IDC_PAPER_SCALE, mlScalePercent);
    exchange.mvRadio({IDC_PAPER_SCALE_TO_FIT, IDC_PAPER_SCALE_BY_PERCENT}, mlScaleType);

    // A stored size that the list does not offer leaves the selection as it is.
    if (const auto papers = moItem<ComboBox>(IDC_PAPER_SIZE); exchange.mbIsSaving())
        mlPaperId = papers.mlGetSelectedData();
    else
        papers.mbSelectData(mlPaperId);
}

void CPaperSizeDlg::mvReadVariables(Reader& reader)
{
    bool scaleToFit = mlScaleType == ScaleToFit;
    reader.mvReadPastFailures();
    reader.mvRead(kUseDrawingSettingsVariable, mbUseDrawingSettings);
    reader.mvRead(kPaperSizeVariable, mlPaperId);
    reader.mvRead(kAllowSizeChangeVariable, mbAllowSizeChange);
    reader.mvRead(kOrientationVariable, mlOrientation);
    reader.mvRead(kAllowOrientationChangeVariable, mbAllowOrientationChange);
    reader.mvRead(kScaleToFitVariable, scaleToFit);
    reader.mvRead(kScaleVariable, mlScalePercent);
    reader.mvRead(kAllowScaleChangeVariable, mbAllowScaleChange);
    mlScaleType = scaleToFit ? ScaleToFit : ScaleByPercent;
}

std::vector<CPaperSizeDlg::Variable> CPaperSizeDlg::moGetVariables() const
{
    return {
        {kUseDrawingSettingsVariable, mbUseDrawingSettings},
        {kPaperSizeVariable, mlPaperId},
        {kAllowSizeChangeVariable, mbAllowSizeChange},
        {kOrientationVariable, mlOrientation},
        {kAllowOrientationChangeVariable, mbAllowOrientationChange},
        {kScaleToFitVariable, mlScaleType == ScaleToFit},
        {kScaleVariable, mlScalePercent},
        {kAllowScaleChangeVariable, mbAllowScaleChange},
    };
}

void CPaperSizeDlg::mvUpdateControls()
{
    const bool byPercent = moItem(IDC_PAPER_SCALE_BY_PERCENT).mbIsChecked();
    for (const int id : {IDC_PAPER_SCALE, IDC_PAPER_SCALE_SPIN, IDC_PAPER_ALLOW_SCALE})
        mbEnableCtrl(id, byPercent);
}
