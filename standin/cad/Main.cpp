// The stand-in CAD application.
//
//     VEXDESK.EXE /RegServer             installs it
//     VEXDESK.EXE /B or /R               serves automation clients, in batch or regression mode, until one quits it
//     VEXDESK.EXE /BTessor or /RTessor   the same, as the platform launcher starts it

#include "platform/win/ScopeGuard.h"
#include "platform/win/Text.h"
#include "standin/cad/Application.h"
#include "standin/cad/Journal.h"
#include "standin/machine/Programs.h"

#include <cstdio>

namespace
{
/// COM sends the answer to Quit from another thread and does not tell when; it is lost if the process ends first.
constexpr DWORD kLastAnswerMilliseconds = 75;

/// The application's entry in the running object table, under one name.
class Listing
{
public:
    Listing(IVexdesk* application, const wchar_t* prefix)
    {
        ComPtr<IMoniker> name;
        glCheck(CreateItemMoniker(L"!", goFormat(L"%s%lu", prefix, GetCurrentProcessId()).c_str(), &name));
        glCheck(GetRunningObjectTable(0, &moTable));
        glCheck(moTable->Register(ROTFLAGS_REGISTRATIONKEEPSALIVE, application, name, &mlCookie));
    }

    Listing(const Listing&) = delete;
    Listing& operator=(const Listing&) = delete;
    ~Listing() { moTable->Revoke(mlCookie); }

private:
    ComPtr<IRunningObjectTable> moTable;
    DWORD mlCookie = 0;
};

void gvServeCalls()
{
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        DispatchMessageW(&message);
    Sleep(kLastAnswerMilliseconds);
}

void gvServe(const std::wstring& mode)
{
    const bool isForTask = mode == L"/BTessor" || mode == L"/RTessor";
    gvRequireArgument(isForTask || mode == L"/B" || mode == L"/R", L"There is no such mode: " + mode);
    const std::wstring process = std::to_wstring(GetCurrentProcessId());
    gvAppendToJournal(
        L"start", {{L"process", process}, {L"created", goGetCreationTime(GetCurrentProcess())}, {L"arguments", mode}});

    const auto application = goCreateObject<VexdeskApplication>(isForTask);
    if (gbReach(L"start"))
    {
        const Listing oldStyle(application.get(), L"Vextor_PID_");
        const Listing newStyle(application.get(), L"Vextor_LaunchComplete_PID_");
        gvServeCalls();
    }
    else
        gvServeCalls();

    gvReach(L"exit");
    gvAppendToJournal(L"exit", {{L"process", process}});
}
} // namespace

int wmain(int argumentCount, wchar_t** arguments)
{
    const HRESULT result = glServe([&] {
        glCheck(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
        const ScopeGuard uninitialize([] { CoUninitialize(); });
        const std::wstring mode = goJoin({arguments + 1, arguments + argumentCount}, L" ");
        if (gbEqualNoCase(mode, L"/RegServer"))
            gvInstall();
        else
            gvServe(mode);
    });
    if (FAILED(result))
        std::fprintf(stderr, "VEXDESK.EXE failed with 0x%08lX.\n", result);
    return FAILED(result) ? 1 : 0;
}
