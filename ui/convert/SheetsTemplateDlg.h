#pragma once

#include "ui/convert/OutputChoiceDlg.h"

/// The "Sheets" tab of the conversion settings page. For DXF and DWG it also offers the export to paper space.
class CSheetsTemplateDlg : public COutputChoiceDlg
{
public:
    explicit CSheetsTemplateDlg(bool launchMode);

    bool mbUserCanChangeSheets() const { return mbUserCanChangeChoice(); }
    /// Whether "<Prompt the user>" saves the stored paper-space choice, unseen, as the format it stands for may have
    /// had paper space.
    void mvKeepPaperSpace(bool keep) { mbKeepsPaperSpace = keep; }

protected:
    void mvInitControls() override;
    void mvUpdateControls() override;
    int mlGetLastMultiOption() const override;
    void mvShowMultiFlags(long flags) const override;
    long mlReadMultiFlags() const override;

private:
    bool mbOffersPaperSpace() const;

    /// How far the permission box lies below the paper-space option, whose place it takes when that is not offered.
    int mlAllowBoxOffset = 0;
    bool mbKeepsPaperSpace = false;
};
