#pragma once

#include "platform/win/Handles.h"
#include "platform/win/Waiter.h"

#include <mutex>
#include <optional>
#include <string>
#include <vector>

/// The process that a session works with. While its handle is held, no other process can be given its id. Other
/// threads may ask for the id and terminate the process; everything else is for the owner's thread.
class CadProcess
{
public:
    /// Creates the process with its main window minimized.
    bool mbCreate(std::wstring commandLine);

    /// Takes a process that someone else has started, in place of the one held. False, and the one held kept, when
    /// the process cannot be opened with the rights to watch and end it.
    bool mbAdopt(DWORD id);

    void mvForget() { mvHold(0, nullptr); }

    /// 0 without a process.
    DWORD mlGetId() const;

    bool mbIsHeld() const { return moHandle != nullptr; }

    /// In bytes; nothing when the process cannot be measured.
    std::optional<size_t> moGetWorkingSet() const;

    void mvTerminate() const;
    bool mbWaitForExit(Waiter& waiter, DWORD milliseconds) const;

private:
    void mvHold(DWORD id, UniqueHandle handle);

    mutable std::mutex moMutex;
    DWORD mlId = 0;
    UniqueHandle moHandle;
};

/// The ids of the machine's processes. A failure is raised.
std::vector<DWORD> goListProcesses();

/// The file name of a process's executable; empty when the process cannot be read.
std::wstring goGetProcessName(HANDLE process);
