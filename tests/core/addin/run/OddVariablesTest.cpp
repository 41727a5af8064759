// Runs of tasks whose variables hold what no page would have written.

#include "core/task/OutputFormatTable.h"
#include "tests/core/addin/TaskRunFixture.h"
#include "tests/support/vault/OddValues.h"

#include <set>

namespace
{
using Names = std::set<std::wstring>;

/// Each reads variables that the others do not.
struct Job
{
    e_taskKind mlKind;
    e_outputFormat mlFormat;
    const wchar_t* moSource;
};

class OddVariables : public TaskRunFixture, public testing::WithParamInterface<e_oddValue>
{
protected:
    void mvSetUpTask(const Job& job)
    {
        mvNewTask(job.mlKind);
        mvUseBuiltInMacro(job.mlKind);
        mvUseCustomStlQuality();
        moTask.mvSet(L"FileFormat", job.mlFormat);
        moTask.mvSet(L"Part3DPDFThemePath", L"");
        moTask.mvSet(L"Asm3DPDFThemePath", L"");
    }

    /// Runs the task as it is set up, and gives the variables that no earlier such run has read.
    Names moFindNewVariables(const Job& job)
    {
        Names found;
        moVault.moCalls.mvBefore("IZvrTaskInstance::mlGetVariable", [&](const standin::Call& call) {
            if (moKnown.insert(call.moSubject).second)
                found.insert(call.moSubject);
        });
        EXPECT_EQ(mlRun({job.moSource}), S_OK);
        moVault.moCalls.mvReset();
        EXPECT_THAT(found, testing::Not(testing::IsEmpty()));
        return found;
    }

    void mvRunWithOdd(const Job& job, const Names& names)
    {
        SCOPED_TRACE(testing::PrintToString(names));
        mvSetUpTask(job);
        for (const std::wstring& name : names)
            moTask.moVariables[name] = goMakeOddValue(GetParam());
        mlRun({job.moSource});
        EXPECT_THAT(moFinalStatus().mlStatus, testing::AnyOf(ZvrStatus_Done, ZvrStatus_Failed));
    }

    Names moKnown;
};
} // namespace

TEST_P(OddVariables, EveryRunEndsWithAFinalStatus)
{
    const Job converting{kConvertTask, kFormatStl, kPart};
    const Job printing{kPrintTask, kFormatStl, kPart};

    // Those that the add-in reads for itself, which a macro without references brings out, are taken one by one.
    for (const Job& job : {converting,
                           printing,
                           {kConvertTask, kFormatDxf, kPart},
                           {kConvertTask, kFormat3dPdf, kPart},
                           {kConvertTask, kFormat3dPdf, kAssembly}})
    {
        mvSetUpTask(job);
        moTask.mvSet(L"__script", goMakePdfScript() + L"' <VarReplacerScript>");
        for (const std::wstring& name : moFindNewVariables(job))
            mvRunWithOdd(job, {name});
    }

    // The others all take the same way into a built-in macro's text.
    for (const Job& job : {converting, printing})
    {
        mvSetUpTask(job);
        mvRunWithOdd(job, moFindNewVariables(job));
    }
}

INSTANTIATE_TEST_SUITE_P(, OddVariables, testing::ValuesIn(kOddValues), goNameOddValue);
