#pragma once

#include "cad/VXManager.h"
#include "core/task/MacroBuilder.h"
#include "tests/support/PrivateRegistry.h"
#include "tests/support/QuickWaiter.h"
#include "tests/support/cad/CadStandIn.h"
#include "tests/support/session/Machine.h"
#include "tests/support/session/Macros.h"
#include "tests/support/vault/VaultFixture.h"
#include "vault/ZvrManager.h"

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

/// A session with the stand-in CAD application, over an empty vault and a registry that has only the application.
class SessionFixture : public VaultFixture
{
protected:
    SessionFixture();

    /// The test fails when the stop leaves a process or a sink behind.
    ~SessionFixture() override;

    void mvBeginRun(e_taskKind kind);
    HRESULT mlRun(const std::wstring& statements = {});

    /// Has the session write its trace into a file of the test's folder, whose text moTrace gives.
    void mvTraceToFile();
    std::wstring moTrace() const;

    /// One field of each of the application's journal entries of a kind.
    std::vector<std::wstring> moJournal(std::wstring_view event, const std::wstring& field) const;
    size_t mlCountStarts() const { return moCad.moJournal(L"start").size(); }

    PrivateRegistry moRegistry;
    CadStandIn moCad;
    QuickWaiter moWaiter;
    MacroBuilder moBuilder;
    ZvrManager::File moSource;
    ZvrManager moVaultLayer{moWaiter};
    VXManager moSession{moWaiter};

private:
    long mlObjectsBefore = ModuleLock::mzlCount();
};

/// Ends a process when the time is up, unless it is dismissed first: a call into the process that would never return
/// then fails, and the test can tell that the code under test waited for it.
class ProcessRescue
{
public:
    ProcessRescue(DWORD processId, DWORD milliseconds);
    ProcessRescue(const ProcessRescue&) = delete;
    ProcessRescue& operator=(const ProcessRescue&) = delete;
    ~ProcessRescue();

    bool mbWasNeeded() const { return mbNeeded; }

    /// Ends the process now, and waits until it has gone.
    void mvEnd();

private:
    UniqueHandle moProcess;
    UniqueHandle moDismissed{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
    std::atomic<bool> mbNeeded = false;
    std::thread moThread;
};
