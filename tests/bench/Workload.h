#pragma once

// What every figure converts: parts with one output each, which gets card values and a reference to its part.

#include "standin/host/Host.h"
#include "tests/support/Folders.h"

/// A vault of numbered parts in a temporary folder.
class Workload
{
public:
    explicit Workload(long partCount);

    std::wstring moPartPath(long number) const;
    std::wstring moOutputPath(long number) const;

    /// Asks for the outputs' names, card values and references.
    void mvDescribeOutputs(standin::Task& task);

    /// Raises unless that many outputs are checked in, each with its card values and its reference.
    void mvCheckOutputs(long count);
    void mvCheckOutput(long number);

    TempFolder moFolder;
    standin::Vault moVault;
};

/// A convert task over the given files of a workload, or all of it, set up and launched in the registered DLL.
class ConvertRun
{
public:
    explicit ConvertRun(Workload& workload, const std::vector<std::wstring>& paths = {});

    /// Runs the task, and raises unless it ends as done. The listener is told the number of each part as its turn
    /// begins, and then the number of parts, once the CAD application has been stopped.
    void mvRun(const std::function<void(long partsDone)>& listener);

private:
    standin::Selection moSelection;
    standin::Host moHost;
};
