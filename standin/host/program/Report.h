#pragma once

#include "standin/host/Host.h"

namespace standin
{
/// Writes a line to the standard output, in UTF-8.
void gvPrintLine(std::wstring_view line);

/// Tells a person how a run goes. Paths in the vault are shown relative to its root.
class Report
{
public:
    /// To be made before the run, so that it can tell what the run has added.
    explicit Report(Vault& vault);

    void mvShowProgress(const Progress& progress) const;
    void mvShowResults(const Task& instance) const;
    void mvShowPrintJobs(const std::wstring& journalPath) const;
    void mvShowErrorLog(const Task& instance) const;

private:
    std::wstring moShowPath(const std::wstring& path) const;
    void mvDescribeVersion(const Version& version, std::vector<std::wstring>& lines) const;

    Vault& moVault;
    std::map<long, long> moVersionsBefore; ///< by file id
};
} // namespace standin
