#pragma once

#include "ui/convert/OutputChoiceDlg.h"

/// The "Configurations" tab of the conversion settings page.
class CConfsTemplateDlg : public COutputChoiceDlg
{
public:
    explicit CConfsTemplateDlg(bool launchMode);

    bool mbUserCanChangeConfs() const { return mbUserCanChangeChoice(); }
};
