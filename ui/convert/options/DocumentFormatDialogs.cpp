/*
 * Describes the option dialogs of the PDF, TIF and viewer formats as tables, which CConvOpDlg
 * loads, shows and saves. The PDF and TIF classes only hand over their table. The viewer dialog
 * serves two formats with one table, so it also keeps the format and puts its controls into
 * groups, by which mvEnableControls can switch off what the web page does not use.
 */
#include "ui/convert/options/DocumentFormatDialogs.h"

#include "core/task/OutputFormatTable.h"
#include "res/OptionDialogs.h"

namespace
{
const OptionTable kPdfTable{
    IDD_PDF_OPTIONS,
    L"ConvOpPDFDlg",
    {
        {L"PdfInColor", VT_BOOL, 1, CheckBox{IDC_PDF_COLOR}},
        {L"PdfEmbedFonts", VT_BOOL, 1, CheckBox{IDC_PDF_FONTS}},
        {L"PdfHighQuality", VT_BOOL, 0, CheckBox{IDC_PDF_QUALITY}},
        {L"PdfPrintHeaderFooter", VT_BOOL, 0, CheckBox{IDC_PDF_HEADER}},
        {L"PdfUsePrinterLineWeights", VT_BOOL, 1, CheckBox{IDC_PDF_LINE_WEIGHTS}},
    },
};

// The first number of a row is the stored value, the last one the number of its translated text.
constexpr ListItem kImageTypes[] = {
    {0, L"Black & white (bilevel)", 48}, {1, L"RGB full color", 49}, {2, L"Gray scale", 50}};
constexpr ListItem kCompressionSchemes[] = {{0, L"Uncompressed", 51}, {1, L"Packbits", 52}, {2, L"Group 4 Fax", 53}};

const OptionTable kTifPsdTable{
    IDD_TIF_OPTIONS,
    L"ConvOpTifPsdDlg",
    {
        {L"TifImageType", VT_I4, 1, DropList{IDC_TIF_IMAGE_TYPE, kImageTypes}},
        {L"TifCompressionScheme", VT_I4, 0, DropList{IDC_TIF_COMPRESSION, kCompressionSchemes}},
    },
};

// The rules build on each other. Recalculation needs the motion box and the "last" button
// together: with the defaults both are checked and it is enabled, but choosing "every" disables it
// although the motion box stays checked.
const OptionTable kOvistoTable{
    IDD_OVISTO_OPTIONS,
    L"ConvOpOvistoDlg",
    {
        {L"OvdrwOkayToMeasure", VT_BOOL, 0, CheckBox{IDC_OVISTO_MEASURE}},
        {L"OvdrwAllowExportOfSTL", VT_BOOL, 0, CheckBox{IDC_OVISTO_STL}},
        {L"OvdrwSaveShadedData", VT_BOOL, 1, CheckBox{IDC_OVISTO_SHADED}},
        {L"OvdrwSaveBOM", VT_BOOL, 1, CheckBox{IDC_OVISTO_TABLES}},
        {L"OvdrwSaveMotionStudies", VT_BOOL, 1, CheckBox{IDC_OVISTO_MOTION}},
        {L"OvdrwSaveMotionStudiesToAllConfs", VT_BOOL, 0,
         RadioButtons{{IDC_OVISTO_MOTION_EVERY, 1}, {IDC_OVISTO_MOTION_LAST, 0}}},
        {L"OvdrwRecalcMotionStudies", VT_BOOL, 1, CheckBox{IDC_OVISTO_RECALCULATE}},
        {L"OvdrwSaveFileProperties", VT_BOOL, 1, CheckBox{IDC_OVISTO_PROPERTIES}},
        {L"OvdrwSaveFilePropforeachComponent", VT_BOOL, 1, CheckBox{IDC_OVISTO_COMPONENTS}},
        {L"OvdrwIncludeLayersNotToPrint", VT_BOOL, 0, CheckBox{IDC_OVISTO_LAYERS}},
    },
    {
        {{IDC_OVISTO_MOTION_EVERY, IDC_OVISTO_MOTION_LAST}, {IDC_OVISTO_MOTION}},
        {{IDC_OVISTO_RECALCULATE}, {IDC_OVISTO_MOTION, IDC_OVISTO_MOTION_LAST}},
        {{IDC_OVISTO_COMPONENTS}, {IDC_OVISTO_PROPERTIES}},
    },
};

constexpr int kEveryViewerFormatGroup = 1;
// The controls that mean nothing for the web page.
constexpr int kViewerFilesOnlyGroup = 2;
} // namespace

CConvOpPDFDlg::CConvOpPDFDlg(IUnknown* task) : CConvOpDlg(kPdfTable, task) {}

CConvOpTifPsdDlg::CConvOpTifPsdDlg(IUnknown* task) : CConvOpDlg(kTifPsdTable, task) {}

// The table is the same for both formats, so the format has to be remembered for mvEnableControls.
CConvOpOvistoDlg::CConvOpOvistoDlg(IUnknown* task, long format) : CConvOpDlg(kOvistoTable, task), mlFormat(format) {}

void CConvOpOvistoDlg::mvInitControls()
{
    mvAddControl(kEveryViewerFormatGroup, IDC_OVISTO_MEASURE);
    // Holds each control of the table except the measuring box. A control added to the table but
    // not here would stay usable for the web page, unless it belongs there too.
    mvAddControls(kViewerFilesOnlyGroup, {IDC_OVISTO_STL, IDC_OVISTO_SHADED, IDC_OVISTO_TABLES, IDC_OVISTO_MOTION,
                                          IDC_OVISTO_MOTION_EVERY, IDC_OVISTO_MOTION_LAST, IDC_OVISTO_RECALCULATE,
                                          IDC_OVISTO_PROPERTIES, IDC_OVISTO_COMPONENTS, IDC_OVISTO_LAYERS});
}

void CConvOpOvistoDlg::mvEnableControls()
{
    // The base is left out for the web page because its rules look only at the buttons: a checked
    // properties box, for instance, would enable the components box again.
    if (mlFormat == kFormatOvistoHtml)
        mvEnableGroup(kViewerFilesOnlyGroup, false);
    else
        CConvOpDlg::mvEnableControls();
}
