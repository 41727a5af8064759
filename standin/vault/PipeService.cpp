/*
 * Runs one named pipe from a background thread: a client connects, sends one message and reads
 * back an HRESULT. The constructor waits for a named mutex, creates the first pipe instance and
 * hands it to the thread; the destructor stops the thread before it lets the mutex go. Received
 * notices are shared between the thread and callers under a lock, and are stored before the answer
 * is written.
 */
#include "standin/vault/PipeService.h"

#include "platform/com/ComError.h"
#include "platform/sdk/Vault.h"
#include "platform/win/Text.h"

#include <utility>

namespace standin
{
namespace
{
struct Message
{
    long mlCode;
    wchar_t moPath[MAX_PATH + 1];
};

UniqueHandle goCreatePipeInstance()
{
    return goOwnFile(CreateNamedPipeW(kZvrPipeName, PIPE_ACCESS_DUPLEX, PIPE_TYPE_MESSAGE | PIPE_READMODE_MESSAGE,
                                      PIPE_UNLIMITED_INSTANCES, sizeof(Message), sizeof(Message), 0, nullptr));
}
} // namespace

PipeService::PipeService(std::wstring folder)
    : moFolder(std::move(folder)), moOnlyService(CreateMutexW(nullptr, FALSE, L"StandInVaultPipeService"))
{
    // The mutex belongs to the thread that waits here, so the service has to be destroyed on that
    // same thread for ReleaseMutex to work.
    WaitForSingleObject(moOnlyService.get(), INFINITE);
    UniqueHandle pipe = goCreatePipeInstance();
    if (!pipe)
        gvThrowComError(glLastError());
    moThread = std::thread(&PipeService::mvServe, this, std::move(pipe));
}

PipeService::~PipeService()
{
    // A client that says nothing wakes the thread.
    mbStopping = true;
    // Connecting ends the wait in ConnectNamedPipe. The flag is set before this, so that the loop
    // finds it on its next test, and the handle closes at once, so that the pending read fails and
    // nothing is stored.
    goOwnFile(CreateFileW(kZvrPipeName, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    moThread.join();
    ReleaseMutex(moOnlyService.get());
}

std::vector<PipeNotice> PipeService::moNotices() const
{
    const std::lock_guard guard(moLock);
    return moReceived;
}

void PipeService::mvServe(UniqueHandle listening)
{
    while (listening && !mbStopping)
    {
        ConnectNamedPipe(listening.get(), nullptr);
        // Senders do not wait for a busy pipe, so the next instance listens before this one answers.
        const UniqueHandle connected = std::exchange(listening, goCreatePipeInstance());
        glGuard([&] { mvReceive(connected.get()); });
    }
}

void PipeService::mvReceive(HANDLE pipe)
{
    Message message = {};
    DWORD size = 0;
    if (!ReadFile(pipe, &message, sizeof message, &size, nullptr))
        return;

    const std::wstring path(message.moPath, wcsnlen(message.moPath, MAX_PATH));
    // The sender transmits only the used part of the path and its terminator: a path of 10
    // characters makes 4 + 11 * 2 = 26 bytes.
    const bool wellFormed = size == sizeof message.mlCode + (path.size() + 1) * sizeof(wchar_t);
    const bool isKept = wellFormed && gbStartsWithNoCase(path, moFolder + L'\\');
    if (isKept)
    {
        const std::lock_guard guard(moLock);
        moReceived.push_back({message.mlCode, path});
    }
    const HRESULT answer = wellFormed ? S_OK : E_INVALIDARG;
    if (isKept && mbSilent)
        ReadFile(pipe, &message, sizeof message, &size, nullptr); // returns when the sender hangs up
    else
        WriteFile(pipe, &answer, sizeof answer, &size, nullptr);
}
} // namespace standin
