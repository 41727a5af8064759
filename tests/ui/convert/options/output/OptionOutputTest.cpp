/*
 * Follows one choice per output format from the dialog control to the settings of the converted
 * file. The choice is made in the real dialog on a cleared task, and the variables it leaves are
 * handed to a run of the conversion macro. A break anywhere between control, variable and macro
 * therefore shows up in the output's settings.
 */
#include "res/OptionDialogs.h"
#include "tests/support/macro/MacroFixture.h"
#include "tests/support/ui/Input.h"
#include "tests/support/ui/ParentWindow.h"
#include "tests/support/ui/PopUps.h"
#include "ui/convert/options/CAdvancedConvOpDlg.h"

namespace
{
/// One choice in a dialog, and what it makes of a setting of the CAD application.
struct Choice
{
    e_outputFormat mlFormat;
    int mlControl;
    const wchar_t* moItem; ///< null for a button
    const wchar_t* moSetting;
    // The setting's value as text, not the caption of the item: choosing R2013 has to give 7.
    const wchar_t* moValue;
};

// Each value is neither the option's default nor what the application starts with.
constexpr Choice kChoices[] = {
    {kFormatAcis, IDC_ACIS_VERSION, L"8.0", L"vxOutputVersion", L"9"},
    {kFormatPdf, IDC_PDF_QUALITY, nullptr, L"vxPDFExportHighQuality", L"1"},
    {kFormatTif, IDC_TIF_COMPRESSION, L"Group 4 Fax", L"vxTiffCompressionScheme", L"2"},
    {kFormatDxf, IDC_DXF_VERSION, L"R2013", L"vxDxfVersion", L"7"},
    {kFormatOvisto, IDC_OVISTO_MOTION_EVERY, nullptr, L"vxOvistoSaveAnimationToAllConfigs", L"1"},
    {kFormatIges, IDC_IGES_SYSTEM, L"ALIAS", L"vxIGESSystem", L"10"},
    {kFormatParasolid, IDC_PARASOLID_VERSION, L"19.1", L"vxParasolidOutputVersion", L"17"},
    {kFormatStep, IDC_STEP_CURVES, nullptr, L"vxAcisOutputGeometryPreference", L"1"},
    {kFormatStl, IDC_STL_FINE, nullptr, L"vxSTLQuality", L"2"},
    {kFormatVrml, IDC_VRML_UNIT, L"Inches", L"vxExportVrmlUnits", L"3"},
};

// Used for OutputConfs and OutputSheets. kFileEach has the same number but belongs to FileConfs
// and FileSheets, so the two must not be merged.
constexpr int kActiveOnly = 4;
constexpr int kFileEach = 4;

class OptionOutput : public MacroFixture
{
protected:
    OptionOutput()
        : MacroFixture(kConvertTask, {{L"OutputPath", LR"(<Path>\<Filename>)"},
                                      {L"ErrorLogPath", LR"(\Logs)"},
                                      {L"OutputConfs", kActiveOnly},
                                      {L"FileConfs", kFileEach},
                                      {L"OutputSheets", kActiveOnly},
                                      {L"FileSheets", kFileEach}})
    {
    }

    /// The variables of a new task after the choice has been made and confirmed.
    Variables moChoose(const Choice& choice)
    {
        // Removes what the previous choice left, so that each run sees the options of one dialog
        // only.
        moTask.moVariables.clear();
        moTask.mvSet(L"FileFormat", long{choice.mlFormat});
        // Has to be queued first, because mlRunModal returns only after the dialog has been
        // closed.
        moPopUps.mvExpectDialog([&](const Control& dialog) {
            if (choice.moItem)
                gvSelect(dialog, choice.mlControl, choice.moItem);
            else
                gvClick(dialog, choice.mlControl);
            gvClick(dialog, IDOK);
        });
        CAdvancedConvOpDlg(moTaskConfig, choice.mlFormat, {}, moVaultObject).mlRunModal(moParent.mhHandle());
        // A copy, which the next call's clearing does not reach.
        return {moTask.moVariables.begin(), moTask.moVariables.end()};
    }

    PopUps moPopUps;
    ParentWindow moParent;
};

TEST_F(OptionOutput, AChoiceInEachDialogReachesTheConvertedFile)
{
    for (const Choice& choice : kChoices)
    {
        // DXF is converted from the drawing, the other formats from the part.
        const wchar_t* source = choice.mlFormat == kFormatDxf ? L"Bracket.vxtdrw" : L"Bracket.vxtprt";
        // Exactly one output is expected. Its path is left open and only the chosen setting is
        // compared.
        EXPECT_THAT(moRunCleanly(source, moChoose(choice)).moOutputs,
                    testing::ElementsAre(testing::Pair(testing::_, goHolds({{choice.moSetting, choice.moValue}}))));
    }
}
} // namespace
