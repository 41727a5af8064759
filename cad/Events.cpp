#include "cad/VXManager.h"

#include "cad/CVXDocument.h"
#include "cad/CallThread.h"
#include "cad/Trace.h"
#include "vault/ZvrManager.h"

#include <algorithm>

class VXManager::ApplicationSink final : public DispatchSink
{
public:
    explicit ApplicationSink(VXManager& session) : DispatchSink(session.moEventGate), moSession(session) {}

private:
    void mvOnEvent(DISPID event, const VARIANT&) override { moSession.mvOnAppEvent(event, *moGetGate()); }

    VXManager& moSession;
};

HRESULT VXManager::mlConnectEvents()
{
    moEventGate = std::make_shared<EventGate>();
    mbHandlerGivenUp = false;
    moApplicationSink = ObjectPtr<DispatchSink>(goCreateObject<ApplicationSink>(*this).get());
    return moApplicationSink->mlConnect(moApplication, __uuidof(DVexdeskEvents));
}

bool VXManager::mbShutOutHandlers()
{
    if (!moEventGate || moEventGate->mbClose(moWaiter, kForeignCallBound))
        return true;
    if (std::exchange(mbHandlerGivenUp, true))
        return false;

    // The handler may have been about to record an output.
    gvTrace(L"An event handler has not come back from VX within %lu ms, and is given up on", kForeignCallBound);
    if (moVault)
        moVault->mvLogError(RPC_E_TIMEOUT, L"Waiting for an event handler, which the application did not answer.");
    return false;
}

void VXManager::mvDisconnectEvents(std::vector<ComPtr<IUnknown>>* leftReferences)
{
    // Handlers run on other threads in a multi-threaded apartment, and a hooking pass adds to what is left unhooked.
    mbShutOutHandlers();

    // Whatever these have saved since their pass failed has not been recorded.
    for (UnhookedDocument& document : std::exchange(moUnhooked, {}))
    {
        mvLogUnhooked(document.mlResult);
        if (leftReferences)
            gvSetAside(*leftReferences, document.moIdentity.Detach());
    }
    if (!moApplicationSink)
        return;

    const ObjectPtr<DispatchSink> application = std::exchange(moApplicationSink, {});
    if (leftReferences)
        gvSetAside(*leftReferences, application->moDisconnectWithoutCalls().Detach());
    else
        application->mlDisconnect();
    for (const auto& [identity, sink] : std::exchange(moDocuments, {}))
        if (leftReferences)
            sink->mvUnadviseWithoutCalls(*leftReferences);
        else
            sink->mlUnadvise();
}

// A failed pass waits for the next event; mlHookDocuments keeps what it has left undone.
void VXManager::mvOnAppEvent(DISPID event, EventGate& gate)
{
    if (event == vxAppEvent_DocumentLoaded)
        mlOnAppEvent22(gate);
    else if (event == vxAppEvent_DocumentActivated)
        mlOnAppEvent7(gate);
    else if (event == vxAppEvent_FileOpened)
        mlOnAppEvent12(gate);
}

// Each call into the application is made outside the gate's hold, so that a stop can give up on the pass while it
// waits for an answer that does not come; the session is touched only under the hold.
HRESULT VXManager::mlHookDocuments(EventGate& gate)
{
    std::vector<ComPtr<IUnknown>> walked;
    const HRESULT result = glGuard([&] {
        ComPtr<IVexdesk> application;
        {
            const EventGate::Hold held = gate.moHoldOrRaise();
            application = moApplication;
        }
        ComPtr<IModelDoc2> document;
        glCheck(application->GetFirstDocument(&document));
        while (document)
        {
            walked.push_back(goQuery<IUnknown>(document));
            mvHookDocument(gate, document, walked.back());
            ComPtr<IModelDoc2> next;
            glCheck(document->GetNext(&next));
            document = next;
        }
    });

    // Let go of after the hold, since the last reference to a document that has gone is let go of by a call.
    std::vector<UnhookedDocument> settled;
    if (const EventGate::Hold held = gate.moHold())
        settled = moTrackUnhooked(walked, result);
    return result;
}

// A later pass usually hooks what an earlier one could not. Only a document that goes, or is still there at the stop,
// without ever having had a sink may have saved an output that was never recorded.
std::vector<VXManager::UnhookedDocument> VXManager::moTrackUnhooked(const std::vector<ComPtr<IUnknown>>& walked,
                                                                    HRESULT result)
{
    const auto handled = FAILED(result) && !walked.empty() ? walked.end() - 1 : walked.end();
    const auto wasHandled = [&](IUnknown* identity) {
        return std::any_of(walked.begin(), handled,
                           [&](const auto& each) { return each.GetInterfacePtr() == identity; });
    };
    const auto settled =
        std::stable_partition(moUnhooked.begin(), moUnhooked.end(), [&](const UnhookedDocument& document) {
            if (document.moIdentity ? wasHandled(document.moIdentity) : SUCCEEDED(result))
                return false;
            if (FAILED(result))
                return true;
            mvLogUnhooked(document.mlResult);
            return false;
        });
    std::vector<UnhookedDocument> gone(std::make_move_iterator(settled), std::make_move_iterator(moUnhooked.end()));
    moUnhooked.erase(settled, moUnhooked.end());

    if (SUCCEEDED(result))
        return gone;
    const ComPtr<IUnknown> failed = walked.empty() || moDocuments.contains(walked.back()) ? nullptr : walked.back();
    const auto isFailed = [&](const UnhookedDocument& each) {
        return each.moIdentity.GetInterfacePtr() == failed.GetInterfacePtr();
    };
    if (std::ranges::none_of(moUnhooked, isFailed))
        moUnhooked.push_back({failed, result});
    return gone;
}

void VXManager::mvLogUnhooked(HRESULT result) const
{
    if (moVault)
        moVault->mvLogError(result, L"Attaching event handlers to the open documents.");
}

void VXManager::mvHookDocument(EventGate& gate, IModelDoc2* document, const ComPtr<IUnknown>& identity)
{
    {
        const EventGate::Hold held = gate.moHoldOrRaise();
        if (moDocuments.contains(identity))
            return;
    }

    long type = vxDocNONE;
    glCheck(document->GetType(&type));
    if (!CVXDocument::mzbHasEvents(type))
        return;

    ObjectPtr<CVXDocument> sink;
    {
        const EventGate::Hold held = gate.moHoldOrRaise();
        sink = goCreateObject<CVXDocument>(moEventGate, *moVault, *this, identity, type, mlTaskKind, moRevision);
    }
    glCheck(sink->mlAdvise());
    if (const EventGate::Hold held = gate.moHold())
    {
        moDocuments.emplace(identity, sink);
        return;
    }
    sink->mlUnadvise();
    gvThrowComError(E_ABORT);
}

ObjectPtr<CVXDocument> VXManager::moRemoveDocument(const CVXDocument* sink)
{
    const auto entry = std::ranges::find(moDocuments, sink, [](const auto& each) { return each.second.get(); });
    return entry == moDocuments.end() ? ObjectPtr<CVXDocument>() : moDocuments.extract(entry).mapped();
}
