/*
 * Covers the options dialogs of the single formats: which controls depend on which choice, how
 * stored numbers appear in lists and buttons, and how the STL tolerances are stepped and checked.
 * Most tests are tables whose rows are played through mlEdit, which opens the dialog of a format
 * and runs the given function on it. Within one visit the clicks build on each other, and what a
 * visit stores is the starting point of the next unless the test sets it anew.
 */
#include "tests/ui/convert/options/OptionsFixture.h"

using testing::ElementsAre;
using testing::IsSupersetOf;

namespace
{
using FormatDialogs = OptionsFixture;

constexpr wchar_t kAngleMessage[] =
    L"Please enter angle tolerance value greater than or equal to 0.49999943 and less than or equal to 30.0000057";

TEST_F(FormatDialogs, ControlsAreEnabledByTheChoicesTheyDependOn)
{
    // moDisabled is the complete set of disabled controls after the click, not the change it
    // makes; an empty set means that all are enabled.
    struct Step
    {
        int mlClick;
        Ids moDisabled;
    };
    const Ids tolerances = {IDC_STL_DEVIATION, IDC_STL_ANGLE, IDC_STL_DEVIATION_SPIN, IDC_STL_ANGLE_SPIN};
    const Ids allButMeasure = {329, 330, 331, 332, 333, 334, 335, 532, 533, 534};
    const struct
    {
        e_outputFormat mlFormat;
        Ids moAtFirst;
        std::vector<Step> moSteps;
    } cases[] = {
        {kFormatAcis, {IDC_ACIS_SKETCHES}, {{IDC_ACIS_CURVES, {}}}},
        {kFormatStep, {IDC_STEP_SKETCHES}, {{IDC_STEP_CURVES, {}}, {IDC_STEP_SOLID, {IDC_STEP_SKETCHES}}}},
        {kFormatIges, {IDC_IGES_WIREFRAME_KIND}, {{IDC_IGES_WIREFRAME, {}}, {IDC_IGES_SOLID, {IDC_IGES_SOLID_KIND}}}},
        {kFormatOvisto,
         {},
         {{IDC_OVISTO_MOTION_EVERY, {IDC_OVISTO_RECALCULATE}},
          {IDC_OVISTO_MOTION_LAST, {}},
          {IDC_OVISTO_MOTION, {IDC_OVISTO_MOTION_EVERY, IDC_OVISTO_MOTION_LAST, IDC_OVISTO_RECALCULATE}},
          {IDC_OVISTO_MOTION, {}},
          {IDC_OVISTO_PROPERTIES, {IDC_OVISTO_COMPONENTS}}}},
        {kFormatOvistoHtml, allButMeasure, {{IDC_OVISTO_MEASURE, allButMeasure}}},
        {kFormatStl,
         {IDC_STL_INTERFERENCES, IDC_STL_DEVIATION, IDC_STL_ANGLE, IDC_STL_DEVIATION_SPIN, IDC_STL_ANGLE_SPIN},
         {{IDC_STL_ONE_FILE, tolerances}, {IDC_STL_CUSTOM, {}}, {IDC_STL_FINE, tolerances}, {IDC_STL_CUSTOM, {}}}},
        {kFormatDxf,
         {IDC_DXF_MAP_FILE, IDC_DXF_MAP_MENU, IDC_DXF_HIGH_QUALITY, IDC_DXF_MERGE_DISTANCE},
         {{IDC_DXF_USE_MAP, {IDC_DXF_HIGH_QUALITY, IDC_DXF_MERGE_DISTANCE}}, {IDC_DXF_MERGE, {}}}},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.mlFormat);
        mlEdit(test.mlFormat, [&](const Control& dialog) {
            EXPECT_EQ(goDisabled(dialog), test.moAtFirst);
            for (const Step& step : test.moSteps)
            {
                gvClick(dialog, step.mlClick);
                EXPECT_EQ(goDisabled(dialog), step.moDisabled) << step.mlClick;
            }
            // Reset has to bring back the dependent states too, not just the values.
            gvClick(dialog, IDC_OPTION_RESET);
            EXPECT_EQ(goDisabled(dialog), test.moAtFirst);
        });
    }
}

TEST_F(FormatDialogs, ListsShowTheStoredValueAndKeepOneThatTheyLack)
{
    const struct
    {
        e_outputFormat mlFormat;
        const wchar_t* moVariable;
        int mlValue;
        int mlList;
        const wchar_t* moShown;
    } cases[] = {
        {kFormatAcis, L"AcisVersion", 9, IDC_ACIS_VERSION, L"8.0"},
        {kFormatAcis, L"AcisVersion", 25, IDC_ACIS_VERSION, L""},
        {kFormatIges, L"IgesSystem", 3, IDC_IGES_SYSTEM, L"QUENTAR"},
        {kFormatIges, L"IgesRepresentation", 4, IDC_IGES_SOLID_KIND, L"Bounded Surface (type 143)"},
        {kFormatDwg, L"Dxf_Version", 8, IDC_DXF_VERSION, L"R2018"},
        {kFormatDwg, L"Dxf_Version", -1, IDC_DXF_VERSION, L"R2000-2002"},
    };
    for (const auto& test : cases)
    {
        moTask.mvSet(test.moVariable, test.mlValue);
        mlEdit(test.mlFormat,
               [&](const Control& dialog) { EXPECT_EQ(goSelectedText(dialog, test.mlList), test.moShown); });
        EXPECT_EQ(moStored(test.moVariable), std::to_wstring(test.mlValue));
    }
}

TEST_F(FormatDialogs, TheGeometryIsMadeOfTwoButtonsAndACheckBox)
{
    // Solid is 0, curves are 1, and curves with sketches are 2. Each visit starts from the value
    // stored by the one before. In the third, choosing the solid disables the sketches but keeps
    // their check mark, so going back to curves gives 2 again.
    const std::pair<std::vector<int>, const wchar_t*> visits[] = {{{IDC_STEP_CURVES}, L"1"},
                                                                  {{IDC_STEP_SKETCHES}, L"2"},
                                                                  {{IDC_STEP_SOLID, IDC_STEP_CURVES}, L"2"},
                                                                  {{IDC_STEP_SOLID}, L"0"}};
    for (const auto& visit : visits)
    {
        mlEdit(kFormatStep, [&](const Control& dialog) {
            for (const int id : visit.first)
                gvClick(dialog, id);
        });
        EXPECT_EQ(moStored(L"StepGeometry"), visit.second);
    }
}

TEST_F(FormatDialogs, TheArrowsStepTheStlTolerancesWithinTheirLimits)
{
    const struct
    {
        int mlEdit;
        const wchar_t* moTyped;
        Arrow mlArrow;
        const wchar_t* moShown;
    } cases[] = {
        {IDC_STL_DEVIATION, L"100.0 %", Arrow::Up, L"100.0 %"},
        {IDC_STL_DEVIATION, L"0", Arrow::Down, L"0.0 %"},
        {IDC_STL_DEVIATION, L"12.5%", Arrow::Up, L"12.6 %"},
        {IDC_STL_ANGLE, L"30", Arrow::Up, L"30.00000000 deg"},
        {IDC_STL_ANGLE, L"0.5", Arrow::Down, L"0.50000000 deg"},
        {IDC_STL_ANGLE, L"1e300", Arrow::Down, L"30.00000000 deg"},
        {IDC_STL_ANGLE, L"5", Arrow::Down, L"4.91666667 deg"},
        {IDC_STL_ANGLE, L"5 deg", Arrow::Up, L"5.08333333 deg"},
    };
    mlEdit(kFormatStl, [&](const Control& dialog) {
        // The tolerance boxes are disabled for the other qualities.
        gvClick(dialog, IDC_STL_CUSTOM);
        for (const auto& test : cases)
        {
            gvType(dialog, test.mlEdit, test.moTyped);
            gvSpin(dialog, test.mlEdit == IDC_STL_ANGLE ? IDC_STL_ANGLE_SPIN : IDC_STL_DEVIATION_SPIN, test.mlArrow);
            EXPECT_EQ(goItem(dialog, test.mlEdit).moGetText(), test.moShown);
        }
    });
    // The last row for each box decides what is stored: 12.6 for the deviation and 5.08333333 for
    // the angle, compared here with two decimals.
    EXPECT_THAT(moAllStored(), IsSupersetOf({L"StlQuality=3", L"StlCustomDeviation=12.60", L"StlCustomAngle=5.08"}));
}

TEST_F(FormatDialogs, AnStlAngleOutOfRangeIsRefusedAndNothingWritten)
{
    // A stored value is checked as well, so the save without a dialog refuses 31 with the same
    // message.
    moTask.mvSet(L"StlCustomAngle", 31.0);
    moPopUps.mvExpectMessage(kAngleMessage);
    mvSaveWithoutUI(kFormatStl);

    mlEdit(kFormatStl, [&](const Control& dialog) {
        gvClick(dialog, IDC_STL_CUSTOM);
        // Every comparison with nan is false, so a check that only looks for values below or above
        // the limits would let it through.
        for (const wchar_t* angle : {L"30.1", L"0.4", L"nan"})
        {
            gvType(dialog, IDC_STL_ANGLE, angle);
            gvExpectRefusal(moPopUps, dialog, kAngleMessage);
        }
        // Neither the save without a dialog nor the three refusals wrote anything; the 31 set at
        // the start is still the only variable.
        EXPECT_THAT(moAllStored(), ElementsAre(L"StlCustomAngle=31.00"));
        // 0.5 is just above the lower limit of 0.49999943 and is accepted.
        gvType(dialog, IDC_STL_ANGLE, L"0.5");
    });
    EXPECT_EQ(moStored(L"StlCustomAngle"), L"0.50");
}
} // namespace
