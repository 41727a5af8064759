// The setup of tasks whose pages each meet one stored value that cannot be converted, or one read that fails.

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
    kPageTakesDefault,   ///< the OK writes the value's default over it alone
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

    /// A text for a number or a switch, and a list for a text or for the format, which a text would name.
    _variant_t moMakeUnconvertible(const wchar_t* name) const
    {
        const bool takesText = moStored.moGet(name).vt == VT_BSTR || std::wstring_view(name) == L"FileFormat";
        return goMakeOddValue(takesText ? kArrayValue : kWordValue);
    }
};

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
        if (test.mlFailedRead == kUnconvertible)
            moHost->moConfiguration.moVariables[test.moVariable] = moMakeUnconvertible(test.moVariable);
        else
            moVault.moCalls.mvFail("IZvrTaskConfig::mlGetVariable", test.mlFailedRead, test.moVariable);
        const VARTYPE badType = moHost->moConfiguration.moGet(test.moVariable).vt;

        EXPECT_EQ(mbOpenSetup(), test.mlOutcome != kSetupFails);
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

INSTANTIATE_TEST_SUITE_P(, OneBadValue, testing::ValuesIn(kTaskKinds),
                         [](const testing::TestParamInfo<TaskKind>& kind) { return goNameKind(kind.param); });
