// The host's handles per start of the CAD application, over those of a bare client that makes the same calls to it:
// it starts the application and finds it in the running object table, listens to it and to its documents, has it run
// a macro, and quits it. Whatever Wine keeps of a server that has ended shows on both sides, and only the rest is the
// add-in's.
//
// The two sides take turns in one process, a start each, so that they share what COM sets up once for the process.

#include "core/util/SettingsLight.h"
#include "platform/com/ComError.h"
#include "platform/com/ComObject.h"
#include "platform/com/Variant.h"
#include "platform/win/Files.h"
#include "platform/win/Text.h"
#include "standin/machine/Programs.h"
#include "standin/machine/RegistryValues.h"
#include "tests/bench/Figures.h"
#include "tests/bench/Workload.h"
#include "tests/support/cad/CadStandIn.h"
#include "tests/support/cad/HandleKinds.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <ocidl.h>

namespace
{
/// The first starts of each side set up what a process keeps for good.
constexpr long kWarmUpStarts = 2;
constexpr long kMeasuredStarts = 8;
/// The first part's run leaves its macro for the bare client.
constexpr long kParts = 1 + kWarmUpStarts + kMeasuredStarts;

constexpr DWORD kPatience = 60'000;
constexpr DWORD kPollPeriod = 100;

using HandleCounts = std::map<std::wstring, long>;

/// Wine does not tell the number, so each value that a handle can have is tried.
HandleCounts goCountHandles()
{
    constexpr ULONG_PTR kStep = 4;
    constexpr ULONG_PTR kHighest = 0x8000;
    HandleCounts counts;
    for (ULONG_PTR value = kStep; value <= kHighest; value += kStep)
        if (std::wstring kind = goKindOfHandle(reinterpret_cast<HANDLE>(value)); !kind.empty())
            ++counts[kind];
    return counts;
}

/// What one side has gained over its measured starts, by kind of handle.
struct Growth
{
    HandleCounts moByKind;

    template <class Start>
    void mvMeasure(Start&& start)
    {
        const HandleCounts before = goCountHandles();
        start();
        for (const auto& [kind, count] : goCountHandles())
            moByKind[kind] += count;
        for (const auto& [kind, count] : before)
            moByKind[kind] -= count;
    }

    long mlTotal() const
    {
        long total = 0;
        for (const auto& [kind, count] : moByKind)
            total += count;
        return total;
    }

    void mvDescribe(const char* side) const
    {
        std::fprintf(stderr, "  %s: %+ld handles in %ld starts (", side, mlTotal(), kMeasuredStarts);
        const char* separator = "";
        for (const auto& [kind, count] : moByKind)
            if (count != 0)
            {
                std::fprintf(stderr, "%s%ls %+ld", separator, kind.c_str(), count);
                separator = ", ";
            }
        std::fprintf(stderr, ")\n");
    }
};

/// Listens to one event interface of one object, and hands every event to a function.
class BareSink final : public ComObject<IDispatch>
{
public:
    using Handler = std::function<void(DISPID)>;

    BareSink(IUnknown* source, REFIID events, Handler handler) : moEvents(events), moHandler(std::move(handler))
    {
        glCheck(goQuery<IConnectionPointContainer>(source)->FindConnectionPoint(events, &moPoint));
        glCheck(moPoint->Advise(this, &mlCookie));
    }

    void mvDisconnect()
    {
        if (moPoint)
            moPoint->Unadvise(mlCookie);
        moPoint = nullptr;
    }

    STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID event, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        const ObjectPtr<BareSink> keepAlive(this);
        return glGuard([&] { moHandler(event); });
    }

private:
    IUnknown* moFindInterface(REFIID id) override { return id == moEvents ? this : ComObject::moFindInterface(id); }

    IID moEvents;
    Handler moHandler;
    ComPtr<IConnectionPoint> moPoint;
    DWORD mlCookie = 0;
};

const IID& goDocumentEvents(long type)
{
    switch (type)
    {
    case vxDocPART:
        return DIID_DPartDocEvents;
    case vxDocASSEMBLY:
        return DIID_DAssemblyDocEvents;
    default:
        return DIID_DDrawingDocEvents;
    }
}

/// What the add-in asks of a document whose output it records: the name of its sheet or configuration.
void goAskNames(IUnknown* document, long type)
{
    Bstr name;
    if (type == vxDocDRAWING)
    {
        ComPtr<ISheet> sheet;
        glCheck(goQuery<IDrawingDoc>(document)->GetCurrentSheet(&sheet));
        if (sheet)
            glCheck(sheet->GetName(name.moOut()));
        return;
    }
    ComPtr<IConfigurationManager> manager;
    ComPtr<IConfiguration> configuration;
    glCheck(goQuery<IModelDoc2>(document)->get_ConfigurationManager(&manager));
    if (manager)
        glCheck(manager->get_ActiveConfiguration(&configuration));
    if (configuration)
        glCheck(configuration->get_Name(name.moOut()));
}

/// One start of the application, driven as the session drives it, by a client that does nothing else.
class BareStart
{
public:
    explicit BareStart(const std::wstring& macro)
    {
        mvStart();
        mvPrepare();
        mvRun(macro);
        mvQuit();
    }

private:
    void mvStart()
    {
        moProcess = goStartProgram(goBuiltPath(LR"(programs\cad\VEXDESK.EXE)"), L"/B");
        const std::wstring name = goFormat(L"Vextor_PID_%lu", GetProcessId(moProcess.get()));
        for (DWORD waited = 0; !moApplication && waited < kPatience; waited += kPollPeriod)
        {
            Sleep(kPollPeriod);
            ComPtr<IRunningObjectTable> table;
            ComPtr<IMoniker> moniker;
            ComPtr<IUnknown> object;
            if (SUCCEEDED(GetRunningObjectTable(0, &table)) &&
                SUCCEEDED(CreateItemMoniker(L"!", name.c_str(), &moniker)))
                table->GetObject(moniker, &object);
            moApplication = goTryQuery<IVexdesk>(object);
        }
        glCheck(moApplication ? S_OK : HRESULT_FROM_WIN32(ERROR_TIMEOUT));
    }

    void mvPrepare()
    {
        Bstr revision;
        glCheck(moApplication->get_RevisionNumber(revision.moOut()));
        for (const long setting : {vxSuppressPrompts, vxSuppressNotifications})
            glCheck(moApplication->SetUserPreferenceToggle(setting, VARIANT_TRUE));
        VARIANT_BOOL done = VARIANT_FALSE;
        glCheck(moApplication->SetUserPreferenceIntegerValue(vxAutoSaveInterval, 0, &done));
        moApplicationSink = goCreateObject<BareSink>(moApplication, __uuidof(DVexdeskEvents), [this](DISPID event) {
            if (event == vxAppEvent_DocumentLoaded || event == vxAppEvent_DocumentActivated ||
                event == vxAppEvent_FileOpened)
                mvHookDocuments();
        });

        moApplication->put_Visible(VARIANT_FALSE);
        glCheck(moApplication->put_WorksInBackground(VARIANT_TRUE));
        ComPtr<IDispatch> frame;
        glCheck(moApplication->get_Frame(&frame));
        long window = 0;
        glCheck(goQuery<IFrame>(frame)->GetWindowHandle(&window));
        ShowWindow(ghFromCadWindow(window), SW_SHOWMAXIMIZED);
        ShowWindow(ghFromCadWindow(window), SW_HIDE);
        moApplication->ShowPane(vxPane_Tasks, VARIANT_FALSE);
        glCheck(moApplication->put_Interactive(VARIANT_FALSE));

        Bstr release;
        Bstr servicePack;
        Bstr build;
        glCheck(moApplication->GetVersionTexts(release.moOut(), servicePack.moOut(), build.moOut()));
    }

    void mvHookDocuments()
    {
        ComPtr<IModelDoc2> document;
        glCheck(moApplication->GetFirstDocument(&document));
        while (document)
        {
            const ComPtr<IUnknown> identity = goQuery<IUnknown>(document);
            if (!moDocuments.contains(identity))
            {
                long type = vxDocNONE;
                glCheck(document->GetType(&type));
                const auto handler = [this, key = identity.GetInterfacePtr(), type](DISPID event) {
                    if (event == vxDocEvent_Destroy)
                        mvDropDocument(key);
                    else if (event == vxDocEvent_FileSave || event == vxPartEvent_Publish ||
                             event == vxAssemblyEvent_Publish)
                        goAskNames(key, type);
                };
                moDocuments.emplace(
                    identity, std::pair(identity, goCreateObject<BareSink>(identity, goDocumentEvents(type), handler)));
            }
            ComPtr<IModelDoc2> next;
            glCheck(document->GetNext(&next));
            document = next;
        }
    }

    void mvDropDocument(IUnknown* identity)
    {
        if (const auto entry = moDocuments.find(identity); entry != moDocuments.end())
            moDocuments.extract(entry).mapped().second->mvDisconnect();
    }

    void mvRun(const std::wstring& macro)
    {
        long error = 0;
        VARIANT_BOOL done = VARIANT_FALSE;
        glCheck(moApplication->RunMacroWithError(Bstr(macro), Bstr(L"VXMacro1"), Bstr(L"main"), vxRunMacro_Default,
                                                 &error, &done));
        glCheck(done ? S_OK : E_FAIL);
    }

    void mvQuit()
    {
        std::exchange(moApplicationSink, {})->mvDisconnect();
        for (const auto& [identity, document] : std::exchange(moDocuments, {}))
            document.second->mvDisconnect();
        glCheck(moApplication->put_WorksInBackground(VARIANT_FALSE));
        glCheck(moApplication->ShowPane(vxPane_Tasks, VARIANT_TRUE));
        glCheck(moApplication->put_Interactive(VARIANT_FALSE));
        VARIANT_BOOL closed = VARIANT_FALSE;
        glCheck(moApplication->CloseDocuments(VARIANT_TRUE, &closed));
        glCheck(moApplication->Quit());
        glCheck(WaitForSingleObject(moProcess.get(), kPatience) == WAIT_OBJECT_0 ? S_OK : E_FAIL);
        moApplication = nullptr;
    }

    UniqueHandle moProcess;
    ComPtr<IVexdesk> moApplication;
    ObjectPtr<BareSink> moApplicationSink;
    /// The reference to a document keeps its identity, which its next proxy would not have.
    std::map<IUnknown*, std::pair<ComPtr<IUnknown>, ObjectPtr<BareSink>>> moDocuments;
};

/// Has the add-in's run of the first part leave its macro in a file, for the bare client to run.
std::wstring goKeepFirstMacro(Workload& workload, const TempFolder& folder)
{
    constexpr wchar_t kCopySetting[] = L"ScriptCopyPath";
    const std::wstring macro = folder.moPath(L"Macro.vxb");
    gvSetRegistryText(HKEY_CURRENT_USER, kAddInKey, kCopySetting, macro);
    const ScopeGuard stopCopying([&] { RegDeleteKeyValueW(HKEY_CURRENT_USER, kAddInKey, kCopySetting); });
    ConvertRun(workload, {workload.moPartPath(0)}).mvRun([](long) {});

    // The bare client writes the same output, which must not be the vault's.
    workload.moVault.mvRemoveFile(workload.moVault.moGetFile(workload.moOutputPath(0)), true);
    return macro;
}
} // namespace

double gdMeasureHandles()
{
    Workload workload(kParts);
    const TempFolder macroFolder;
    const CadStandIn cad;
    const std::wstring macro = goKeepFirstMacro(workload, macroFolder);
    const std::wstring bareOutput = workload.moOutputPath(0);

    Growth host;
    Growth bare;
    for (long part = 1; part < kParts; ++part)
    {
        const bool measured = part > kWarmUpStarts;
        Growth warmUp;
        (measured ? host : warmUp).mvMeasure([&] {
            ConvertRun(workload, {workload.moPartPath(part)}).mvRun([](long) {});
            workload.mvCheckOutput(part);
        });
        (measured ? bare : warmUp).mvMeasure([&] {
            const BareStart start(macro);
            glCheck(gbDeleteFile(bareOutput) ? S_OK : E_FAIL);
        });
    }

    std::fprintf(stderr, "The handles that each side gained in its starts of the CAD application:\n");
    host.mvDescribe("add-in");
    bare.mvDescribe("bare client");
    // A Wine that keeps nothing would leave the bare client level.
    if (bare.mlTotal() == 0)
        return host.mlTotal() == 0 ? 1.0 : HUGE_VAL;
    return static_cast<double>(host.mlTotal()) / bare.mlTotal();
}
