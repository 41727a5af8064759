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
    /// What the CAD application's journal tells of each macro that did not compile or stopped on an error.
    void mvShowMacroFailures(const std::wstring& journalPath) const;

private:
    std::wstring moShowPath(const std::wstring& path) const;
    /// Paths inside the vault, which the add-in writes into macros and logs, are shown relative to its root.
    std::wstring moShowText(std::wstring text) const;
    void mvDescribeVersion(const Version& version, std::vector<std::wstring>& lines) const;

    Vault& moVault;
    std::map<long, long> moVersionsBefore; ///< by file id
};
} // namespace standin
