#pragma once

// Directing and watching the stand-in CAD application. What it can be told is listed in standin/cad/Quirks.h; what it
// writes, in standin/document/Record.h, standin/cad/Export.h and standin/cad/Printing.h.

#include "platform/com/ComPtr.h"
#include "platform/sdk/Cad.h"
#include "standin/document/Record.h"
#include "tests/support/Folders.h"

#include <functional>

/// For its scope, every CAD application that this process starts, directly or through other programs, has the given
/// quirks and keeps a journal. Those that still run at its end are terminated.
class CadStandIn
{
public:
    explicit CadStandIn(const std::wstring& quirks = {});
    CadStandIn(const CadStandIn&) = delete;
    CadStandIn& operator=(const CadStandIn&) = delete;
    ~CadStandIn();

    /// For the applications started from now on; ";" stands between quirks.
    void mvSetQuirks(const std::wstring& quirks) const;

    std::vector<Record> moJournal(std::wstring_view event) const { return goReadJournal(moJournalPath, event); }

    /// The process ids of the applications of this scope that have not ended.
    std::vector<DWORD> moRunning() const;

    /// Starts an application for a test that has no session, and waits until it can be called.
    ComPtr<IVexdesk> moStart(const std::wstring& mode = L"/B") const;

    /// Waits for the application that is the `number`th, from 1, to start in this scope. Raises when none comes.
    ComPtr<IVexdesk> moAttach(size_t number) const;

    /// Starts an application and waits until it has entered the running object table, without a call into it: for one
    /// that is not to answer. Its process id.
    DWORD mlStartUncalled(const std::wstring& mode = L"/B") const;

private:
    /// The number of the application, from 1, in this scope.
    size_t mlStartProgram(const std::wstring& mode) const;

    /// Until `isThere` says yes of the process id of the `number`th application; raises when it never does.
    void mvAwait(size_t number, const std::function<bool(const std::wstring& processId)>& isThere) const;

    TempFolder moFolder;
    std::wstring moJournalPath;
};

/// What an output file says of itself; empty when there is no such file.
Record goReadOutput(const std::wstring& path);
