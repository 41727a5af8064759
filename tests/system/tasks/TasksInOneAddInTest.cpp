// Tasks of every kind one after another in one add-in, as a task server runs them in the add-in that it keeps loaded.

#include "platform/com/Variant.h"
#include "platform/win/Files.h"
#include "platform/win/Text.h"
#include "standin/host/Host.h"
#include "tests/support/cad/CadStandIn.h"
#include "tests/support/session/Macros.h"

#include <gmock/gmock.h>

#include <map>

using standin::TaskKind;

namespace
{
const std::vector<std::wstring> kSources = {L"Bracket.vxtdrw", L"Bracket.vxtprt", L"Gearbox.vxtasm"};

/// What a task left, with the vault's folder written as "<vault>" and the instance's id as "<instance>", so that two
/// runs compare.
struct Outcome
{
    std::vector<standin::StatusReport> moReports;
    std::map<std::wstring, std::string> moOutputs{}; ///< by path in the vault: the content that the task checked in
    std::vector<Record> moPrintJobs{};

    bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& outcome, std::ostream* stream)
{
    for (const standin::StatusReport& report : outcome.moReports)
        *stream << "\n  status " << report.mlStatus << " " << goToBytes(report.moMessage, CP_UTF8);
    for (const auto& [path, content] : outcome.moOutputs)
        *stream << "\n  output " << goToBytes(path, CP_UTF8) << ": " << content;
    for (const Record& job : outcome.moPrintJobs)
        for (const auto& [key, value] : job)
            *stream << "\n  print " << goToBytes(key, CP_UTF8) << " = " << goToBytes(value, CP_UTF8);
}

/// Settings that a later task of another kind would show if it took them: the convert's differ from what the CAD
/// application does by default, and the script saves in the convert's format.
struct Settings
{
    std::string moName;
    std::map<std::wstring, _variant_t> moConvert;
    long mlConvertEnds; ///< the convert's last status when it runs alone
    std::wstring moScript;
    std::wstring moScriptOutput; ///< one of the files that the script checks in when it runs alone
};

void PrintTo(const Settings& settings, std::ostream* stream)
{
    *stream << settings.moName;
}

std::vector<Settings> goSettingsSets()
{
    // The part's flat patterns go to one file here, where the convert had asked for a file each: the script's file is
    // recorded only if its run has none of the convert's choice.
    const std::wstring flatPatterns = goMakeMacro(LR"(
    Dim alignment(11) As Double
    OpenFile "<Filepath>"
    If Right("<Filepath>", 7) = ".vxtprt" Then
        doc.Extension.SelectByID2 "Flat-Pattern1", "BODYFEATURE", 0, 0, 0, False, 0, Nothing, 0
        doc.ExportToDWG2 "<Filepath>.dwg", doc.GetPathName, 31, True, alignment, False, False, 0, Empty
    Else
        SaveAs "<Filepath>.pdf"
    End If
    CloseFile)");
    return {{"Pdf",
             {{L"PdfInColor", _variant_t(false)},
              {L"PdfHighQuality", _variant_t(true)},
              {L"OutputConfs", _variant_t(2L)},
              {L"OutputSheets", _variant_t(2L)}},
             ZvrStatus_Done,
             goMakePdfScript(),
             L"Bracket.vxtprt.pdf"},
            {"FlatPatterns",
             {{L"FileFormat", _variant_t(8L)}, {L"SheetMetalExportAs", _variant_t(1L)}},
             ZvrStatus_Failed, // an assembly has no flat patterns, and says so in the log
             flatPatterns,
             L"Bracket.vxtprt.dwg"}};
}

class TasksInOneAddIn : public testing::TestWithParam<Settings>
{
protected:
    /// Runs the tasks in that order in one add-in, on a fresh copy of the sample vault.
    std::vector<Outcome> moRunInOneAddIn(const std::vector<TaskKind>& kinds)
    {
        const TempFolder folder;
        const std::wstring root = folder.moPath(L"Vault");
        for (const std::wstring& sample : standin::goListFolder(goBuiltPath(LR"(programs\sample-vault)")))
            standin::gvWriteLocalFile(goJoinPath(root, goFileName(sample)), goReadFile(sample).value());
        standin::Vault vault(root);
        standin::Host host(vault, standin::goCreateRegisteredAddIn(), kinds.front());

        std::vector<Outcome> outcomes;
        for (const TaskKind kind : kinds)
        {
            SCOPED_TRACE(goToBytes(standin::goTaskName(kind), CP_UTF8));
            host.mvNewTask(kind);
            outcomes.push_back(moRun(host, vault, kind));
        }
        return outcomes;
    }

    std::map<std::wstring, _variant_t> moSettings(TaskKind kind) const
    {
        switch (kind)
        {
        case TaskKind::Convert:
            return GetParam().moConvert;
        case TaskKind::Script:
            return {{L"__script", goTextVariant(GetParam().moScript)}};
        case TaskKind::Print:
            break;
        }
        return {};
    }

    Outcome moRun(standin::Host& host, standin::Vault& vault, TaskKind kind)
    {
        host.mvSetUp();
        for (const auto& [name, value] : moSettings(kind))
            host.moConfiguration.moVariables[name] = value;
        standin::Selection selection(vault, kSources);
        EXPECT_TRUE(host.mbLaunch(selection));
        for (const auto& [name, value] : moSettings(kind))
            host.moInstance.moVariables[name] = value;
        const size_t printedBefore = moCad.moJournal(L"print").size();
        host.moRun(selection);

        // The error log is named for the instance.
        const auto comparable = [&](std::wstring text) {
            glReplaceAll(text, vault.moRoot(), L"<vault>");
            glReplaceAll(text, host.moInstance.moGuid, L"<instance>");
            return text;
        };
        Outcome outcome{host.moInstance.moReports};
        for (standin::StatusReport& report : outcome.moReports)
            report.moMessage = comparable(report.moMessage);
        for (const ZvrResultFileItem& result : host.moInstance.moResults)
        {
            standin::File& file = vault.moGetFile(result.mlFileId);
            const std::wstring path = vault.moRelativePath(file.moPath);
            if (std::ranges::count(kSources, path) == 0)
                outcome.moOutputs[comparable(path)] =
                    goToBytes(comparable(goFromBytes(file.moVersion(result.mlVersion).moContent, CP_UTF8)), CP_UTF8);
        }
        const std::vector<Record> printed = moCad.moJournal(L"print");
        for (size_t index = printedBefore; index < printed.size(); ++index)
        {
            Record job = printed[index];
            for (auto& [key, value] : job)
                value = comparable(value);
            outcome.moPrintJobs.push_back(job);
        }
        return outcome;
    }

    CadStandIn moCad;
};
} // namespace

TEST_P(TasksInOneAddIn, EachTaskEndsAsItEndsAloneWhateverRanBeforeIt)
{
    std::map<TaskKind, Outcome> alone;
    for (const TaskKind kind : {TaskKind::Convert, TaskKind::Script, TaskKind::Print})
    {
        alone[kind] = moRunInOneAddIn({kind}).front();
        const long ends = kind == TaskKind::Convert ? GetParam().mlConvertEnds : long{ZvrStatus_Done};
        EXPECT_EQ(alone[kind].moReports.back().mlStatus, ends) << testing::PrintToString(alone[kind]);
    }
    ASSERT_FALSE(alone[TaskKind::Convert].moOutputs.empty());
    ASSERT_TRUE(alone[TaskKind::Script].moOutputs.contains(GetParam().moScriptOutput))
        << testing::PrintToString(alone[TaskKind::Script]);
    ASSERT_FALSE(alone[TaskKind::Print].moPrintJobs.empty());

    const std::vector<TaskKind> orders[] = {{TaskKind::Convert, TaskKind::Script, TaskKind::Print},
                                            {TaskKind::Print, TaskKind::Script, TaskKind::Convert}};
    for (const std::vector<TaskKind>& order : orders)
    {
        const std::vector<Outcome> outcomes = moRunInOneAddIn(order);
        ASSERT_EQ(outcomes.size(), order.size());
        for (size_t index = 0; index < order.size(); ++index)
            EXPECT_EQ(outcomes[index], alone[order[index]])
                << "task " << index + 1 << ", " << goToBytes(standin::goTaskName(order[index]), CP_UTF8);
    }
}

INSTANTIATE_TEST_SUITE_P(, TasksInOneAddIn, testing::ValuesIn(goSettingsSets()),
                         [](const testing::TestParamInfo<Settings>& set) { return set.param.moName; });
