// The stand-in CAD application.
//
//     VEXDESK.EXE /RegServer             installs it
//     VEXDESK.EXE /B or /R               serves automation clients, in batch or regression mode, until one quits it
//     VEXDESK.EXE /BTessor or /RTessor   the same, as the platform launcher starts it

#include "platform/win/Module.h"
#include "platform/win/ScopeGuard.h"
#include "platform/win/Text.h"
#include "standin/cad/Application.h"
#include "standin/cad/Journal.h"
#include "standin/machine/Programs.h"

#include <cstdio>
#include <vector>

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

/// Keeps one stub of each of the application's interfaces for the life of the process.
///
/// Wine's RPC server stops serving an interface when the last stub of it goes, and first waits for the calls to it that
/// are under way. It can miss the end of one that ends meanwhile, and then waits for ever, on the thread that serves
/// every call: a client that calls an object and at once lets go of the last one of its kind (a connection point
/// after Unadvise, a configuration after its name) can hang the application that way on a busy machine. A stub that
/// never goes keeps every interface served.
class KeptStubs
{
public:
    KeptStubs()
    {
        ComPtr<ITypeLib> library;
        glCheck(LoadTypeLibEx(goModulePath(nullptr).c_str(), REGKIND_NONE, &library));
        for (UINT index = 0; index < library->GetTypeInfoCount(); ++index)
            mvKeepIfServed(library, index);
        for (const IID& standard : {IID_IConnectionPointContainer, IID_IConnectionPoint, IID_IEnumConnections})
            mvKeep(standard);
    }

private:
    /// Stands for one interface, which it does not implement: nobody unmarshals its stub, so nobody calls it.
    class Placeholder final : public ComObject<IUnknown>
    {
    public:
        explicit Placeholder(REFIID id) : moId(id) {}

    private:
        IUnknown* moFindInterface(REFIID id) override { return id == moId ? this : nullptr; }

        IID moId;
    };

    void mvKeepIfServed(ITypeLib* library, UINT index)
    {
        ComPtr<ITypeInfo> type;
        TYPEATTR* attributes = nullptr;
        if (FAILED(library->GetTypeInfo(index, &type)) || FAILED(type->GetTypeAttr(&attributes)))
            return;
        const ScopeGuard release([&] { type->ReleaseTypeAttr(attributes); });
        // The event interfaces are the clients' to serve.
        const bool isServed = attributes->typekind == TKIND_INTERFACE ||
                              (attributes->typekind == TKIND_DISPATCH && (attributes->wTypeFlags & TYPEFLAG_FDUAL));
        if (isServed)
            mvKeep(attributes->guid);
    }

    void mvKeep(REFIID id)
    {
        const auto placeholder = goCreateObject<Placeholder>(id);
        ComPtr<IStream> stream;
        glCheck(CreateStreamOnHGlobal(nullptr, TRUE, &stream));
        glCheck(CoMarshalInterface(stream, id, placeholder->moInnerUnknown(), MSHCTX_LOCAL, nullptr,
                                   MSHLFLAGS_TABLESTRONG));
        moStreams.push_back(stream);
    }

    std::vector<ComPtr<IStream>> moStreams;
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

    const KeptStubs keptStubs;
    const auto application = goCreateObject<VexdeskApplication>(isForTask);
    if (gbReach(L"start"))
    {
        const Listing oldStyle(application.get(), L"Vextor_PID_");
        const Listing newStyle(application.get(), L"Vextor_LaunchComplete_PID_");
        gvReach(L"listed");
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
