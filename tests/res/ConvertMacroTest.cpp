/*
 * Runs the macro of the convert task on small sample documents and compares the files it writes,
 * its log and the settings it leaves behind. The tables at the top pair each output format with
 * the task variables that influence it and the application settings they decide. ConvertMacro
 * supplies a usual set of task variables, a Case replaces or adds some, and mvExpect runs the
 * cases one after the other. Since the application keeps its state between them, the order of
 * cases matters in the tests about leftovers.
 */
#include "core/task/OutputFormatTable.h"
#include "tests/support/Translations.h"
#include "tests/support/macro/MacroFixture.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::StartsWith;

namespace
{
constexpr wchar_t kPart[] = L"Bracket.vxtprt";
constexpr wchar_t kAssembly[] = L"Gearbox.vxtasm";
constexpr wchar_t kDrawing[] = L"Bracket.vxtdrw";

// The bits of "OutputSheets" and "OutputConfs", and of "FileSheets" and "FileConfs".
constexpr int kAll = 2, kActive = 4, kNamed = 8;
// These bits can be joined: kOneFile | kPaperSpace asks for one file with its sheets in paper
// space.
constexpr int kOneFile = 2, kFileEach = 4, kPaperSpace = 8;

Variable goFormatVariable(e_outputFormat format)
{
    return {L"FileFormat", static_cast<int>(format)};
}

/// A task variable, and the application's setting that it decides.
struct Option
{
    const wchar_t* moVariable;
    const wchar_t* moSetting;
    bool mbIsToggle = true;
};

// Written as the third member of an Option, it marks a setting that takes a number instead of on
// or off.
constexpr bool kNumber = false;

// The lists shared by several formats are copied into kFormats when that is initialised. Objects
// in one file are initialised in the order of their definitions, so these have to stay above it.
const std::vector<Option> kParasolidOptions = {{L"ParasolidVersion", L"vxParasolidOutputVersion", kNumber},
                                               {L"ParasolidFlattenHierarchy", L"vxXTAssemSaveFormat"}};
const std::vector<Option> kImageOptions = {{L"TifImageType", L"vxTiffImageType", kNumber},
                                           {L"TifCompressionScheme", L"vxTiffCompressionScheme", kNumber}};
// DXF and DWG go through the same settings.
const std::vector<Option> kDxfOptions = {{L"Dxf_Version", L"vxDxfVersion", kNumber},
                                         {L"Dxf_Font", L"vxDxfOutputFonts", kNumber},
                                         {L"Dxf_Line_Style", L"vxDxfOutputLineStyles", kNumber},
                                         {L"Dxf_Enable_Endpoint_Merging", L"vxDxfEndPointMerge"},
                                         {L"Dxf_High_Quality", L"vxDXFHighQualityExport"}};

// Without options, a format is converted once and only its name is checked.
struct Format
{
    e_outputFormat mlCode;
    std::wstring moExtension;
    std::vector<Option> moOptions = {};
};

// The extensions are those for a part with the usual variables. Two formats deviate in other
// cases: kFormatOvisto writes ovasm for an assembly and ovdrw for a drawing, and kFormatStep
// writes stp when StepVersion is 242. A new format needs a row here, or the count in the first
// test fails.
const Format kFormats[] = {
    {kFormat3dPdf, L"pdf"},
    {kFormat3dXml, L"3dxml"},
    {kFormatAcis,
     L"sat",
     {{L"AcisGeometry", L"vxAcisOutputGeometryPreference", kNumber},
      {L"AcisVersion", L"vxOutputVersion", kNumber},
      {L"AcisOutputAsUnit", L"vxAcisOutputUnits", kNumber}}},
    {kFormatIllustrator, L"ai"},
    {kFormatPdf,
     L"pdf",
     {{L"PdfInColor", L"vxPDFExportInColor"},
      {L"PdfEmbedFonts", L"vxPDFExportEmbedFonts"},
      {L"PdfHighQuality", L"vxPDFExportHighQuality"},
      {L"PdfPrintHeaderFooter", L"vxPDFExportPrintHeaderFooter"},
      {L"PdfUsePrinterLineWeights", L"vxPDFExportUseCurrentPrintLineWeights"}}},
    {kFormatPhotoshop, L"psd", kImageOptions},
    {kFormatUlvanta, L"ulg"},
    {kFormatDxf, L"dxf", kDxfOptions},
    {kFormatDwg, L"dwg", kDxfOptions},
    {kFormatOvisto,
     L"ovprt",
     {{L"OvdrwOkayToMeasure", L"vxOvistoOkayToMeasure"},
      {L"OvdrwAllowExportOfSTL", L"vxOvistoExportSTLOkay"},
      {L"OvdrwSaveShadedData", L"vxOvistoSaveShadedDataInDrawings"},
      {L"OvdrwSaveBOM", L"vxOvistoSaveBOM"},
      {L"OvdrwSaveMotionStudies", L"vxOvistoSaveAnimationOkay"},
      {L"OvdrwSaveMotionStudiesToAllConfs", L"vxOvistoSaveAnimationToAllConfigs"},
      {L"OvdrwRecalcMotionStudies", L"vxOvistoSaveAnimationRecalculate"},
      {L"OvdrwSaveFileProperties", L"vxSaveFileProperties"},
      {L"OvdrwSaveFilePropforeachComponent", L"vxSaveFilePropertiesForEachComp"},
      {L"OvdrwIncludeLayersNotToPrint", L"vxOvistoIncludeLayersNotToPrint"}}},
    {kFormatHcg, L"hcg"},
    {kFormatHsf, L"hsf"},
    {kFormatIges,
     L"igs",
     {{L"IgesExportSolidSurface", L"vxIGESExportSolidAndSurface"},
      {L"IgesRepresentation", L"vxIGESRepresentation", kNumber},
      {L"IgesExportWireframe", L"vxIGESExportAsWireframe"},
      {L"IgesCurveRepresentation", L"vxIGESCurveRepresentation", kNumber},
      {L"IgesSystem", L"vxIGESSystem", kNumber},
      {L"IgesExportFreeCurves", L"vxIGESExportFreeCurves"},
      {L"IgesExportSketchEntities", L"vxIGESExportSketchEntities"},
      {L"IgesHighCurveAccuracy", L"vxIGESHighTrimCurveAccuracy"},
      {L"IgesComponentsIntoOneFile", L"vxIGESComponentsIntoOneFile"},
      {L"IgesFlattenAssemblyHierarchy", L"vxIGESFlattenAssemHierarchy"}}},
    {kFormatJpeg, L"jpg"},
    {kFormatXaml, L"xaml"},
    {kFormatParasolid, L"x_t", kParasolidOptions},
    {kFormatParasolidBinary, L"x_b", kParasolidOptions},
    {kFormatStep,
     L"step",
     {{L"StepGeometry", L"vxAcisOutputGeometryPreference", kNumber}, {L"StepVersion", L"vxStepAP", kNumber}}},
    {kFormatStl,
     L"stl",
     {{L"StlOutputAs", L"vxSTLBinaryFormat"},
      {L"StlOutputAsUnit", L"vxExportStlUnits", kNumber},
      {L"StlQuality", L"vxSTLQuality", kNumber},
      {L"StlDontTranslatePositive", L"vxSTLDontTranslateToPositive"},
      {L"StlComponentsIntoOneFile", L"vxSTLComponentsIntoOneFile"},
      {L"StlCheckForInterferences", L"vxSTLCheckForInterference"}}},
    {kFormatTif, L"tif", kImageOptions},
    {kFormatVdafs, L"vda"},
    {kFormatVrml,
     L"wrl",
     {{L"VrmlOutputAsUnit", L"vxExportVrmlUnits", kNumber},
      {L"VrmlSaveAssemblyAsOneFile", L"vxExportVrmlAllComponentsInSingleFile"}}},
    {kFormatOvistoHtml, L"html", {{L"OvdrwOkayToMeasure", L"vxOvistoOkayToMeasure"}}},
};

class ConvertMacro : public MacroFixture
{
protected:
    // By default the active configuration or sheet goes into a PDF of its own, named after it:
    // Bracket.vxtprt gives Bracket_Default.pdf. A variable given by a case takes the place of the
    // one with the same name here.
    ConvertMacro()
        : MacroFixture(kConvertTask, {goFormatVariable(kFormatPdf),
                                      {L"OutputPath", LR"(<Path>\<Filename>_<Configuration>)"},
                                      {L"ErrorLogPath", LR"(\Logs\Convert)"},
                                      {L"OutputConfs", kActive},
                                      {L"FileConfs", kFileEach},
                                      {L"OutputSheets", kActive},
                                      {L"FileSheets", kFileEach},
                                      {L"Part3DPDFThemePath", LR"(<VaultPath>\theme.xml)"},
                                      {L"PartThemeAndViewsChecks", 4}})
    {
        // The 3D PDF of a part reads its theme from this file, and the conversion fails without
        // it.
        moStore(L"theme.xml");
    }

    // One run of the macro and everything that must come of it. An empty moLog means that nothing
    // may be logged.
    struct Case
    {
        std::wstring moSource;
        Variables moVariables;
        std::map<std::wstring, Record> moOutputs; ///< all of them, each with some of what it says
        std::wstring moLog = {};
    };

    // Runs the cases in the given order and checks the outputs, the log and that no document stays
    // open. A failure names the case by its position, counted from 0.
    void mvExpect(const std::vector<Case>& cases)
    {
        for (const Case& test : cases)
        {
            SCOPED_TRACE(testing::Message() << "case " << &test - cases.data());
            // The variables of the case go on top of those from the constructor.
            const Outcome outcome = moRun(test.moSource, test.moVariables);
            std::vector<testing::Matcher<std::pair<const std::wstring, Record>>> outputs;
            // The names must match completely, so an extra output fails the case, while an output
            // may say more than the entries listed for it.
            for (const auto& [name, entries] : test.moOutputs)
                outputs.push_back(Pair(name, goHolds(entries)));
            EXPECT_THAT(outcome.moOutputs, testing::ElementsAreArray(outputs));
            // The log ends with a line break that the cases leave out, but an empty log has none.
            EXPECT_EQ(outcome.moLog, test.moLog.empty() ? L"" : test.moLog + L"\n");
            EXPECT_FALSE(outcome.mbLeftOpen);
        }
    }
};
} // namespace

TEST_F(ConvertMacro, EveryFormatGivesItsOutputWithItsSettings)
{
    // One of the known formats has no row in the table, hence the 1. kFormatPromptUser is not
    // among the rows; the last test shows that a task with it fails.
    ASSERT_EQ(std::size(kFormats) + 1, goGetOutputFormats().size());
    // Lives outside the loops, so a number left over from an earlier format cannot pass for the
    // right one. The first number used is 2.
    int number = 1;
    for (const Format& format : kFormats)
    {
        // Each toggle is on and off in turn, unlike its neighbour, and no number comes twice.
        for (size_t round = 0; round < (format.moOptions.empty() ? 1 : 2); ++round)
        {
            // The format comes first, so the list has one entry when the first option is added,
            // and its size serves as the position of the option.
            Variables variables = {goFormatVariable(format.mlCode)};
            // Two formats write the extension pdf, so the one in 3D is told apart by its own name.
            Record expected = {{L"format", format.mlCode == kFormat3dPdf ? L"3d pdf" : format.moExtension}};
            for (const Option& option : format.moOptions)
            {
                // For two toggles in a row the sizes are 1 and 2: round 0 gives them 1 and 0,
                // round 1 gives 0 and 1. A setting mixed up with its neighbour's therefore shows
                // in both rounds.
                const int value = option.mbIsToggle ? (variables.size() + round) % 2 : ++number;
                // The comparison turns the number into a bool, so that a toggle reaches the task
                // as a truth value and not as an integer.
                variables.push_back(option.mbIsToggle ? Variable(option.moVariable, value != 0)
                                                      : Variable(option.moVariable, value));
                expected[option.moSetting] = std::to_wstring(value);
            }
            mvExpect({{kPart, variables, {{L"Bracket_Default." + format.moExtension, expected}}}});
        }
    }
}

// Vextor keeps its settings from file to file, so an option that a task lacks must not take the earlier file's.
TEST_F(ConvertMacro, AnOptionThatTheTaskLacksIsOffOrZero)
{
    for (const Format& format : kFormats)
    {
        // Without options there is nothing an earlier file could leave behind.
        if (format.moOptions.empty())
            continue;
        SCOPED_TRACE(format.moExtension);
        Variables everyOption = {goFormatVariable(format.mlCode)};
        Record earlier, lacking;
        for (const Option& option : format.moOptions)
        {
            // 7 merely has to differ from the 0 expected afterwards.
            everyOption.push_back(option.mbIsToggle ? Variable(option.moVariable, true)
                                                    : Variable(option.moVariable, 7));
            earlier[option.moSetting] = option.mbIsToggle ? L"1" : L"7";
            lacking[option.moSetting] = L"0";
        }
        const std::wstring output = L"Bracket_Default." + format.moExtension;
        // Both cases belong in one call and in this order: the first proves that the settings were
        // really set, the second that they are cleared.
        mvExpect({{kPart, everyOption, {{output, earlier}}},
                  {kPart, {goFormatVariable(format.mlCode)}, {{output, lacking}}}});
    }
}

TEST_F(ConvertMacro, SheetsAreChosenAndSpreadOverFiles)
{
    // The names of the two sheets become the same once the slash is dropped. Asking for "A/B" must
    // write Slash_AB.pdf from the sheet A/B, so the sheet is chosen by its true name and not by
    // the one made for the file.
    moStore(L"Slash.vxtdrw", "Vextor drawing\n[sheet AB]\n[sheet A/B]\n");
    // With one file for several sheets, the word "All" stands where the sheet's name would be.
    const Variable oneFile = {L"FileSheets", kOneFile};
    const Variable named = {L"OutputSheets", kNamed};
    // The brackets are a pattern for one character out of 2 and 3, so Sheet2 and Sheet3 match and
    // Sheet1 does not.
    const Variable twoSheets = {L"NamedSheet", L"Sheet[23]"};
    const Record sheet2 = {{L"sheets", L"Sheet2"}}, sheet3 = {{L"sheets", L"Sheet3"}};
    const Record both = {{L"sheets", L"Sheet2|Sheet3"}}, all = {{L"sheets", L"Sheet1|Sheet2|Sheet3"}};
    // In a drawing <Configuration> stands for the sheet. Where a path has no such part, the files
    // are numbered to keep them apart: v1.0 becomes v1.0_0.pdf and v1.0_1.pdf, and its ".0" is not
    // mistaken for an extension. Names of sheets are matched with regard to case, so "sheet*"
    // finds none of Sheet1 to Sheet3 and the log says so. Paper space is switched on for the DWG
    // that asks for it and is explicitly off for the plain DXF.
    mvExpect({
        {kDrawing, {}, {{L"Bracket_Sheet1.pdf", {{L"sheets", L"Sheet1"}}}}},
        {kDrawing, {{L"OutputSheets", kAll | kNamed}, oneFile}, {{L"Bracket_All.pdf", all}}},
        // Of two bits the first decides: the active sheet before the named ones, a file each before one for all.
        {kDrawing,
         {{L"OutputSheets", kActive | kNamed}, twoSheets, {L"FileSheets", kOneFile | kFileEach}},
         {{L"Bracket_Sheet1.pdf", {{L"sheets", L"Sheet1"}}}}},
        {kDrawing, {named, twoSheets, oneFile}, {{L"Bracket_All.pdf", both}}},
        {kDrawing,
         {named, twoSheets, {L"OutputPath", LR"(<Path>\v1.0)"}},
         {{L"v1.0_0.pdf", sheet2}, {L"v1.0_1.pdf", sheet3}}},
        {kDrawing, {named, twoSheets, oneFile, goFormatVariable(kFormatOvisto)}, {{L"Bracket_All.ovdrw", both}}},
        {kDrawing,
         {named, twoSheets, goFormatVariable(kFormatOvisto)},
         {{L"Bracket_Sheet2.ovdrw", sheet2}, {L"Bracket_Sheet3.ovdrw", sheet3}}},
        {kDrawing,
         {{L"OutputSheets", kAll}, {L"FileSheets", kOneFile | kPaperSpace}, goFormatVariable(kFormatDwg)},
         {{L"Bracket_All.dwg", {{L"sheets", L"Sheet1|Sheet2|Sheet3"}, {L"vxDxfExportAllSheetsToPaperSpace", L"1"}}}}},
        {kDrawing,
         {goFormatVariable(kFormatDxf)},
         {{L"Bracket_Sheet1.dxf", {{L"sheets", L"Sheet1"}, {L"vxDxfExportAllSheetsToPaperSpace", L"0"}}}}},
        {L"Slash.vxtdrw", {named, {L"NamedSheet", L"A/B"}}, {{L"Slash_AB.pdf", {{L"sheets", L"A/B"}}}}},
        {kDrawing,
         {named, {L"NamedSheet", L"sheet*"}},
         {},
         L"Document 'Bracket.vxtdrw' didn't contain any sheets named 'sheet*'."},
    });
}

// Follows the sheet test for parts and assemblies, with one difference: configuration names are
// matched without regard to case, so "bLU*" finds Blue.
TEST_F(ConvertMacro, ConfigurationsAreChosenAndSpreadOverFiles)
{
    // An imported file has a foreign extension, so the kind of the opened document decides the
    // output: this one is an assembly and becomes ovasm.
    moStore(L"Import.STEP", "Vextor assembly\n");
    const Variable all = {L"OutputConfs", kAll};
    const Variable named = {L"OutputConfs", kNamed};
    const Variable oneFile = {L"FileConfs", kOneFile};
    const Variable viewer = goFormatVariable(kFormatOvisto);
    const Record plain = {{L"configuration", L"Default"}}, blue = {{L"configuration", L"Blue"}};
    // With one file for several configurations, the name says "All" even if the pattern finds just
    // one, as with "b*". A FileConfs of 1 has none of the known bits, and the task then writes
    // nothing and logs nothing. The name with a double quote has to get through the text of the
    // generated script, where an unescaped quote would end the string.
    mvExpect({
        {kPart, {all}, {{L"Bracket_Blue.pdf", blue}, {L"Bracket_Default.pdf", plain}}},
        {kPart, {named, {L"NamedConf", L"bLU*"}}, {{L"Bracket_Blue.pdf", blue}}},
        {kPart,
         {{L"OutputConfs", kActive | kNamed}, {L"NamedConf", L"b*"}, {L"FileConfs", kOneFile | kFileEach}},
         {{L"Bracket_Default.pdf", plain}}},
        {kPart, {all, oneFile, viewer}, {{L"Bracket_All.ovprt", {{L"configuration", L"Default|Blue"}}}}},
        {kPart, {named, {L"NamedConf", L"b*"}, oneFile, viewer}, {{L"Bracket_All.ovprt", blue}}},
        {kAssembly, {oneFile, viewer}, {{L"Gearbox_All.ovasm", plain}}},
        {L"Import.STEP", {viewer, {L"OutputPath", LR"(<Path>\<Filename>_<Extension>)"}}, {{L"Import_STEP.ovasm", {}}}},
        {kPart,
         {goFormatVariable(kFormatStep), {L"StepVersion", 242}},
         {{L"Bracket_Default.stp", {{L"format", L"step 242"}}}}},
        {kPart, {{L"FileConfs", 1}}, {}},
        {kPart,
         {named, {L"NamedConf", L"12\" pipe"}},
         {},
         L"Document 'Bracket.vxtprt' didn't contain any configurations named '12\" pipe'."},
    });
}

// Each pair runs in one session, where the first leaves a choice of sheets or configurations that the second must not
// take: one file to a sheet or configuration holds the one shown, and a part's flat patterns use no sheet's options.
TEST_F(ConvertMacro, NoFileTakesTheChoiceOfSheetsOrConfigurationsOfAnEarlierOne)
{
    // A part with flat patterns is written to DWG by way of these and not of sheets, so it would
    // not reset the sheet options by itself.
    moStore(L"Twin.vxtprt", "Vextor part\nflat pattern = Left\nflat pattern = Right\n");
    const Variable html = goFormatVariable(kFormatOvistoHtml), dwg = goFormatVariable(kFormatDwg);
    const Variable viewer = goFormatVariable(kFormatOvisto), oneConf = {L"FileConfs", kOneFile};
    // The options are compared by value, so that a leftover choice shows even where the file's
    // name is right.
    const Record multiSheet = {{L"vxDxfMultiSheetOption", std::to_wstring(vxDxfMultiSheet)},
                               {L"vxDxfExportAllSheetsToPaperSpace", L"1"}};
    const Record oneSheetOnly = {{L"vxDxfMultiSheetOption", std::to_wstring(vxDxfActiveSheetOnly)},
                                 {L"vxDxfExportAllSheetsToPaperSpace", L"0"}};
    // In each pair the earlier case chooses several items or one that is not shown, and the later
    // one relies on the shown item alone. Blue before Default is the plainest: with the choice
    // left over, Bracket_Default.ovprt would hold Blue.
    const std::vector<std::pair<Case, Case>> pairs = {
        {{kPart,
          {{L"OutputConfs", kNamed}, {L"NamedConf", L"b*"}, oneConf, viewer},
          {{L"Bracket_All.ovprt", {{L"configuration", L"Blue"}}}}},
         {kPart, {viewer}, {{L"Bracket_Default.ovprt", {{L"configuration", L"Default"}}}}}},
        {{kPart,
          {{L"OutputConfs", kAll}, oneConf, html},
          {{L"Bracket_All.html", {{L"configuration", L"Default|Blue"}}}}},
         {kPart, {html}, {{L"Bracket_Default.html", {{L"configuration", L"Default"}}}}}},
        {{kDrawing,
          {{L"OutputSheets", kAll}, {L"FileSheets", kOneFile}, html},
          {{L"Bracket_All.html", {{L"sheets", L"Sheet1|Sheet2|Sheet3"}}}}},
         {kDrawing, {html}, {{L"Bracket_Sheet1.html", {{L"sheets", L"Sheet1"}}}}}},
        {{kDrawing,
          {{L"OutputSheets", kAll}, {L"FileSheets", kOneFile | kPaperSpace}, dwg},
          {{L"Bracket_All.dwg", multiSheet}}},
         {L"Twin.vxtprt", {dwg}, {{L"Twin_Default.dwg", oneSheetOnly}}}},
    };
    for (const auto& [earlier, later] : pairs)
    {
        // Names the pair by the output of its later case, so that case must have at least one.
        SCOPED_TRACE(later.moOutputs.begin()->first);
        // Handing over both at once keeps them in the same session; the later case alone would
        // prove nothing.
        mvExpect({earlier, later});
    }
}

TEST_F(ConvertMacro, FlatPatternsUseTheTasksSettingsAndPutBackTheUsers)
{
    // Three documents for the three ways of the flat pattern export: a part with two patterns, a
    // part with none, and an assembly.
    moStore(L"Twin.vxtprt", "Vextor part\nflat pattern = Left\nflat pattern = Right\n");
    moStore(L"Solid.vxtprt", "Vextor part\n");
    moStore(L"Frame.vxtasm", "Vextor assembly\nvirtual component = Shim\n");
    const Variable dxf = goFormatVariable(kFormatDxf);
    const Variable merge = {L"Dxf_Enable_Endpoint_Merging", true};
    // Every setting in this list differs from what the user has, so one that is not put back will
    // show up.
    const Variables everything = {dxf,
                                  merge,
                                  {L"Dxf_Version", 8},
                                  {L"Dxf_End_Point_Merging", L"0,25"},
                                  {L"Dxf_Splines_Export", 1},
                                  {L"EnableMapFile", 1},
                                  {L"MapFilePath", LR"(<VaultPath>\layers.map)"},
                                  {L"SheetMetalExportAs", 0},
                                  {L"SheetMetalOptions", 2175}};
    // Some values change on their way. The distance "0,25" with a decimal comma becomes 0.25, and
    // an empty one becomes 0. Dxf_Splines_Export works in reverse: 1 switches the setting off, and
    // a task without it has it on. With SheetMetalExportAs 0 both patterns share one file, while 1
    // writes a file for each with the pattern's name in front. A part without patterns and an
    // assembly are refused with different messages.
    mvExpect({
        {L"Twin.vxtprt",
         everything,
         {{L"Twin_Default.dxf",
           {{L"flat patterns", L"Left|Right"},
            {L"sheet metal options", L"2175"},
            {L"vxDxfEndPointMerge", L"1"},
            {L"vxDxfMergingDistance", L"0.25"},
            {L"vxDxfExportSplinesAsSplines", L"0"},
            {L"vxDxfMapping", L"1"},
            {L"vxDXFDontShowMap", L"0"},
            {L"vxDxfMappingFiles", moPath(L"layers.map")},
            {L"vxDxfMappingFileIndex", L"0"}}}}},
        {L"Twin.vxtprt",
         {dxf, merge, {L"Dxf_End_Point_Merging", L""}, {L"SheetMetalExportAs", 1}},
         {{L"Left - Twin_Default.dxf", {{L"vxDxfMergingDistance", L"0"}, {L"vxDxfExportSplinesAsSplines", L"1"}}},
          {L"Right - Twin_Default.dxf", {{L"flat patterns", L"Right"}, {L"vxDxfMapping", L"0"}}}}},
        {L"Solid.vxtprt", {dxf}, {}, L"The file 'Solid.vxtprt' can't be converted to the file extension '.dxf'."},
        {kAssembly, {dxf}, {}, L"Unsupported Vextor file extension "},
    });

    // What moChangedSettings holds is still changed after the run. Empty means that the user gets
    // back the settings as they were, here after an assembly with a virtual component.
    EXPECT_THAT(moRun(L"Frame.vxtasm", everything).moChangedSettings, IsEmpty());

    Variables failing = everything;
    // The pattern lacks its closing bracket, so the script breaks off with a runtime error after
    // it has begun.
    failing.insert(failing.end(), {{L"OutputConfs", kNamed}, {L"NamedConf", L"[unclosed"}});
    const Outcome failed = moRun(kPart, failing);
    EXPECT_EQ(failed.moLog, L"Error while converting file 'Bracket.vxtprt': \n"
                            L"An unexpected error occurred while executing the generated script. Script syntax error?\n"
                            L"Error number: 93\nError description: 'Invalid pattern string'\n\n");
    // The settings must be put back on the way out of an error too, not just at the regular end.
    EXPECT_THAT(failed.moChangedSettings, IsEmpty());
}

// The mapping that the user or another macro left on is Vextor's own, and a task without a map file must not use it.
TEST_F(ConvertMacro, ATaskWithoutAMapFileMapsNoLayersAndPutsBackTheUsersMapping)
{
    // Sets the mapping directly in the application, as a user would have left it before the task
    // runs.
    IVexdesk& application = moGetApplication();
    glCheck(application.SetUserPreferenceToggle(vxDxfMapping, VARIANT_TRUE));
    glCheck(application.SetUserPreferenceStringListValue(vxDxfMappingFiles, Bstr(LR"(C:\other.map)")));
    const Record users = {{L"vxDxfMapping", L"1"}, {L"vxDxfMappingFiles", LR"(C:\other.map)"}};

    // A task may lack a map file in two ways: the variables are missing altogether, or the mapping
    // is off and its path empty.
    for (const Variables& noMapFile : {Variables{}, Variables{{L"EnableMapFile", false}, {L"MapFilePath", L""}}})
    {
        for (const e_outputFormat format : {kFormatDxf, kFormatDwg})
        {
            Variables variables = noMapFile;
            variables.push_back(goFormatVariable(format));
            const Outcome outcome = moRunCleanly(kPart, variables);
            // The next line looks at the first output, so the test has to stop here if there is
            // none.
            ASSERT_EQ(outcome.moOutputs.size(), 1U);
            // The output records the settings in force while it was written, so mapping was off at
            // that time.
            EXPECT_THAT(outcome.moOutputs.begin()->second, goHolds({{L"vxDxfMapping", L"0"}}));
            // After the run the user's toggle is on again and the list of map files is the user's
            // own.
            EXPECT_THAT(outcome.moChangedSettings, goHolds(users));
        }
    }
}

TEST_F(ConvertMacro, A3DPdfIsPublishedUnderAnyNameOfItsFormat)
{
    // Format names are translated, and the macro must not tell the 3D PDF from others by an
    // English name.
    const ScopedTranslations french("VXTaskAddIn|TS|185|Document PDF en relief (*.pdf)\n");
    // Makes sure that the translation is in force, since the test would otherwise pass without
    // testing it.
    ASSERT_THAT(goGetOutputFormatName(kFormat3dPdf), StartsWith(L"Document"));

    const Variable pdf3d = goFormatVariable(kFormat3dPdf);
    const Variable second = {L"OutputPath2", LR"(<Path>\Copy)"};
    // The path is set before the views and the properties are read; the second output changes only the path.
    const std::wstring calls = L"FilePath|ViewPdfAfterSaving|ThemeName|SetMoreViews|GetTextAndCustomProperties";
    const Record partViews = {{L"standard views", L""}, {L"more views", L"Bend dimensions"}, {L"calls", calls}};
    // Reading the views and properties happens once; the second output adds one more FilePath to
    // the calls.
    Record copyViews = partViews;
    copyViews[L"calls"] = calls + L"|FilePath";
    // The theme set up by the fixture is for parts, so an assembly needs a path of its own and
    // fails without one. Its view flags add up to 1060 and must come out as exactly three standard
    // views. With PartThemeAndViewsChecks at 0 there is nothing to publish, which is logged as an
    // error and writes no file. A drawing cannot be published at all.
    mvExpect({
        {kPart, {pdf3d, second}, {{L"Bracket_Default.pdf", partViews}, {L"Copy.pdf", copyViews}}},
        {kAssembly,
         {pdf3d,
          {L"Asm3DPDFThemePath", moPath(L"theme.xml")},
          {L"AsmThemeAndViewsChecks", 3},
          {L"AsmPrimaryViews", 4 | 32 | 1024}},
         {{L"Gearbox_Default.pdf",
           {{L"standard views", L"front|bottom|trimetric"},
            {L"more views", L""},
            {L"calls", L"FilePath|ViewPdfAfterSaving|ThemeName|SetStandardViews|GetTextAndCustomProperties"}}}}},
        {kAssembly, {pdf3d, second}, {}, L"Couldn\u2019t access Theme file"},
        {kPart,
         {pdf3d, {L"PartThemeAndViewsChecks", 0}},
         {},
         L"The source file 'Bracket.vxtprt' does not contain any view(s) to publish."},
        {kPart, {pdf3d, {L"OutputPath", LR"(Q:\nowhere\x)"}}, {}, L"3D PDF - Invalid path."},
        {kDrawing, {pdf3d}, {}, L"The file extension 'vxtdrw' is not supported."},
    });

    // Holds for the rest of the test, so the cases for the current version have to come before it.
    // The 3D PDF and the DXF of a part each refuse this version with their own message.
    moCadVersion = L"vx2016";
    mvExpect({
        {kPart, {pdf3d}, {}, L"Unsupported Vextor version found on the task host "},
        {kPart,
         {goFormatVariable(kFormatDxf)},
         {},
         L"Unsupported version ( Vextor 2017 or earlier) is found on the task host"},
    });
}

TEST_F(ConvertMacro, CardValuesNameOutputsButCannotLeadOutOfTheirFolder)
{
    // The card values contain characters that a file name cannot have, plus a slash and two dots.
    // The value for the whole file differs from the one for the configuration Default, so the
    // outputs also show which of them was used.
    moStore(LR"(Parts\Pipe.vxtprt)", "Vextor part\ncard Title = 12\" <pipe>: 5% off?\n"
                                     "[configuration Default]\ncard Title = Steel/Round\ncard Up = .?./..\n"
                                     "[configuration ../]\n");
    // Adds the output path and the names of the card variables to those a case needs. %Other% is
    // not among the names and therefore stays in the file name as plain text.
    const auto pipe = [](const wchar_t* pattern, Variables more = {}) {
        more.insert(more.end(), {{L"OutputPath", pattern}, {L"UsedVariables", L"Title,Up,Blank"}});
        return more;
    };
    const auto skipped = [](const std::wstring& output) {
        return L"The output '" + output + L"' was skipped, because a name or a card value puts '..' into its path.";
    };
    // The variable exists but has no value on any card. Its place in the path is empty, and the
    // doubled backslash that results is reduced to one.
    moVault.mlDefineVariable(L"Blank");
    // Without its extension this file is called "..", so <Filename> alone would lead a folder up.
    moStore(LR"(Parts\...vxtprt)", "Vextor part\n");
    moStore(LR"(Parts\Revised.vxtprt)", "Vextor part\n").moVersion().moRevision = L"..";
    const std::wstring source = LR"(Parts\Pipe.vxtprt)";
    // Two dots written in the pattern itself are the task's own wish and are allowed: Parts\..\Out
    // ends up in Out. Those from a name or a card are not. The value ".?./.." turns into "../.."
    // only when the question mark is dropped, so the check has to come after such characters are
    // removed. A skipped output does not stop the others: Second.pdf is still written, and so is
    // the one for Default next to the configuration "../".
    mvExpect({
        {source,
         pipe(LR"(<Path>\%Title% %Other%)", {{L"FileConfs", kOneFile}}),
         {{LR"(Parts\12 pipe 5% off %Other%.pdf)", {}}}},
        {source,
         pipe(LR"(<Path>\..\Out\%Blank%\%Title%)", {{L"OutputPath2", LR"(<VaultPath>\Copies\<Filename>_<Version>)"}}),
         {{LR"(Copies\Pipe_1.pdf)", {}}, {LR"(Out\Steel\Round.pdf)", {}}}},
        {source,
         pipe(LR"(<Path>\..\%Up%\x)", {{L"OutputPath2", LR"(<Path>\Second)"}}),
         {{LR"(Parts\Second.pdf)", {}}},
         skipped(LR"(Parts\..\../..\x.pdf)")},
        {source,
         pipe(LR"(<Path>\<Configuration>\x)", {{L"OutputConfs", kAll}}),
         {{LR"(Parts\Default\x.pdf)", {}}},
         skipped(LR"(Parts\..\x.pdf)")},
        {LR"(Parts\...vxtprt)", pipe(LR"(<Path>\<Filename>\x)"), {}, skipped(LR"(Parts\..\x.pdf)")},
        {LR"(Parts\Revised.vxtprt)", pipe(LR"(<Path>\<Revision>\x)"), {}, skipped(LR"(Parts\..\x.pdf)")},
    });
}

TEST_F(ConvertMacro, AnOutputWhosePathNamesNoDriveOrShareIsSkipped)
{
    // The message quotes the finished path with its extension, not the pattern.
    const auto skipped = [](const std::wstring& output) {
        return L"The output '" + output + L"' of the file 'Bracket.vxtprt' was skipped, because its path names no " +
               L"drive or network share.";
    };
    const auto to = [](const wchar_t* pattern) { return Variables{{L"OutputPath", pattern}}; };
    // "C:Bracket.pdf" names a drive but no folder, so it would depend on the current folder there.
    // A server without a share is not enough either. With a server and a share the output is
    // attempted, and the failure then comes from saving. Forward slashes count as separators.
    mvExpect({
        {kPart, to(L""), {}, skipped(L".pdf")},
        {kPart, to(LR"(Out\<Filename>)"), {}, skipped(LR"(Out\Bracket.pdf)")},
        {kPart, to(LR"(\<Filename>)"), {}, skipped(LR"(\\Bracket.pdf)")},
        {kPart, to(L"C:<Filename>"), {}, skipped(L"C:Bracket.pdf")},
        {kPart, to(LR"(\\server)"), {}, skipped(LR"(\\server.pdf)")},
        // A share is written to, and this one is on no server.
        {kPart,
         to(LR"(\\nowhere\share\<Filename>)"),
         {},
         L"Method call ModelDocExtension::SaveAs for document 'Bracket.vxtprt' failed. Error code 16 returned."},
        {kPart, to(L"<VaultPath>/Forward/<Filename>"), {{LR"(Forward\Bracket.pdf)", {}}}},
    });
}

// Each of these characters becomes a call in the macro, and a few of them fill one of a statement's 25 lines.
TEST_F(ConvertMacro, BothOutputsMayHaveLongNamesInAnotherScript)
{
    // A character outside the usual code pages, so that the script cannot carry it as plain text.
    const std::wstring folder(60, L'\u56F3');
    // Each path has 120 such characters in two names of 60. The second differs from the first only
    // at its very end, so a path cut short would make both outputs the same file.
    const std::wstring first = folder + L'\\' + folder, second = first + L'2';
    mvExpect({{kPart,
               {{L"OutputPath", LR"(<Path>\)" + first}, {L"OutputPath2", LR"(<Path>\)" + second}},
               {{first + L".pdf", {}}, {second + L".pdf", {}}}}});
}

TEST_F(ConvertMacro, AVirtualComponentIsConvertedButReplacesNothing)
{
    // The ordinary component is a file of its own and gets no output here. The virtual one exists
    // only inside the assembly, so it is converted along with it.
    moStore(L"Frame.vxtasm", "Vextor assembly\ncomponent = Bracket.vxtprt\nvirtual component = Shim\n");
    mvExpect({{L"Frame.vxtasm", {}, {{L"Frame_Default.pdf", {}}, {L"Shim_Default.pdf", {}}}}});

    // The path is the same for both documents. The assembly comes first and keeps the file; the
    // component would overwrite it and is skipped instead, with a line in the log.
    const Outcome outcome = moRun(L"Frame.vxtasm", {{L"OutputPath", LR"(<Path>\Fixed)"}});
    EXPECT_THAT(outcome.moOutputs, ElementsAre(Pair(L"Fixed.pdf", goHolds({{L"source", moPath(L"Frame.vxtasm")}}))));
    EXPECT_THAT(outcome.moLog, HasSubstr(L"was skipped, because its output 'Fixed.pdf' has already been written."));
    EXPECT_FALSE(outcome.mbLeftOpen);
}

TEST_F(ConvertMacro, FailuresAreLogged)
{
    // The log shows a question mark for the character, while the file itself is found by its true
    // name.
    moStore(L"Damaged \u56F3.PRT");
    moStore(L"Damaged.igs");
    moStore(L"Future.vxtprt", "Vextor part\nrevision = 99\n");
    moStore(L"Ole.vxtprt", "Vextor part\nole objects = 1\n");
    moStore(L"Ole.vxtdrw", "Vextor drawing\nole objects = 1\n");
    // The beginning and the end of messages that several cases share; the names between them
    // differ by how far the conversion had come.
    const std::wstring saveAs = L"Method call ModelDocExtension::SaveAs for document ";
    const std::wstring ole =
        L" failed. Error code 4096 returned.\nThis document contains OLE objects. Such objects can't "
        L"be converted outside of Vextor. Please open the document and perform the conversion from "
        L"Vextor.";
    // The advice about OLE objects follows error 4096 for a drawing and for a part saved into one
    // file, but not for a part with a file for each configuration. The doubled backslash inside
    // the network path is reduced to one, while the two at its start stay. An empty ErrorLogPath
    // and one in another folder must both still yield the log.
    mvExpect({
        {L"Damaged \u56F3.PRT",
         {},
         {},
         L"Method call ModelDoc2::OpenDoc7 for document 'Damaged ?.PRT' failed. Error code 12 returned."},
        {L"Future.vxtprt", {{L"ErrorLogPath", L""}}, {}, L"Document 'Future.vxtprt' is future version."},
        {L"Ole.vxtprt", {}, {}, saveAs + L"'Ole.vxtprt' failed. Error code 4096 returned."},
        {L"Ole.vxtprt", {{L"FileConfs", kOneFile}}, {}, saveAs + L"'Ole.vxtprt' and configuration 'All'" + ole},
        {L"Ole.vxtdrw", {}, {}, saveAs + L"'Ole_Sheet1.pdf' and sheet 'Sheet1'" + ole},
        {kDrawing,
         {goFormatVariable(kFormatStl), {L"ErrorLogPath", moFolder.moPath(LR"(Elsewhere\Logs)")}},
         {},
         L"The file 'Bracket.vxtdrw' and sheet 'Sheet1' can't be converted to the file extension '.stl'."},
        {kDrawing,
         {goFormatVariable(kFormatStl), {L"FileSheets", kOneFile}, {L"OutputPath", LR"(\\server\share\\out\x)"}},
         {},
         saveAs + LR"('\\server\share\out\x.stl' failed. Error code 256 returned.)"},
        {kPart,
         {goFormatVariable(kFormatStep), {L"StepVersion", 242}, {L"OutputPath", LR"(Q:\nowhere\x)"}},
         {},
         L"The file 'Bracket.vxtprt' can't be converted to the file extension '.step'."},
        {L"Damaged.igs",
         {},
         {},
         L"Method call ModelDoc2::OpenDoc7 for document 'Damaged.igs' failed. Error code 12 returned."},
    });
    // The macro runs without a user to ask, so a task set to prompt for the format ends in a
    // runtime error, which has to be logged like the others.
    EXPECT_THAT(moRun(kPart, {goFormatVariable(kFormatPromptUser)}).moLog, HasSubstr(L"Error number: 5\n"));
    mvExpectLogInNetworkFolder();
}
