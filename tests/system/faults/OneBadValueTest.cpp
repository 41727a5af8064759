// The setup and the launch of tasks whose pages each meet one stored value that cannot be converted, or one read that
// fails.

#include "tests/support/vault/OddValues.h"
#include "tests/system/faults/UnseenHost.h"

#include <gmock/gmock.h>

#include <set>
#include <string_view>

using namespace standin;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
constexpr HRESULT kUnconvertible = S_OK; ///< in place of a read's failure: the value cannot be converted

enum e_outcome
{
    kPageTakesDefault,   ///< the OK writes the value's default over it alone, which the page told when it opened
    kOptionTakesDefault, ///< the same, and the OK tells why
    kSetupFails,         ///< the page's load raises it, and the OK writes none of that page's values
    kOkIsRefused,        ///< the OK tells the host's text, and writes nothing
    kFormatNotWritten,   ///< the OK tells the host's text, and writes all but that format's options
};

struct Case
{
    TaskKind mlKind;
    const wchar_t* moVariable;
    HRESULT mlFailedRead;
    e_outcome mlOutcome;
    const wchar_t* moRefusingPage = nullptr;
    /// Stored over the set-up value, for one that the set-up format would not have kept.
    std::pair<const wchar_t*, long> moAlsoStored{};
};

const Case kCases[] = {
    {TaskKind::Convert, L"SourceRefs", kUnconvertible, kPageTakesDefault},
    // Paper space, offered by the format that can no longer be read.
    {TaskKind::Convert, L"FileFormat", kUnconvertible, kPageTakesDefault, nullptr, {L"FileSheets", 11L}},
    {TaskKind::Convert, L"FileFormat", DISP_E_EXCEPTION, kOkIsRefused, L"Conversion Settings"},
    {TaskKind::Convert, L"OutputConfs", kUnconvertible, kPageTakesDefault},
    {TaskKind::Convert, L"FileConfs", DISP_E_TYPEMISMATCH, kOkIsRefused, L"Conversion Settings"},
    {TaskKind::Convert, L"OutputSheets", kUnconvertible, kPageTakesDefault},
    {TaskKind::Convert, L"NamedSheet", kUnconvertible, kPageTakesDefault},
    {TaskKind::Convert, L"Asm3DPDFThemePath", kUnconvertible, kPageTakesDefault},
    {TaskKind::Convert, L"AsmPrimaryViews", DISP_E_BADVARTYPE, kOkIsRefused, L"Conversion Settings"},
    {TaskKind::Convert, L"AsmThemeAndViewsChecks", kUnconvertible, kPageTakesDefault},
    {TaskKind::Convert, L"AcisGeometry", kUnconvertible, kOptionTakesDefault},
    {TaskKind::Convert, L"Dxf_Enable_Endpoint_Merging", DISP_E_EXCEPTION, kFormatNotWritten},
    {TaskKind::Convert, L"FileCardData", kUnconvertible, kSetupFails},
    {TaskKind::Convert, L"FileCardData", DISP_E_EXCEPTION, kOkIsRefused, L"File Card"},
    {TaskKind::Convert, L"RefToSource", kUnconvertible, kSetupFails},
    {TaskKind::Convert, L"ErrorLogPath", DISP_E_BADVARTYPE, kOkIsRefused, L"Output File Details"},
    {TaskKind::Convert, L"__menucmd_display", kUnconvertible, kSetupFails},
    {TaskKind::Convert, L"__menucmd_display", E_ACCESSDENIED, kOkIsRefused, L"Menu Command"},
    {TaskKind::Print, L"__printer_prseltype", kUnconvertible, kSetupFails},
    {TaskKind::Print, L"__printer_prname", DISP_E_EXCEPTION, kOkIsRefused, L"Printer"},
    {TaskKind::Print, L"__printer_defpapsize", kUnconvertible, kSetupFails},
    {TaskKind::Print, L"__printer_scalevalue", DISP_E_TYPEMISMATCH, kOkIsRefused, L"Paper Size, Scale and Orientation"},
    {TaskKind::Print, L"__printer_margintop", kUnconvertible, kSetupFails},
    {TaskKind::Print, L"__printer_headerleft", DISP_E_EXCEPTION, kOkIsRefused, L"Margins"},
    {TaskKind::Print, L"__printer_autoselectrefstype", kUnconvertible, kSetupFails},
    {TaskKind::Print, L"ErrorLogPath", DISP_E_BADVARTYPE, kOkIsRefused, L"Files"},
    {TaskKind::Script, L"__script", kUnconvertible, kSetupFails},
    {TaskKind::Script, L"__vx_version", DISP_E_EXCEPTION, kOkIsRefused, L"Script"},
};

enum e_launchOutcome
{
    kShownAndWritten, ///< the opening tells of the default in its place, and the OK writes the default
    kShownAndKept,    ///< the same, but the value is one that a launch never writes
    kHiddenAndKept,   ///< the user is not shown the default, so nothing is told or written for it
    kOpeningRefused,  ///< the opening tells the host's text and the launch ends; nothing is written
    kOkRefused,       ///< the OK tells the host's text and is refused; nothing is written
};

using Values = std::vector<std::pair<const wchar_t*, _variant_t>>;

constexpr wchar_t kPart[] = L"Bracket.vxtprt";
constexpr wchar_t kSelectionList[] = L"__selection_list";

struct LaunchCase
{
    TaskKind mlKind;
    const wchar_t* moVariable;
    HRESULT mlFailedRead;
    e_launchOutcome mlOutcome;
    /// Stored over the set-up values, so that the value's row is shown or hidden.
    Values moAlsoStored{};
    /// What else the OK writes with the default, besides the value.
    const wchar_t* moAlsoWritten = nullptr;
    /// Selected beside the assembly and the drawing.
    const wchar_t* moAlsoSelected = nullptr;
};

// The set-up task leaves the output path and the sheets to the user, and is a PDF with fixed references and a fixed
// named configuration; its 3D PDF pages leave the assembly's theme and views and the part's theme open.
const Values k3dPdf = {{L"FileFormat", 1L}};
const Values kOvisto = {{L"FileFormat", 10L}};
// The set-up print task shows its dialog at launch, and lets the user change neither the paper nor the scale.
const Values kPaperShown = {{L"__printer_usersizechange", true}};
const Values kPaperHidden = {{L"__printer_usersizechange", true}, {L"__printer_showprintdlg", false}};
const Values kScaleShown = {{L"__printer_userscalechange", true}, {L"__printer_scalefit", false}};
const Values kScaleHidden = {
    {L"__printer_userscalechange", true}, {L"__printer_scalefit", false}, {L"__printer_showprintdlg", false}};
const LaunchCase kLaunchCases[] = {
    // The first format that the page offers is 3D PDF, which has one file for each sheet.
    {TaskKind::Convert, L"FileFormat", kUnconvertible, kShownAndWritten, {}, L"FileSheets"},
    {TaskKind::Convert, L"SourceRefs", kUnconvertible, kShownAndWritten},
    {TaskKind::Convert, L"PromptOutput", kUnconvertible, kShownAndKept},
    {TaskKind::Convert, L"OutputPath", kUnconvertible, kShownAndWritten, {}, L"UsedVariables"},
    {TaskKind::Convert, L"OutputPath", kUnconvertible, kHiddenAndKept, {{L"PromptOutput", false}}},
    {TaskKind::Convert, L"OutputPath2", kUnconvertible, kHiddenAndKept},
    {TaskKind::Convert, L"OutputConfs", kUnconvertible, kShownAndWritten},
    {TaskKind::Convert, L"OutputConfs", kUnconvertible, kHiddenAndKept, k3dPdf},
    {TaskKind::Convert, L"NamedConf", kUnconvertible, kShownAndWritten, {{L"OutputConfs", 9L}}},
    {TaskKind::Convert, L"NamedConf", kUnconvertible, kHiddenAndKept},
    {TaskKind::Convert, L"FileConfs", kUnconvertible, kShownAndWritten, kOvisto},
    {TaskKind::Convert, L"FileConfs", kUnconvertible, kHiddenAndKept},
    {TaskKind::Convert, L"OutputSheets", kUnconvertible, kShownAndWritten},
    {TaskKind::Convert, L"OutputSheets", kUnconvertible, kHiddenAndKept, k3dPdf},
    {TaskKind::Convert, L"NamedSheet", kUnconvertible, kShownAndWritten},
    {TaskKind::Convert, L"NamedSheet", kUnconvertible, kHiddenAndKept, {{L"OutputSheets", 8L}}},
    {TaskKind::Convert, L"FileSheets", kUnconvertible, kShownAndWritten},
    {TaskKind::Convert, L"FileSheets", kUnconvertible, kHiddenAndKept, {{L"FileFormat", 19L}}},
    {TaskKind::Convert, L"Asm3DPDFThemePath", kUnconvertible, kShownAndWritten, k3dPdf},
    {TaskKind::Convert, L"Asm3DPDFThemePath", kUnconvertible, kHiddenAndKept},
    {TaskKind::Convert, L"AsmThemeAndViewsChecks", kUnconvertible, kHiddenAndKept, k3dPdf},
    {TaskKind::Convert, L"AsmPrimaryViews", kUnconvertible, kShownAndWritten, k3dPdf},
    {TaskKind::Convert,
     L"AsmPrimaryViews",
     kUnconvertible,
     kHiddenAndKept,
     {{L"FileFormat", 1L}, {L"AsmThemeAndViewsChecks", 5L}}},
    {TaskKind::Convert, L"Part3DPDFThemePath", kUnconvertible, kShownAndWritten, k3dPdf, nullptr, kPart},
    {TaskKind::Convert, L"Part3DPDFThemePath", kUnconvertible, kHiddenAndKept, k3dPdf},
    {TaskKind::Convert, L"PartThemeAndViewsChecks", kUnconvertible, kHiddenAndKept, k3dPdf, nullptr, kPart},
    {TaskKind::Convert,
     L"PartPrimaryViews",
     kUnconvertible,
     kShownAndWritten,
     {{L"FileFormat", 1L}, {L"PartThemeAndViewsChecks", 15L}},
     nullptr,
     kPart},
    {TaskKind::Convert, L"PartPrimaryViews", kUnconvertible, kHiddenAndKept, k3dPdf, nullptr, kPart},
    // The options of every format are written again by the OK, but not shown.
    {TaskKind::Convert, L"AcisGeometry", kUnconvertible, kHiddenAndKept},
    {TaskKind::Convert, L"Dxf_Version", kUnconvertible, kHiddenAndKept, {{L"FileFormat", 8L}}},
    {TaskKind::Convert, L"FileFormat", DISP_E_EXCEPTION, kOpeningRefused},
    {TaskKind::Convert, L"SourceRefs", E_ACCESSDENIED, kOpeningRefused},
    {TaskKind::Convert, L"PromptOutput", DISP_E_TYPEMISMATCH, kOpeningRefused, {{L"PromptOutput", false}}},
    {TaskKind::Convert, L"OutputPath", E_ACCESSDENIED, kOpeningRefused},
    {TaskKind::Convert, L"OutputPath2", DISP_E_EXCEPTION, kOkRefused},
    {TaskKind::Convert, L"OutputConfs", DISP_E_BADVARTYPE, kOpeningRefused, k3dPdf},
    {TaskKind::Convert, L"NamedConf", E_ACCESSDENIED, kOpeningRefused},
    {TaskKind::Convert, L"FileConfs", DISP_E_EXCEPTION, kOpeningRefused},
    {TaskKind::Convert, L"OutputSheets", E_ACCESSDENIED, kOpeningRefused},
    {TaskKind::Convert, L"NamedSheet", DISP_E_TYPEMISMATCH, kOpeningRefused},
    {TaskKind::Convert, L"FileSheets", E_ACCESSDENIED, kOpeningRefused},
    {TaskKind::Convert, L"Asm3DPDFThemePath", DISP_E_EXCEPTION, kOpeningRefused},
    {TaskKind::Convert, L"AsmThemeAndViewsChecks", E_ACCESSDENIED, kOpeningRefused, k3dPdf},
    {TaskKind::Convert, L"AsmPrimaryViews", E_ACCESSDENIED, kOpeningRefused},
    {TaskKind::Convert, L"Part3DPDFThemePath", E_ACCESSDENIED, kOpeningRefused},
    {TaskKind::Convert, L"PartThemeAndViewsChecks", DISP_E_BADVARTYPE, kOpeningRefused},
    {TaskKind::Convert, L"PartPrimaryViews", E_ACCESSDENIED, kOpeningRefused},
    {TaskKind::Print, L"__printer_showprintdlg", kUnconvertible, kOpeningRefused},
    {TaskKind::Print, L"__printer_showprintdlg", E_ACCESSDENIED, kOpeningRefused},
    {TaskKind::Print, L"__printer_defpapsize", kUnconvertible, kShownAndWritten, kPaperShown},
    {TaskKind::Print, L"__printer_defpapsize", kUnconvertible, kHiddenAndKept, kPaperHidden},
    {TaskKind::Print, L"__printer_defpapsize", DISP_E_EXCEPTION, kShownAndWritten, kPaperShown},
    {TaskKind::Print, L"__printer_defpapsize", DISP_E_EXCEPTION, kHiddenAndKept, kPaperHidden},
    {TaskKind::Print, L"__printer_scalevalue", kUnconvertible, kShownAndWritten, kScaleShown},
    {TaskKind::Print, L"__printer_scalevalue", kUnconvertible, kHiddenAndKept, kScaleHidden},
    {TaskKind::Print, L"__printer_scalevalue", E_ACCESSDENIED, kShownAndWritten, kScaleShown},
    {TaskKind::Print, L"__printer_scalevalue", E_ACCESSDENIED, kHiddenAndKept, kScaleHidden},
};

/// Values after the first that each page reads, and other than their defaults, so that a load that stops early shows.
std::vector<std::pair<const wchar_t*, _variant_t>> goWitnesses(TaskKind kind)
{
    switch (kind)
    {
    case TaskKind::Convert:
        return {{L"SourceRefs", 1L},
                {L"OutputConfs", 8L},
                {L"NamedConf", L"Flat*"},
                {L"FileConfs", 3L},
                {L"OutputSheets", 9L},
                {L"NamedSheet", L"Detail*"},
                {L"FileSheets", 3L},
                {L"Asm3DPDFThemePath", LR"(D:\Themes\Gray\theme.xml)"},
                {L"AsmThemeAndViewsChecks", 15L},
                {L"AsmPrimaryViews", 276L},
                {L"PartThemeAndViewsChecks", 5L},
                {L"AcisGeometry", 2L},
                {L"AcisVersion", 9L},
                {L"Dxf_Version", 7L},
                {L"SheetMetalBendLines", 0L},
                {L"MapFilePath", LR"(D:\Maps\layers.txt)"},
                {L"OutputPath2", LR"(<Path>\Copies\<Filename>)"}};
    case TaskKind::Print:
        return {
            {L"__printer_prseltype", 2L},  {L"__printer_prnamelist", L"Plotter"}, {L"__printer_papsize_A0", L"Wide"},
            {L"__printer_defpapsize", 3L}, {L"__printer_deforientation", 0L},     {L"__printer_scalevalue", 75L},
            {L"__printer_margintype", 2L}, {L"__printer_headertype", 0L},         {L"__printer_headerleft", L"Left"},
            {L"__printer_footertype", 2L}, {L"__printer_autoselectrefstype", 3L}, {L"__printer_refversiontype", 0L}};
    default:
        return {{L"__vx_version", 2024L}};
    }
}

class OneBadValue : public UnseenHost, public testing::WithParamInterface<TaskKind>
{
protected:
    OneBadValue() : UnseenHost(GetParam())
    {
        moHost->moConfiguration = moStored;
        for (const auto& [name, value] : goWitnesses(GetParam()))
            moHost->moConfiguration.moVariables[name] = value;
        EXPECT_TRUE(mbOpenSetup() && mbConfirmSetup());
        moStored = moHost->moConfiguration;
        mvRenewAddIn();
    }

    /// Stores a value that cannot be converted, or makes the host's read of the stored one fail. Gives the type stored.
    VARTYPE mlSpoil(const wchar_t* name, HRESULT failedRead, std::string_view readCall)
    {
        if (failedRead == kUnconvertible)
            moHost->moConfiguration.moVariables[name] = moMakeUnconvertible(name);
        else
            moVault.moCalls.mvFail(readCall, failedRead, name);
        return moHost->moConfiguration.moGet(name).vt;
    }

    /// A text for a number or a switch, and a list for a text or for the format, which a text would name.
    _variant_t moMakeUnconvertible(const wchar_t* name) const
    {
        const bool takesText = moStored.moGet(name).vt == VT_BSTR || std::wstring_view(name) == L"FileFormat";
        return goMakeOddValue(takesText ? kArrayValue : kWordValue);
    }
};

/// A script task's launch reads no setting of its own.
class OneBadValueAtLaunch : public OneBadValue
{
};

std::string goNameParam(const testing::TestParamInfo<TaskKind>& kind)
{
    return goNameKind(kind.param);
}
} // namespace

TEST_P(OneBadValue, LeavesEveryOtherStoredValueAsItWas)
{
    for (const Case& test : kCases)
    {
        if (test.mlKind != GetParam())
            continue;
        SCOPED_TRACE(testing::Message() << test.moVariable << " " << test.mlOutcome);
        mvRenewAddIn();
        Task stored = moStored;
        if (const auto& [name, value] = test.moAlsoStored; name)
            stored.mvSet(name, value);
        moHost->moConfiguration = stored;
        const VARTYPE badType = mlSpoil(test.moVariable, test.mlFailedRead, "IZvrTaskConfig::mlGetVariable");

        EXPECT_EQ(mbOpenSetup(true), test.mlOutcome != kSetupFails);
        EXPECT_EQ(moOpeningMessages.size(), test.mlOutcome == kPageTakesDefault ? 1U : 0U) << "when the page opened";
        EXPECT_EQ(mbConfirmSetup(), test.mlOutcome != kOkIsRefused);
        moVault.moCalls.mvReset();

        const std::set<std::wstring> told(moMessages.begin(), moMessages.end());
        switch (test.mlOutcome)
        {
        case kPageTakesDefault:
        case kOptionTakesDefault:
            EXPECT_THAT(goDifferences(moHost->moConfiguration, stored), ElementsAre(test.moVariable));
            EXPECT_EQ(told.size(), test.mlOutcome == kOptionTakesDefault ? 1U : 0U);
            break;
        case kSetupFails:
            // A list cannot be compared, but it would have been replaced only by a value that can.
            EXPECT_EQ(moHost->moConfiguration.moGet(test.moVariable).vt, badType);
            moHost->moConfiguration.moVariables.erase(test.moVariable);
            EXPECT_THAT(goDifferences(moHost->moConfiguration, stored), ElementsAre(test.moVariable));
            EXPECT_THAT(told, IsEmpty());
            break;
        case kOkIsRefused:
            EXPECT_EQ(moRefusingTitle, test.moRefusingPage);
            [[fallthrough]];
        case kFormatNotWritten:
            EXPECT_THAT(goDifferences(moHost->moConfiguration, stored), IsEmpty());
            EXPECT_EQ(told.size(), 1U) << "the host's text, once";
            break;
        }
        EXPECT_EQ(moHost->moConfiguration.moMenuCommands, stored.moMenuCommands);
    }
}

TEST_P(OneBadValueAtLaunch, LeavesEveryOtherStoredValueAsItWas)
{
    for (const LaunchCase& test : kLaunchCases)
    {
        if (test.mlKind != GetParam())
            continue;
        SCOPED_TRACE(testing::Message() << test.moVariable << " " << test.mlOutcome);
        mvRenewAddIn();
        for (const auto& [name, value] : test.moAlsoStored)
            moHost->moConfiguration.moVariables[name] = value;
        std::vector<std::wstring> selection = {L"Gearbox.vxtasm", L"Bracket.vxtdrw"};
        if (test.moAlsoSelected)
            selection.emplace_back(test.moAlsoSelected);
        ASSERT_TRUE(mbOpenLaunch(selection) && mbConfirmLaunch());
        ASSERT_THAT(moOpeningMessages, IsEmpty());
        const Task stored = moHost->moConfiguration;
        Task launched = moHost->moInstance;
        const VARTYPE badType = mlSpoil(test.moVariable, test.mlFailedRead, "IZvrTaskInstance::mlGetVariable");

        const bool opened = mbOpenLaunch(selection);
        EXPECT_EQ(opened, test.mlOutcome != kOpeningRefused);
        const long writesBeforeOk = moVault.moCalls.mlCount("IZvrTaskInstance::mlSetVariable");
        EXPECT_EQ(opened && mbConfirmLaunch(), opened && test.mlOutcome != kOkRefused);
        if (test.mlOutcome == kOkRefused)
        {
            EXPECT_EQ(moVault.moCalls.mlCount("IZvrTaskInstance::mlSetVariable"), writesBeforeOk)
                << "written all the same";
        }
        moVault.moCalls.mvReset();
        moHost->moConfiguration = stored;

        Task& instance = moHost->moInstance;
        // A launch that is refused has written nothing but the list of its files.
        if (test.mlOutcome == kOpeningRefused || test.mlOutcome == kOkRefused)
        {
            launched = stored;
            launched.moVariables[kSelectionList] = instance.moGet(kSelectionList);
        }
        const bool told =
            test.mlOutcome == kShownAndWritten || test.mlOutcome == kShownAndKept || test.mlOutcome == kOpeningRefused;
        EXPECT_EQ(moOpeningMessages.size(), told ? 1U : 0U) << "when the launch opened";
        EXPECT_EQ(moMessages.size(), test.mlOutcome == kOkRefused ? 1U : 0U) << "at its OK";
        // A list cannot be compared, but it would have been replaced only by a value that can.
        const bool written = test.mlOutcome == kShownAndWritten;
        if (test.mlFailedRead == kUnconvertible)
        {
            EXPECT_EQ(instance.moGet(test.moVariable).vt == badType, !written);
        }
        else if (written)
        {
            EXPECT_NE(instance.moGet(test.moVariable), launched.moGet(test.moVariable)) << "a default is shown";
        }
        if (test.mlFailedRead == kUnconvertible || written)
        {
            instance.moVariables.erase(test.moVariable);
            launched.moVariables.erase(test.moVariable);
        }
        if (test.moAlsoWritten)
        {
            EXPECT_NE(instance.moGet(test.moAlsoWritten), launched.moGet(test.moAlsoWritten));
            launched.moVariables[test.moAlsoWritten] = instance.moGet(test.moAlsoWritten);
        }
        EXPECT_THAT(goDifferences(instance, launched), IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(, OneBadValue, testing::ValuesIn(kTaskKinds), goNameParam);
INSTANTIATE_TEST_SUITE_P(, OneBadValueAtLaunch, testing::Values(TaskKind::Convert, TaskKind::Print), goNameParam);
