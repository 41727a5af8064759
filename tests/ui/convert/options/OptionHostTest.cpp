/*
 * Saves and edits the advanced options of the output formats and compares what ends up in the
 * task's variables. The tests reach CAdvancedConvOpDlg in two ways: mvSaveWithoutUI stores options
 * with no window, and mlEdit opens the dialog, runs a callback on it and then presses a button.
 * Results are read back as name=value texts whose spelling shows the stored type, so a wrong type
 * fails just like a wrong value. Failures are planted in moVault.moCalls and the messages they
 * cause are announced to moPopUps, both before the step that meets them.
 */
#include "core/task/HostErrorText.h"
#include "tests/ui/convert/options/OptionsFixture.h"

using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

namespace
{
using OptionHost = OptionsFixture;

// Spelled as moStored writes values: bare digits for VT_I4, true or false for VT_BOOL, two
// decimals for VT_R8 and quotes for VT_BSTR. The list is split at blanks, so a value must not
// contain one, and each literal but the last needs its trailing blank, since adjacent literals are
// joined without a gap.
constexpr wchar_t kDefaults[] =
    L"AcisGeometry=0 AcisOutputAsUnit=0 AcisVersion=24 "
    L"PdfInColor=true PdfEmbedFonts=true PdfHighQuality=false PdfPrintHeaderFooter=false PdfUsePrinterLineWeights=true "
    L"TifImageType=1 TifCompressionScheme=0 "
    L"OvdrwOkayToMeasure=false OvdrwAllowExportOfSTL=false OvdrwSaveShadedData=true OvdrwSaveBOM=true "
    L"OvdrwSaveMotionStudies=true OvdrwSaveMotionStudiesToAllConfs=false OvdrwRecalcMotionStudies=true "
    L"OvdrwSaveFileProperties=true OvdrwSaveFilePropforeachComponent=true OvdrwIncludeLayersNotToPrint=false "
    L"IgesExportSolidSurface=true IgesRepresentation=0 IgesExportWireframe=false IgesCurveRepresentation=0 "
    L"IgesSystem=0 IgesExportFreeCurves=true IgesExportSketchEntities=false IgesHighCurveAccuracy=true "
    L"IgesComponentsIntoOneFile=true IgesFlattenAssemblyHierarchy=true "
    L"ParasolidVersion=33 ParasolidFlattenHierarchy=false StepGeometry=0 StepVersion=203 "
    L"StlOutputAs=true StlOutputAsUnit=0 StlQuality=1 StlDontTranslatePositive=false StlComponentsIntoOneFile=false "
    L"StlCheckForInterferences=false StlCustomDeviation=100.00 StlCustomAngle=5.00 "
    L"VrmlOutputAsUnit=0 VrmlSaveAssemblyAsOneFile=false "
    L"SheetMetalGeometry=1 SheetMetalHiddenEdges=1 SheetMetalBendLines=1 SheetMetalSketches=1 "
    L"SheetMetalLibraryFeatures=1 SheetMetalFormingTools=1 SheetMetalBoundingBox=1 SheetMetalMergeCoplanar=0 "
    L"SheetMetalExportAs=0 SheetMetalOptions=2175 EnableMapFile=0 MapFilePath='' Dxf_Version=3 Dxf_Font=0 "
    L"Dxf_Line_Style=0 Dxf_Enable_Endpoint_Merging=false Dxf_High_Quality=false Dxf_End_Point_Merging='' "
    L"Dxf_Splines_Export=0";

// For mlEdit when a dialog is to be opened and closed by its button without a change in between.
void gvDoNothing(const Control& /*dialog*/) {}

TEST_F(OptionHost, ANewTaskGetsEveryOptionWithItsDefaultAndType)
{
    for (const e_outputFormat format : kFormatsWithOptions)
        mvSaveWithoutUI(format);
    // The match is exact in both directions: a variable that is missing and one that is not in the
    // list both fail.
    EXPECT_THAT(moAllStored(), UnorderedElementsAreArray(goSplit(kDefaults, L" ")));
    EXPECT_FALSE(gbHasOptionDialog(kFormatJpeg));
}

TEST_F(OptionHost, StoredValuesSurviveEveryDialogUntilResetAll)
{
    for (const e_outputFormat format : kFormatsWithOptions)
        mvSaveWithoutUI(format);
    // Moves the values away from their defaults but keeps their types, writing through the
    // reference into the task's own map. AcisVersion goes from 24 to 0, StepGeometry from 0 to 1,
    // StlCustomAngle from 5.00 to 7.00 and MapFilePath from '' to '7'. The last branch reads lVal,
    // so texts, doubles and booleans have to be handled before it.
    for (auto& [name, value] : moTask.moVariables)
    {
        if (value.vt == VT_BSTR)
            value = goTextVariant(L"7");
        else if (value.vt == VT_R8)
            value = 7.0;
        else if (value.vt == VT_BOOL)
            value = !gbToBool(value);
        else
            value = value.lVal == 0 ? 1L : 0L;
    }
    // The loop has just turned the SheetMetal entries that were 1 into 0. The DXF dialog accepts
    // OK with at least one entity chosen, so the bend lines are switched on again.
    moTask.mvSet(L"SheetMetalBendLines", 1);
    // Differs from the default 2175, so a dialog that fell back to the default would show in the
    // comparison.
    moTask.mvSet(L"SheetMetalOptions", 4);
    const auto changed = moAllStored();

    // Neither way may touch values that are already there: the save without a window has to leave
    // them alone, and OK has to write back exactly what the dialog read on opening.
    for (const e_outputFormat format : kFormatsWithOptions)
    {
        mvSaveWithoutUI(format);
        EXPECT_EQ(mlEdit(format, gvDoNothing), IDOK);
    }
    EXPECT_EQ(moAllStored(), changed);

    const Use resetAll = [](const Control& dialog) { gvClick(dialog, IDC_OPTION_RESET); };
    // The reset changes the controls only. Cancel after it must leave the task untouched, which
    // shows that the button itself writes nothing.
    EXPECT_EQ(mlEdit(kFormatPdf, resetAll, IDCANCEL), IDCANCEL);
    EXPECT_EQ(moAllStored(), changed);

    for (const e_outputFormat format : kFormatsWithOptions)
        mlEdit(format, resetAll);
    std::wstring reset = kDefaults;
    // For VRML the reset does not lead back to the defaults of a new task: the unit becomes 2,
    // which is neither the default 0 nor the 1 set by the loop above.
    glReplaceAll(reset, L"VrmlOutputAsUnit=0 VrmlSaveAssemblyAsOneFile=false",
                 L"VrmlOutputAsUnit=2 VrmlSaveAssemblyAsOneFile=true");
    // The reset leaves the two custom STL numbers alone, so they keep the 7.00 from the loop.
    glReplaceAll(reset, L"Deviation=100.00 StlCustomAngle=5.00", L"Deviation=7.00 StlCustomAngle=7.00");
    EXPECT_THAT(moAllStored(), UnorderedElementsAreArray(goSplit(reset, L" ")));
}

TEST_F(OptionHost, ValuesOfOtherTypesAreConverted)
{
    // Each value has the wrong type but can be converted: the text 2 becomes the number 2, the
    // nonzero 5 becomes true and the number 12 becomes the text '12'.
    moTask.mvSet(L"Dxf_Version", L"2");
    moTask.mvSet(L"Dxf_High_Quality", 5);
    moTask.mvSet(L"Dxf_End_Point_Merging", 12);
    mvSaveWithoutUI(kFormatDwg);
    // A superset is enough here, because the save also adds the other options of the format with
    // their defaults.
    EXPECT_THAT(moAllStored(),
                testing::IsSupersetOf({L"Dxf_Version=2", L"Dxf_High_Quality=true", L"Dxf_End_Point_Merging='12'"}));
}

TEST_F(OptionHost, WithoutAWindowAFailureIsShownAndAFailedReadWritesNothing)
{
    moTask.mvSet(L"AcisVersion", 9);
    // The failure is tied to one variable name. A single unreadable option stops the whole save,
    // so AcisGeometry and AcisOutputAsUnit do not appear either.
    moVault.moCalls.mvFail("IZvrTaskConfig::mlGetVariable", E_ACCESSDENIED, L"AcisVersion");
    moPopUps.mvExpectMessage(goGetHostErrorText(E_ACCESSDENIED));
    mvSaveWithoutUI(kFormatAcis);
    EXPECT_THAT(moAllStored(), testing::ElementsAre(L"AcisVersion=9"));

    // The options are written in the order of their names.
    moVault.moCalls.mvFail("IZvrTaskConfig::mlSetVariable", E_FAIL, L"PdfInColor");
    moPopUps.mvExpectMessage(goGetHostErrorText(E_FAIL));
    mvSaveWithoutUI(kFormatPdf);
    // The two names that sort before PdfInColor are written and stay. PdfPrintHeaderFooter and
    // PdfUsePrinterLineWeights come after it and are missing, so the save stops at the first
    // failed write without undoing the earlier ones.
    EXPECT_THAT(moAllStored(), testing::ElementsAre(L"AcisVersion=9", L"PdfEmbedFonts=true", L"PdfHighQuality=false"));
}

TEST_F(OptionHost, AnOptionThatCannotBeReadIsReportedAndReplacedOnlyByOK)
{
    // A text that cannot become a number, as opposed to the convertible ones in the test above.
    moTask.mvSet(L"AcisOutputAsUnit", L"inch");
    moTask.mvSet(L"AcisVersion", 9);
    const auto stored = moAllStored();

    moPopUps.mvExpectMessage(goGetHostErrorText(DISP_E_TYPEMISMATCH));
    mlEdit(kFormatAcis, gvDoNothing, IDCANCEL);
    EXPECT_EQ(moAllStored(), stored);

    moPopUps.mvExpectMessage(goGetHostErrorText(DISP_E_TYPEMISMATCH));
    // The value after the unreadable one is still read and shown: the stored 9 appears as 8.0 and
    // survives OK, while the text gives way to the default 0.
    mlEdit(kFormatAcis, [](const Control& dialog) { EXPECT_EQ(goSelectedText(dialog, IDC_ACIS_VERSION), L"8.0"); });
    EXPECT_THAT(moAllStored(), testing::ElementsAre(L"AcisGeometry=0", L"AcisOutputAsUnit=0", L"AcisVersion=9"));

    // A read that fails after it is told as well.
    moTask.mvSet(L"AcisOutputAsUnit", L"inch");
    // Two options now fail in one opening, for different reasons, and both reasons have to be
    // told.
    moVault.moCalls.mvFail("IZvrTaskConfig::mlGetVariable", E_ACCESSDENIED, L"AcisVersion");
    moPopUps.mvExpectMessage(goGetHostErrorText(DISP_E_TYPEMISMATCH));
    moPopUps.mvExpectMessage(goGetHostErrorText(E_ACCESSDENIED));
    mlEdit(kFormatAcis, gvDoNothing, IDCANCEL);
}

// The first option that each dialog reads, which once took the others' defaults with it.
TEST_F(OptionHost, OneBadValueOrFailedReadLeavesTheOtherOptionsAsTheyWere)
{
    const std::pair<e_outputFormat, const wchar_t*> cases[] = {
        {kFormatAcis, L"AcisGeometry"},
        {kFormatPdf, L"PdfEmbedFonts"},
        {kFormatTif, L"TifCompressionScheme"},
        {kFormatDxf, L"Dxf_Enable_Endpoint_Merging"},
        {kFormatOvisto, L"OvdrwAllowExportOfSTL"},
        {kFormatIges, L"IgesComponentsIntoOneFile"},
        {kFormatParasolid, L"ParasolidFlattenHierarchy"},
        {kFormatStep, L"StepGeometry"},
        {kFormatStl, L"StlCheckForInterferences"},
        {kFormatVrml, L"VrmlOutputAsUnit"},
    };
    // Takes the set by value, so the caller's copy stays whole. The equals sign keeps longer names
    // apart: StlOutputAs= does not match StlOutputAsUnit=0.
    const auto without = [](std::set<std::wstring> all, const std::wstring& name) {
        std::erase_if(all, [&](const std::wstring& entry) { return entry.starts_with(name + L"="); });
        return all;
    };
    for (const auto& [format, first] : cases)
    {
        SCOPED_TRACE(first);
        moTask.moVariables.clear();
        mvSaveWithoutUI(format);
        // Has to be noted before the loop below changes the value, because this is what OK is
        // expected to put in place of the bad text.
        const std::wstring byDefault = moStored(first);
        for (auto& [name, value] : moTask.moVariables)
        {
            if (value.vt == VT_BOOL)
                value = !gbToBool(value);
            else if (value.vt == VT_I4)
                value = value.lVal == 0 ? 1L : 0L;
        }
        // The dialog's OK asks for one entity of the flat pattern.
        if (format == kFormatDxf)
            moTask.mvSet(L"SheetMetalBendLines", 1);
        // Saving once more before the snapshot puts anything the save itself would settle into it,
        // so later differences come from the dialog alone.
        mvSaveWithoutUI(format);
        const auto storedVariables = moTask.moVariables;
        const auto stored = moAllStored();

        // This text converts neither to a number nor to a boolean, so it suits the first option of
        // each format.
        moTask.mvSet(first, L"perhaps");
        moPopUps.mvExpectMessage(goGetHostErrorText(DISP_E_TYPEMISMATCH));
        EXPECT_EQ(mlEdit(format, gvDoNothing), IDOK);
        EXPECT_EQ(without(moAllStored(), first), without(stored, first));
        EXPECT_EQ(moStored(first), byDefault);

        // The OK above replaced the first option with its default, so the whole map is put back
        // before the second half.
        moTask.moVariables = storedVariables;
        // A failed read is treated more strictly than a bad value. The stored value may be fine
        // but is unknown, so OK is refused with the same reason instead of writing a default over
        // it, and the dialog can only be left by Cancel.
        moVault.moCalls.mvFail("IZvrTaskConfig::mlGetVariable", DISP_E_EXCEPTION, first);
        moPopUps.mvExpectMessage(goGetHostErrorText(DISP_E_EXCEPTION));
        const Use refusesOk = [&](const Control& dialog) {
            gvExpectRefusal(moPopUps, dialog, goGetHostErrorText(DISP_E_EXCEPTION));
        };
        EXPECT_EQ(mlEdit(format, refusesOk, IDCANCEL), IDCANCEL);
        EXPECT_EQ(moAllStored(), stored);
        // Drops the planted failure so that the next format starts without it.
        moVault.moCalls.mvReset();
    }
}

TEST_F(OptionHost, AFailedWriteKeepsTheDialogOpenForAnotherTry)
{
    // The second write fails once. The first OK inside the callback is therefore refused, and the
    // OK that mlEdit presses afterwards goes through and stores the clicked colour choice.
    moVault.moCalls.mvFailNth("IZvrTaskConfig::mlSetVariable", 2, E_ACCESSDENIED);
    const int result = mlEdit(kFormatPdf, [&](const Control& dialog) {
        gvClick(dialog, IDC_PDF_COLOR);
        gvExpectRefusal(moPopUps, dialog, goGetHostErrorText(E_ACCESSDENIED));
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(moStored(L"PdfInColor"), L"false");
}

TEST_F(OptionHost, TitleAndHelpFollowTheFormat)
{
    const struct
    {
        e_outputFormat mlFormat;
        // The short name is the part of the text before the bracketed patterns. A text without
        // patterns gives an empty one, so the title ends in (). JPEG has no option dialog of its
        // own and gets the general help topic.
        std::wstring moText, moShortName, moTopic;
    } cases[] = {{kFormatStep, L"STEP (*.step;*.stp)", L"STEP", L"ConvOpStepDlg"},
                 {kFormatJpeg, L"No patterns", L"", L"AdvancedConvOpDlg"}};
    for (const auto& test : cases)
    {
        // Built by hand instead of through mlEdit, which would pass the format's regular name as
        // the text.
        CAdvancedConvOpDlg host(moTaskConfig, test.mlFormat, test.moText, moVaultObject);
        mlRun(host, [&](const Control& dialog) {
            EXPECT_EQ(dialog.moGetText(), L"Advanced Scripting Options (" + test.moShortName + L")");
            moPopUps.mvExpectMessage(L"Help topic " + test.moTopic + L" of VXTaskAddIn");
            gvClick(dialog, IDC_OPTION_HELP);
            gvClick(dialog, IDCANCEL);
        });
    }
    EXPECT_THAT(moAllStored(), IsEmpty());
}

TEST_F(OptionHost, PicturesOfTheDialogs)
{
    const std::pair<e_outputFormat, std::wstring> dialogs[] = {
        {kFormatAcis, L"acis"}, {kFormatPdf, L"pdf"},   {kFormatTif, L"tif"}, {kFormatOvisto, L"ovisto"},
        {kFormatIges, L"iges"}, {kFormatStep, L"step"}, {kFormatStl, L"stl"}, {kFormatParasolid, L"parasolid"},
        {kFormatVrml, L"vrml"}, {kFormatDxf, L"dxf"}};
    for (const auto& entry : dialogs)
    {
        mlEdit(entry.first, [&](const Control& dialog) {
            EXPECT_EQ(goLayoutFaults(dialog), "") << entry.second;
            // The least width of 480 is meant at 96 dpi and grows with the system's setting, for
            // example to 720 at 144 dpi.
            EXPECT_GE(glWidth(dialog.moGetRect()), MulDiv(480, GetDpiForSystem(), USER_DEFAULT_SCREEN_DPI));
            // The focus has to start inside the embedded option dialog and not on a button of the
            // host around it.
            EXPECT_TRUE(IsChild(goEmbedded(dialog).mhHandle(), GetFocus())) << entry.second;
            gvTakePicture(dialog, L"options-" + entry.second);
        });
    }
}
} // namespace
