#include "standin/cad/Settings.h"

#include "platform/win/Text.h"

#include <algorithm>

namespace
{
struct Setting
{
    long mlId;
    const wchar_t* moName;
    SettingValue moInitial;
    std::wstring_view moFormats = {}; ///< the extensions whose outputs show it
};

constexpr std::wstring_view kViewer = L"ovprt ovasm ovdrw";
constexpr std::wstring_view kDxf = L"dxf dwg";

#define NAMED(constant) constant, L"" #constant

const Setting kSettings[] = {
    {NAMED(vxSuppressPrompts), false},
    {NAMED(vxSuppressNotifications), false},
    {NAMED(vxUpdateDrawingItems), false},
    {NAMED(vxAutoSaveInterval), 10L},

    {NAMED(vxPDFExportInColor), true, L"pdf"},
    {NAMED(vxPDFExportEmbedFonts), false, L"pdf"},
    {NAMED(vxPDFExportHighQuality), false, L"pdf"},
    {NAMED(vxPDFExportPrintHeaderFooter), false, L"pdf"},
    {NAMED(vxPDFExportUseCurrentPrintLineWeights), false, L"pdf"},

    {NAMED(vxIGESExportSolidAndSurface), true, L"igs"},
    {NAMED(vxIGESRepresentation), 0L, L"igs"},
    {NAMED(vxIGESExportAsWireframe), false, L"igs"},
    {NAMED(vxIGESCurveRepresentation), 0L, L"igs"},
    {NAMED(vxIGESSystem), 0L, L"igs"},
    {NAMED(vxIGESExportFreeCurves), false, L"igs"},
    {NAMED(vxIGESExportSketchEntities), false, L"igs"},
    {NAMED(vxIGESHighTrimCurveAccuracy), false, L"igs"},
    {NAMED(vxIGESComponentsIntoOneFile), false, L"igs"},
    {NAMED(vxIGESFlattenAssemHierarchy), false, L"igs"},

    {NAMED(vxAcisOutputGeometryPreference), 0L, L"sat step stp"},
    {NAMED(vxOutputVersion), 0L, L"sat"},
    {NAMED(vxAcisOutputUnits), 0L, L"sat"},
    {NAMED(vxStepAP), 203L, L"step stp"},
    {NAMED(vxParasolidOutputVersion), 0L, L"x_t x_b"},
    {NAMED(vxXTAssemSaveFormat), false, L"x_t x_b"},
    {NAMED(vxExportVrmlUnits), 0L, L"wrl"},
    {NAMED(vxExportVrmlAllComponentsInSingleFile), false, L"wrl"},
    {NAMED(vxTiffImageType), 0L, L"tif psd"},
    {NAMED(vxTiffCompressionScheme), 0L, L"tif psd"},

    {NAMED(vxSTLBinaryFormat), false, L"stl"},
    {NAMED(vxExportStlUnits), 0L, L"stl"},
    {NAMED(vxSTLQuality), 1L, L"stl"},
    {NAMED(vxSTLDontTranslateToPositive), false, L"stl"},
    {NAMED(vxSTLComponentsIntoOneFile), false, L"stl"},
    {NAMED(vxSTLCheckForInterference), false, L"stl"},

    {NAMED(vxOvistoSaveAsSelectionOption), long{vxOvistoSaveActive}},
    {NAMED(vxEmodelSelectionList), std::wstring()},
    {NAMED(vxOvistoOkayToMeasure), false, L"ovprt ovasm ovdrw html"},
    {NAMED(vxOvistoExportSTLOkay), false, kViewer},
    {NAMED(vxOvistoSaveShadedDataInDrawings), false, kViewer},
    {NAMED(vxOvistoSaveBOM), false, kViewer},
    {NAMED(vxOvistoSaveAnimationOkay), false, kViewer},
    {NAMED(vxOvistoSaveAnimationToAllConfigs), false, kViewer},
    {NAMED(vxOvistoSaveAnimationRecalculate), false, kViewer},
    {NAMED(vxOvistoIncludeLayersNotToPrint), false, kViewer},
    {NAMED(vxSaveFileProperties), false, kViewer},
    {NAMED(vxSaveFilePropertiesForEachComp), false, kViewer},

    {NAMED(vxDxfVersion), 1L, kDxf},
    {NAMED(vxDxfOutputFonts), 1L, kDxf},
    {NAMED(vxDxfOutputLineStyles), 1L, kDxf},
    {NAMED(vxDxfEndPointMerge), true, kDxf},
    {NAMED(vxDxfMergingDistance), 0.002, kDxf},
    {NAMED(vxDXFHighQualityExport), true, kDxf},
    {NAMED(vxDxfExportSplinesAsSplines), true, kDxf},
    {NAMED(vxDXFDontShowMap), true, kDxf},
    {NAMED(vxDxfMapping), false, kDxf},
    {NAMED(vxDxfMappingFiles), std::wstring(), kDxf},
    {NAMED(vxDxfMappingFileIndex), -1L, kDxf},
    {NAMED(vxDxfMultiSheetOption), long{vxDxfActiveSheetOnly}, kDxf},
    {NAMED(vxDxfExportAllSheetsToPaperSpace), false, kDxf},

    {NAMED(vxPageSetupPrinterUsePrinterMargin), true},
    {NAMED(vxPageSetupPrinterTopMargin), 0.0},
    {NAMED(vxPageSetupPrinterBottomMargin), 0.0},
    {NAMED(vxPageSetupPrinterLeftMargin), 0.0},
    {NAMED(vxPageSetupPrinterRightMargin), 0.0},
};
} // namespace

std::wstring goDescribe(const SettingValue& value)
{
    if (const auto* text = std::get_if<std::wstring>(&value))
        return *text;
    if (const auto* number = std::get_if<double>(&value))
        return goFormat(L"%g", *number);
    if (const auto* toggle = std::get_if<bool>(&value))
        return *toggle ? L"1" : L"0";
    return std::to_wstring(std::get<long>(value));
}

Settings::Settings()
{
    for (const Setting& setting : kSettings)
        moValues.push_back(setting.moInitial);
}

Record Settings::moForFormat(const std::wstring& extension) const
{
    Record record;
    for (size_t row = 0; row < moValues.size(); ++row)
        if (std::ranges::count(goSplit(kSettings[row].moFormats, L" "), extension) > 0)
            record[kSettings[row].moName] = goDescribe(moValues[row]);
    return record;
}

Record Settings::moChanged() const
{
    Record record;
    for (size_t row = 0; row < moValues.size(); ++row)
        if (moValues[row] != kSettings[row].moInitial)
            record[kSettings[row].moName] = goDescribe(moValues[row]);
    return record;
}

size_t Settings::mlFind(long setting, const SettingValue& sample) const
{
    const Setting* found = std::ranges::find(kSettings, setting, &Setting::mlId);
    gvRequireArgument(found != std::end(kSettings) && found->moInitial.index() == sample.index(),
                      goFormat(L"There is no setting %ld for this kind of value.", setting));
    return found - kSettings;
}
