#pragma once

#include "ui/print/PaperSizeTable.h"
#include "ui/print/PrintPageDlg.h"
#include "ui/print/PrintVariables.h"

/// The setup page for the paper size, the scale and the orientation, and for which of them the user may change.
class CPaperSizeDlg : public CPrintPageDlg
{
public:
    CPaperSizeDlg();

protected:
    void mvInitControls() override;
    void mvExchangeData(DataExchange& exchange) override;
    void mvReadVariables(Reader& reader) override;
    std::vector<Variable> moGetVariables() const override;
    void mvUpdateControls() override;

private:
    enum ScaleType
    {
        ScaleToFit,
        ScaleByPercent
    };

    bool mbUseDrawingSettings = true;
    int mlPaperId = kPaperA4;
    bool mbAllowSizeChange = true;
    int mlOrientation = kLandscape;
    bool mbAllowOrientationChange = true;
    bool mbAllowScaleChange = true;
    int mlScaleType = ScaleToFit;
    int mlScalePercent = 100;
};
