#pragma once

// The objects that a macro fills in and then hands to a call. They only keep what they are told.

#include "standin/cad/Automation.h"

class DocumentSpecification final : public DualObject<IDocumentSpecification>
{
public:
    explicit DocumentSpecification(std::wstring path) : moPath(std::move(path)) {}

    STDMETHODIMP get_DocumentType(long* value) override { return glGet(value, mlType); }
    STDMETHODIMP put_DocumentType(long value) override { return glPut(mlType, value); }
    STDMETHODIMP get_ReadOnly(VARIANT_BOOL* value) override { return glGet(value, mbReadOnly); }
    STDMETHODIMP put_ReadOnly(VARIANT_BOOL value) override { return glPut(mbReadOnly, value); }
    STDMETHODIMP get_Silent(VARIANT_BOOL* value) override { return glGet(value, mbSilent); }
    STDMETHODIMP put_Silent(VARIANT_BOOL value) override { return glPut(mbSilent, value); }
    STDMETHODIMP get_IgnoreHiddenComponents(VARIANT_BOOL* value) override { return glGet(value, mbIgnoreHidden); }
    STDMETHODIMP put_IgnoreHiddenComponents(VARIANT_BOOL value) override { return glPut(mbIgnoreHidden, value); }
    STDMETHODIMP get_ConfigurationName(BSTR* value) override { return glGet(value, moConfiguration); }
    STDMETHODIMP put_ConfigurationName(BSTR value) override { return glPut(moConfiguration, value); }
    STDMETHODIMP get_DisplayState(BSTR* value) override { return glGet(value, moDisplayState); }
    STDMETHODIMP put_DisplayState(BSTR value) override { return glPut(moDisplayState, value); }
    STDMETHODIMP get_Error(long* error) override { return glGet(error, mlError); }

    std::wstring moPath;
    long mlType = vxDocNONE; ///< whichever the file is
    std::wstring moConfiguration;
    long mlError = vxOpenSucceeded;

private:
    bool mbReadOnly = false;
    bool mbSilent = false;
    bool mbIgnoreHidden = false;
    std::wstring moDisplayState;
};

class ExportPdfData final : public DualObject<IExportPdfData>
{
public:
    STDMETHODIMP SetSheets(long which, VARIANT sheets, VARIANT_BOOL* done) override;

    std::vector<std::wstring> moSheets; ///< none stands for all
};

class MBD3DPdfData final : public DualObject<IMBD3DPdfData>
{
public:
    STDMETHODIMP get_FilePath(BSTR* value) override { return glGet(value, moPath); }
    STDMETHODIMP put_FilePath(BSTR value) override { return mhNote(L"FilePath", glPut(moPath, value)); }
    STDMETHODIMP get_ThemeName(BSTR* value) override { return glGet(value, moTheme); }
    STDMETHODIMP put_ThemeName(BSTR value) override { return mhNote(L"ThemeName", glPut(moTheme, value)); }
    STDMETHODIMP get_ViewPdfAfterSaving(VARIANT_BOOL* value) override { return glGet(value, mbViewAfterSaving); }
    STDMETHODIMP put_ViewPdfAfterSaving(VARIANT_BOOL value) override
    {
        return mhNote(L"ViewPdfAfterSaving", glPut(mbViewAfterSaving, value));
    }
    STDMETHODIMP SetStandardViews(VARIANT views) override;
    STDMETHODIMP SetMoreViews(VARIANT names) override;
    STDMETHODIMP GetTextAndCustomProperties(VARIANT* texts) override
    {
        return mhNote(L"GetTextAndCustomProperties", glGet(texts, _variant_t()));
    }

    std::wstring moPath;
    std::wstring moTheme;
    bool mbViewAfterSaving = true;
    std::vector<std::wstring> moStandardViews;
    std::vector<std::wstring> moMoreViews;
    std::vector<std::wstring> moCalls; ///< the properties set and the methods called, in their order

private:
    HRESULT mhNote(const wchar_t* call, HRESULT result) noexcept
    {
        return FAILED(result) ? result : glServe([&] { moCalls.emplace_back(call); });
    }
};

class PageSetup final : public DualObject<IPageSetup>
{
public:
    STDMETHODIMP get_PrinterPaperSize(long* value) override { return glGet(value, mlPaper); }
    STDMETHODIMP put_PrinterPaperSize(long value) override { return glPut(mlPaper, value); }
    STDMETHODIMP get_Orientation(long* value) override { return glGet(value, mlOrientation); }
    STDMETHODIMP put_Orientation(long value) override;
    STDMETHODIMP get_ScaleToFit(VARIANT_BOOL* value) override { return glGet(value, mbScaleToFit); }
    STDMETHODIMP put_ScaleToFit(VARIANT_BOOL value) override { return glPut(mbScaleToFit, value); }
    STDMETHODIMP get_Scale2(double* value) override { return glGet(value, mdScalePercent); }
    STDMETHODIMP put_Scale2(double value) override { return glPut(mdScalePercent, value); }
    STDMETHODIMP SetHeader(BSTR left, BSTR centre, BSTR right) override;
    STDMETHODIMP SetFooter(BSTR left, BSTR centre, BSTR right) override;

    long mlPaper = DMPAPER_LETTER;
    long mlOrientation = vxPortrait;
    bool mbScaleToFit = true;
    double mdScalePercent = 100;
    std::vector<std::wstring> moHeader; ///< none for the document's own
    std::vector<std::wstring> moFooter;
};
