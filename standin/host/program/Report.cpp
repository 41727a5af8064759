#include "standin/host/program/Report.h"

#include "platform/com/Variant.h"
#include "platform/win/Files.h"
#include "platform/win/Text.h"
#include "standin/document/Record.h"

#include <set>

namespace standin
{
namespace
{
void gvPrintSection(const std::wstring& heading, const std::vector<std::wstring>& lines)
{
    if (!lines.empty())
        gvPrintLine(L"\n" + heading + L":\n  " + goJoin(lines, L"\n  "));
}

/// Those of the keys that have a value, as "key value, key value".
std::wstring goDescribe(const Record& job, std::initializer_list<const wchar_t*> keys)
{
    std::vector<std::wstring> parts;
    for (const std::wstring key : keys)
        if (const std::wstring* value = goFind(job, key); value && !value->empty())
            parts.push_back(key + L" " + *value);
    return goJoin(parts, L", ");
}
} // namespace

void gvPrintLine(std::wstring_view line)
{
    const std::string bytes = goToBytes(line, CP_UTF8) + '\n';
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

Report::Report(Vault& vault) : moVault(vault)
{
    for (const auto& [id, file] : vault.moFiles())
        moVersionsBefore[id] = file.mlCurrentVersion();
}

std::wstring Report::moShowPath(const std::wstring& path) const
{
    std::wstring shown = moVault.moRelativePath(path);
    glReplaceAll(shown, L"\\", L"/");
    return shown;
}

void Report::mvShowProgress(const Progress& progress) const
{
    if (!progress.moText.empty())
        gvPrintLine(goFormat(L"[%ld/%ld] ", progress.mlPosition + 1, progress.mlRange) + moShowPath(progress.moText));
}

void Report::mvShowResults(const Task& instance) const
{
    std::vector<std::wstring> outputs;
    std::vector<std::wstring> sources;
    std::set<long> shown; // a source that a run saved again comes as an output too
    for (const ZvrResultFileItem& result : instance.moResults)
    {
        if (!shown.insert(result.mlFileId).second)
            continue;
        const File* file = moVault.moFindFile(result.mlFileId);
        if (!file)
        {
            sources.push_back(goFormat(L"file %ld (no longer in the vault)", result.mlFileId));
            continue;
        }
        const long* before = goFind(moVersionsBefore, file->mlId);
        const bool isOutput = !before || *before != file->mlCurrentVersion() || file->moCheckOut;
        const std::wstring state =
            goFormat(L" (version %ld, checked %s)", result.mlVersion, file->moCheckOut ? L"out" : L"in");
        (isOutput ? outputs : sources).push_back(moShowPath(file->moPath) + state);
        if (isOutput)
            mvDescribeVersion(file->moCheckOut ? file->moCheckOut->moDraft : file->moVersions.back(), outputs);
    }
    gvPrintSection(L"Source files", sources);
    gvPrintSection(L"Outputs", outputs);
}

// What an output carries besides its content, which a later run must keep or replace as a vault would.
void Report::mvDescribeVersion(const Version& version, std::vector<std::wstring>& lines) const
{
    std::vector<std::wstring> values;
    for (const auto& [configuration, card] : version.moCard)
        for (const auto& [variable, value] : card)
            values.push_back(variable + (configuration.empty() ? L"" : L" (" + configuration + L")") + L" = " +
                             goToText(value));
    if (!values.empty())
        lines.push_back(L"  card: " + goJoin(values, L", "));

    std::vector<std::wstring> targets;
    for (const Reference& reference : version.moReferences)
        if (const File* target = moVault.moFindFile(reference.mlFileId))
            targets.push_back(moShowPath(target->moPath) + goFormat(L" (version %ld)", reference.mlVersion));
    if (!targets.empty())
        lines.push_back(L"  refers to: " + goJoin(targets, L", "));
}

void Report::mvShowPrintJobs(const std::wstring& journalPath) const
{
    std::vector<std::wstring> lines;
    for (Record& job : goReadJournal(journalPath, L"print"))
    {
        lines.push_back(moShowPath(job[L"source"]) + L": " +
                        goDescribe(job, {L"configuration", L"sheets", L"printer", L"copies"}));
        lines.push_back(L"  " +
                        goDescribe(job, {L"paper", L"orientation", L"scale", L"margins", L"header", L"footer"}));
    }
    gvPrintSection(L"Print jobs", lines);
}

// Read from its place on disk: a log that could not be added to the vault is the one most worth seeing.
void Report::mvShowErrorLog(const Task& instance) const
{
    const std::wstring folder = goToText(instance.moGet(L"ErrorLogPath"));
    const bool isAbsolute = folder.starts_with(LR"(\\)") || folder.find(L':') == 1;
    const std::wstring path =
        goJoinPath(isAbsolute ? folder : goJoinPath(moVault.moRoot(), folder), instance.moGuid + L".log");

    const std::wstring text = moShowText(goFromBytes(goReadFile(path).value_or(""), CP_ACP));
    gvPrintSection(L"Error log " + moShowPath(path), goSplit(text, L"\r\n"));
}

void Report::mvShowMacroFailures(const std::wstring& journalPath) const
{
    for (Record& macro : goReadJournal(journalPath, L"macro"))
    {
        if (macro[L"error"] == L"0")
            continue;
        const std::wstring& line = macro[L"line"];
        std::vector<std::wstring> lines;
        if (line != L"0")
            lines.push_back(moShowText(macro[L"text"]));
        lines.push_back(macro[L"message"]);
        const std::wstring place = line == L"0" ? L"" : L" on line " + line;
        gvPrintSection(L"Macro error " + macro[L"error"] + place, lines);
    }
}

std::wstring Report::moShowText(std::wstring text) const
{
    glReplaceAll(text, moVault.moRoot() + L'\\', L"");
    return text;
}
} // namespace standin
