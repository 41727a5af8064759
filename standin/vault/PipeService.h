#pragma once

#include "platform/win/Handles.h"

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace standin
{
struct PipeNotice
{
    long mlCode = 0;
    std::wstring moPath;

    bool operator==(const PipeNotice&) const = default;
};

/// Runs the host's pipe service for the length of its scope. A machine has one such pipe: a second service waits for
/// the first to end, and each keeps only the notices about paths in its own folder.
class PipeService
{
public:
    explicit PipeService(std::wstring folder);
    PipeService(const PipeService&) = delete;
    PipeService& operator=(const PipeService&) = delete;
    ~PipeService();

    /// A notice is here by the time its sender has the answer. A malformed message is not kept.
    std::vector<PipeNotice> moNotices() const;

    /// From now on the sender of a notice that is kept gets no answer.
    void mvFallSilent() { mbSilent = true; }

private:
    void mvServe(UniqueHandle listening);
    void mvReceive(HANDLE pipe);

    std::wstring moFolder;
    UniqueHandle moOnlyService;
    mutable std::mutex moLock;
    std::vector<PipeNotice> moReceived;
    std::atomic<bool> mbSilent = false;
    std::atomic<bool> mbStopping = false;
    std::thread moThread;
};
} // namespace standin
