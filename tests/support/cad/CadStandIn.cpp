#include "tests/support/cad/CadStandIn.h"

#include "platform/com/ComError.h"
#include "standin/cad/Quirks.h"
#include "standin/machine/Programs.h"

namespace
{
constexpr DWORD kPatienceMilliseconds = 60'000;
constexpr DWORD kPollMilliseconds = 5;

/// The process of a journal's start record; empty when it has ended, even if another one has its id by now.
UniqueHandle goOpenCadProcess(const Record& start)
{
    UniqueHandle process(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | PROCESS_TERMINATE | SYNCHRONIZE, FALSE,
                                     std::stoul(start.at(L"process"))));
    const bool isRunning = process && WaitForSingleObject(process.get(), 0) == WAIT_TIMEOUT &&
                           goGetCreationTime(process.get()) == start.at(L"created");
    return isRunning ? std::move(process) : nullptr;
}

ComPtr<IMoniker> goListingName(const std::wstring& processId)
{
    ComPtr<IMoniker> name;
    glCheck(CreateItemMoniker(L"!", (L"Vextor_PID_" + processId).c_str(), &name));
    return name;
}

ComPtr<IRunningObjectTable> goRunningObjects()
{
    ComPtr<IRunningObjectTable> table;
    glCheck(GetRunningObjectTable(0, &table));
    return table;
}

ComPtr<IVexdesk> goFindListed(const std::wstring& processId)
{
    ComPtr<IUnknown> object;
    goRunningObjects()->GetObject(goListingName(processId), &object);
    return goTryQuery<IVexdesk>(object);
}

/// Asks only the table, not the application.
bool gbIsListed(const std::wstring& processId)
{
    return goRunningObjects()->IsRunning(goListingName(processId)) == S_OK;
}
} // namespace

CadStandIn::CadStandIn(const std::wstring& quirks) : moJournalPath(moFolder.moPath(L"Journal.txt"))
{
    SetEnvironmentVariableW(kCadJournalVariable, moJournalPath.c_str());
    mvSetQuirks(quirks);
}

CadStandIn::~CadStandIn()
{
    for (const Record& start : moJournal(L"start"))
        if (const UniqueHandle process = goOpenCadProcess(start); process && TerminateProcess(process.get(), 1))
            WaitForSingleObject(process.get(), kPatienceMilliseconds);
    SetEnvironmentVariableW(kCadJournalVariable, nullptr);
    SetEnvironmentVariableW(kCadQuirksVariable, nullptr);
}

void CadStandIn::mvSetQuirks(const std::wstring& quirks) const
{
    SetEnvironmentVariableW(kCadQuirksVariable, quirks.c_str());
}

std::vector<DWORD> CadStandIn::moRunning() const
{
    std::vector<DWORD> running;
    for (const Record& start : moJournal(L"start"))
        if (goOpenCadProcess(start))
            running.push_back(std::stoul(start.at(L"process")));
    return running;
}

ComPtr<IVexdesk> CadStandIn::moStart(const std::wstring& mode) const
{
    return moAttach(mlStartProgram(mode));
}

ComPtr<IVexdesk> CadStandIn::moAttach(size_t number) const
{
    ComPtr<IVexdesk> application;
    mvAwait(number, [&](const std::wstring& processId) { return (application = goFindListed(processId)) != nullptr; });
    return application;
}

DWORD CadStandIn::mlStartUncalled(const std::wstring& mode) const
{
    DWORD id = 0;
    mvAwait(mlStartProgram(mode), [&](const std::wstring& processId) {
        id = std::stoul(processId);
        return gbIsListed(processId);
    });
    return id;
}

size_t CadStandIn::mlStartProgram(const std::wstring& mode) const
{
    const size_t earlier = moJournal(L"start").size();
    goStartProgram(goBuiltPath(LR"(programs\cad\VEXDESK.EXE)"), mode);
    return earlier + 1;
}

void CadStandIn::mvAwait(size_t number, const std::function<bool(const std::wstring& processId)>& isThere) const
{
    for (DWORD waited = 0; waited < kPatienceMilliseconds; waited += kPollMilliseconds)
    {
        if (const std::vector<Record> starts = moJournal(L"start"); starts.size() >= number)
            if (isThere(starts[number - 1].at(L"process")))
                return;
        Sleep(kPollMilliseconds);
    }
    gvThrowComError(HRESULT_FROM_WIN32(ERROR_TIMEOUT));
}

Record goReadOutput(const std::wstring& path)
{
    const std::vector<Record> records = goReadRecords(path);
    return records.empty() ? Record() : records.front();
}
