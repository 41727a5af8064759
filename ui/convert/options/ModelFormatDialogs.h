#pragma once

// The option dialogs of the formats that carry a model to other programs.

#include "ui/convert/options/CConvOpDlg.h"

/// Two radio buttons and a check box that together make one option.
struct GeometryChoice
{
    const wchar_t* moOption;
    int mlSolidButton;
    int mlCurvesButton;
    int mlSketchesBox;
};

/// What the ACIS and STEP dialogs share.
class CConvOpGeometryDlg : public CConvOpDlg
{
protected:
    CConvOpGeometryDlg(const OptionTable& table, const GeometryChoice& geometry, IUnknown* task);

private:
    void mvExchangeData(DataExchange& exchange) override;

    GeometryChoice moGeometry;
};

class CConvOpACISDlg : public CConvOpGeometryDlg
{
public:
    explicit CConvOpACISDlg(IUnknown* task);
};

class CConvOpSTEPDlg : public CConvOpGeometryDlg
{
public:
    explicit CConvOpSTEPDlg(IUnknown* task);
};

class CConvOpIGESDlg : public CConvOpDlg
{
public:
    explicit CConvOpIGESDlg(IUnknown* task);
};

class CConvOpParasolidDlg : public CConvOpDlg
{
public:
    explicit CConvOpParasolidDlg(IUnknown* task);
};

class CConvOpVRMLDlg : public CConvOpDlg
{
public:
    explicit CConvOpVRMLDlg(IUnknown* task);
};
