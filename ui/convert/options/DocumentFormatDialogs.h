#pragma once

// The option dialogs of the formats that are made to be looked at.

#include "ui/convert/options/CConvOpDlg.h"

class CConvOpPDFDlg : public CConvOpDlg
{
public:
    explicit CConvOpPDFDlg(IUnknown* task);
};

class CConvOpTifPsdDlg : public CConvOpDlg
{
public:
    explicit CConvOpTifPsdDlg(IUnknown* task);
};

/// For the viewer's own files and for its web page, to which only the first option applies.
class CConvOpOvistoDlg : public CConvOpDlg
{
public:
    CConvOpOvistoDlg(IUnknown* task, long format);

private:
    void mvInitControls() override;
    void mvEnableControls() override;

    long mlFormat;
};
