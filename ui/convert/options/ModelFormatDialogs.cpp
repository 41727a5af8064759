/*
 * Describes the option dialogs of the model formats as tables for CConvOpDlg, which does the
 * loading, showing and saving. Most classes here only pass on their table. The ACIS and STEP
 * dialogs also share CConvOpGeometryDlg, which turns one stored number into two radio buttons and
 * a check box and back, since no single control of a table can show it.
 */
#include "ui/convert/options/ModelFormatDialogs.h"

#include "res/OptionDialogs.h"

namespace
{
// The values of the geometry option. The first two are also the positions of the radio buttons in
// mvExchangeData, so they have to stay 0 and 1.
constexpr int kSolids = 0;
constexpr int kCurves = 1;
constexpr int kCurvesAndSketches = 2;

constexpr GeometryChoice kAcisGeometry{L"AcisGeometry", IDC_ACIS_SOLID, IDC_ACIS_CURVES, IDC_ACIS_SKETCHES};
// The stored value is an index, not the version. The two agree from 10 to 22 only: 23 stands for
// 27.0, and 9 for 8.0. The texts have no number and so are not translated.
constexpr ListItem kAcisVersions[] = {{24, L"33.0"}, {23, L"27.0"}, {22, L"22.0"}, {21, L"21.0"}, {20, L"20.0"},
                                      {19, L"19.0"}, {18, L"18.0"}, {17, L"17.0"}, {16, L"16.0"}, {15, L"15.0"},
                                      {14, L"14.0"}, {13, L"13.0"}, {12, L"12.0"}, {11, L"11.0"}, {10, L"10.0"},
                                      {9, L"8.0"},   {8, L"7.0"},   {7, L"6.0"},   {6, L"5.0"},   {5, L"4.0"},
                                      {4, L"3.0"},   {3, L"2.1"},   {2, L"2.0"},   {1, L"1.7"},   {0, L"1.6"}};

// The geometry option names no control, as CConvOpGeometryDlg exchanges it. The rule lets the
// sketches box be used only while the curves button is checked.
const OptionTable kAcisTable{
    IDD_ACIS_OPTIONS,
    L"ConvOpACISDlg",
    {
        {kAcisGeometry.moOption, VT_I4, kSolids},
        {L"AcisOutputAsUnit", VT_I4, 0, DropList{IDC_ACIS_UNIT, kUnitItems}},
        {L"AcisVersion", VT_I4, 24, DropList{IDC_ACIS_VERSION, kAcisVersions}},
    },
    {{{IDC_ACIS_SKETCHES}, {IDC_ACIS_CURVES}}},
};

constexpr GeometryChoice kStepGeometry{L"StepGeometry", IDC_STEP_SOLID, IDC_STEP_CURVES, IDC_STEP_SKETCHES};
// Here the stored value is the number in the protocol's name, not an index.
constexpr ListItem kStepVersions[] = {{203, L"AP203"}, {214, L"AP214"}, {242, L"AP242"}};

const OptionTable kStepTable{
    IDD_STEP_OPTIONS,
    L"ConvOpSTEPDlg",
    {
        {kStepGeometry.moOption, VT_I4, kSolids},
        {L"StepVersion", VT_I4, 203, DropList{IDC_STEP_VERSION, kStepVersions}},
    },
    {{{IDC_STEP_SKETCHES}, {IDC_STEP_CURVES}}},
};

// The values have gaps, so a row's position cannot stand in for its value: the second row stores
// 3.
constexpr ListItem kIgesSolids[] = {{0, L"Trimmed Surface (type 144)", 33},
                                    {3, L"Manifold Solid (type 186)", 34},
                                    {4, L"Bounded Surface (type 143)", 196}};
constexpr ListItem kIgesCurves[] = {{0, L"B-Splines (Entity type 126)", 35},
                                    {1, L"Parametric Splines (Entity type 112)", 36}};
// The rows are in display order, and the values are not: the third row stores 10. Rows can be
// moved freely as long as each keeps its value.
constexpr ListItem kIgesSystems[] = {{0, L"STANDARD", 37}, {1, L"NURBS", 38},    {10, L"ALIAS", 47},
                                     {8, L"ALPHACAM", 45}, {2, L"ANSYS", 39},    {3, L"QUENTAR", 40},
                                     {4, L"MASCAM", 41},   {9, L"MULTICAM", 46}, {5, L"SURFCAM", 42},
                                     {6, L"SMARTCAM", 43}, {7, L"TEKSOFT", 44}};

// Each of the two representation lists can be used only while its own box is checked. With the
// defaults the solid list is enabled and the wireframe list is not.
const OptionTable kIgesTable{
    IDD_IGES_OPTIONS,
    L"ConvOpIGESDlg",
    {
        {L"IgesExportSolidSurface", VT_BOOL, 1, CheckBox{IDC_IGES_SOLID}},
        {L"IgesRepresentation", VT_I4, 0, DropList{IDC_IGES_SOLID_KIND, kIgesSolids}},
        {L"IgesExportWireframe", VT_BOOL, 0, CheckBox{IDC_IGES_WIREFRAME}},
        {L"IgesCurveRepresentation", VT_I4, 0, DropList{IDC_IGES_WIREFRAME_KIND, kIgesCurves}},
        {L"IgesSystem", VT_I4, 0, DropList{IDC_IGES_SYSTEM, kIgesSystems}},
        {L"IgesExportFreeCurves", VT_BOOL, 1, CheckBox{IDC_IGES_CURVES}},
        {L"IgesExportSketchEntities", VT_BOOL, 0, CheckBox{IDC_IGES_SKETCHES}},
        {L"IgesHighCurveAccuracy", VT_BOOL, 1, CheckBox{IDC_IGES_ACCURACY}},
        {L"IgesComponentsIntoOneFile", VT_BOOL, 1, CheckBox{IDC_IGES_ONE_FILE}},
        {L"IgesFlattenAssemblyHierarchy", VT_BOOL, 1, CheckBox{IDC_IGES_FLATTEN}},
    },
    {
        {{IDC_IGES_SOLID_KIND}, {IDC_IGES_SOLID}},
        {{IDC_IGES_WIREFRAME_KIND}, {IDC_IGES_WIREFRAME}},
    },
};

// An index that starts at 1 and does not follow the version numbers: 33 stands for 35.1, 14 for
// 16.1 and 13 for 16.0.
constexpr ListItem kParasolidVersions[] = {
    {33, L"35.1"}, {32, L"34.1"}, {31, L"33.0"}, {30, L"32.0"}, {29, L"31.0"}, {28, L"30.0"}, {27, L"29.0"},
    {26, L"28.0"}, {25, L"27.0"}, {24, L"26.0"}, {23, L"25.0"}, {22, L"24.0"}, {21, L"23.0"}, {20, L"22.0"},
    {19, L"21.0"}, {18, L"20.0"}, {17, L"19.1"}, {16, L"18.1"}, {15, L"17.1"}, {14, L"16.1"}, {13, L"16.0"},
    {12, L"15.1"}, {11, L"15.0"}, {10, L"14.0"}, {9, L"13.0"},  {8, L"12.1"},  {7, L"12.0"},  {6, L"11.1"},
    {5, L"11.0"},  {4, L"10.0"},  {3, L"9.1"},   {2, L"9.0"},   {1, L"8.0"}};

const OptionTable kParasolidTable{
    IDD_PARASOLID_OPTIONS,
    L"ConvOpParasolidDlg",
    {
        {L"ParasolidVersion", VT_I4, 33, DropList{IDC_PARASOLID_VERSION, kParasolidVersions}},
        {L"ParasolidFlattenHierarchy", VT_BOOL, 0, CheckBox{IDC_PARASOLID_FLATTEN}},
    },
};

// Here Reset All gives meters and one file, which are not what a new task has.
const OptionTable kVrmlTable{
    IDD_VRML_OPTIONS,
    L"ConvOpVRMLDlg",
    {
        {L"VrmlOutputAsUnit", VT_I4, 0, DropList{IDC_VRML_UNIT, kUnitItems}, 2},
        {L"VrmlSaveAssemblyAsOneFile", VT_BOOL, 0, CheckBox{IDC_VRML_ONE_FILE}, 1},
    },
};
} // namespace

// The base keeps a reference to the table, which must outlive the dialog, while the choice is
// copied. The choice's option has to be in that table, or the lookup in mvExchangeData throws.
CConvOpGeometryDlg::CConvOpGeometryDlg(const OptionTable& table, const GeometryChoice& geometry, IUnknown* task)
    : CConvOpDlg(table, task), moGeometry(geometry)
{
}

void CConvOpGeometryDlg::mvExchangeData(DataExchange& exchange)
{
    CConvOpDlg::mvExchangeData(exchange);

    // The same lines serve both directions. A stored 2 becomes button 1 with the box checked, and
    // is put together as 2 again.
    int& geometry = moValue<int>(moGeometry.moOption);
    bool withSketches = geometry == kCurvesAndSketches;
    int button = withSketches ? kCurves : geometry;
    exchange.mvRadio({moGeometry.mlSolidButton, moGeometry.mlCurvesButton}, button);
    exchange.mvCheck(moGeometry.mlSketchesBox, withSketches);
    // The box counts only with the curves button. If it is still checked when solids are chosen,
    // the result is 0, so a disabled box cannot alter the option.
    geometry = button == kCurves && withSketches ? kCurvesAndSketches : button;
}

CConvOpACISDlg::CConvOpACISDlg(IUnknown* task) : CConvOpGeometryDlg(kAcisTable, kAcisGeometry, task) {}

CConvOpSTEPDlg::CConvOpSTEPDlg(IUnknown* task) : CConvOpGeometryDlg(kStepTable, kStepGeometry, task) {}

CConvOpIGESDlg::CConvOpIGESDlg(IUnknown* task) : CConvOpDlg(kIgesTable, task) {}

CConvOpParasolidDlg::CConvOpParasolidDlg(IUnknown* task) : CConvOpDlg(kParasolidTable, task) {}

CConvOpVRMLDlg::CConvOpVRMLDlg(IUnknown* task) : CConvOpDlg(kVrmlTable, task) {}
