#include "tests/bench/Workload.h"

#include "core/task/FileCardData.h"
#include "platform/com/ComError.h"
#include "platform/win/Text.h"

namespace
{
// Wine reads a whole folder to find that a name is not in it, which would make large folders the thing measured.
constexpr long kFilesInFolder = 50;

constexpr char kPart[] = "Vextor part\ncard Description = Spacer\n";

std::wstring goStem(long number)
{
    return goFormat(LR"(%03ld\Part%05ld)", number / kFilesInFolder, number);
}
} // namespace

Workload::Workload(long partCount) : moVault(moFolder.moPath())
{
    for (long number = 0; number < partCount; ++number)
        moVault.moStoreFile(moPartPath(number), kPart);
}

std::wstring Workload::moPartPath(long number) const
{
    return moFolder.moPath(goStem(number) + L".vxtprt");
}

std::wstring Workload::moOutputPath(long number) const
{
    return moFolder.moPath(goStem(number) + L".pdf");
}

void Workload::mvDescribeOutputs(standin::Task& task)
{
    moVault.mlDefineVariable(L"Source version");
    task.mvSet(L"OutputPath", LR"(<Path>\<Filename>)");
    task.mvSet(kFileCardDataVariable,
               goFormat(L"Description;%ld;Description\nSource version;%ld;\n", kSourceCardVariable, kSourceVersion));
    task.mvSet(L"RefToSource", true);
}

void Workload::mvCheckOutputs(long count)
{
    for (long number = 0; number < count; ++number)
        mvCheckOutput(number);
}

void Workload::mvCheckOutput(long number)
{
    standin::File* output = moVault.moFindFile(moOutputPath(number));
    if (!output || output->moCheckOut || output->moVersion().moCard.empty() || output->moVersion().moReferences.empty())
        gvThrowComError(E_FAIL, L"This output is not complete: " + moOutputPath(number));
}

ConvertRun::ConvertRun(Workload& workload, const std::vector<std::wstring>& paths)
    : moSelection(workload.moVault, paths.empty() ? std::vector{workload.moVault.moRoot()} : paths),
      moHost(workload.moVault, standin::goCreateRegisteredAddIn(), standin::TaskKind::Convert)
{
    moHost.mvSetUp();
    glCheck(moHost.mbLaunch(moSelection) ? S_OK : E_ABORT);
    workload.mvDescribeOutputs(moHost.moInstance);
}

void ConvertRun::mvRun(const std::function<void(long partsDone)>& listener)
{
    standin::Task& instance = moHost.moInstance;
    instance.moOnProgress = [&](const standin::Progress& progress) {
        if (progress.mlPosition < progress.mlRange)
            listener(progress.mlPosition);
    };
    glCheck(moHost.moRun(moSelection).mlResult);
    if (instance.mlStatus != ZvrStatus_Done)
        gvThrowComError(E_FAIL, L"The run did not end as done.");
}
