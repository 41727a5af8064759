#include "cad/VXManager.h"

#include "cad/CVXDocument.h"
#include "cad/CallThread.h"
#include "vault/ZvrManager.h"

#include <algorithm>

class VXManager::ApplicationSink final : public DispatchSink
{
public:
    explicit ApplicationSink(VXManager& session) : DispatchSink(session.moEventGate), moSession(session) {}

private:
    void mvOnEvent(DISPID event, const VARIANT&) override { moSession.mvOnAppEvent(event); }

    VXManager& moSession;
};

HRESULT VXManager::mlConnectEvents()
{
    moEventGate = std::make_shared<EventGate>();
    moApplicationSink = ObjectPtr<DispatchSink>(goCreateObject<ApplicationSink>(*this).get());
    return moApplicationSink->mlConnect(moApplication, __uuidof(DVexdeskEvents));
}

void VXManager::mvDisconnectEvents(std::vector<ComPtr<IUnknown>>* leftReferences)
{
    // Handlers run on other threads in a multi-threaded apartment, and a hooking pass adds to what is left unhooked.
    if (moEventGate)
        moEventGate->mvClose();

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
void VXManager::mvOnAppEvent(DISPID event)
{
    if (event == vxAppEvent_DocumentLoaded)
        mlOnAppEvent22();
    else if (event == vxAppEvent_DocumentActivated)
        mlOnAppEvent7();
    else if (event == vxAppEvent_FileOpened)
        mlOnAppEvent12();
}

HRESULT VXManager::mlHookDocuments()
{
    std::vector<ComPtr<IUnknown>> walked;
    const HRESULT result = glGuard([&] {
        ComPtr<IModelDoc2> document;
        glCheck(moApplication->GetFirstDocument(&document));
        while (document)
        {
            walked.push_back(goQuery<IUnknown>(document));
            mvHookDocument(document, walked.back());
            ComPtr<IModelDoc2> next;
            glCheck(document->GetNext(&next));
            document = next;
        }
    });
    mvTrackUnhooked(walked, result);
    return result;
}

// A later pass usually hooks what an earlier one could not. Only a document that goes, or is still there at the stop,
// without ever having had a sink may have saved an output that was never recorded.
void VXManager::mvTrackUnhooked(const std::vector<ComPtr<IUnknown>>& walked, HRESULT result)
{
    const auto handled = FAILED(result) && !walked.empty() ? walked.end() - 1 : walked.end();
    const auto wasHandled = [&](IUnknown* identity) {
        return std::any_of(walked.begin(), handled,
                           [&](const auto& each) { return each.GetInterfacePtr() == identity; });
    };
    std::erase_if(moUnhooked, [&](const UnhookedDocument& document) {
        if (document.moIdentity ? wasHandled(document.moIdentity) : SUCCEEDED(result))
            return true;
        if (FAILED(result))
            return false;
        mvLogUnhooked(document.mlResult);
        return true;
    });

    if (SUCCEEDED(result))
        return;
    const ComPtr<IUnknown> failed = walked.empty() || moDocuments.contains(walked.back()) ? nullptr : walked.back();
    const auto isFailed = [&](const UnhookedDocument& each) {
        return each.moIdentity.GetInterfacePtr() == failed.GetInterfacePtr();
    };
    if (std::ranges::none_of(moUnhooked, isFailed))
        moUnhooked.push_back({failed, result});
}

void VXManager::mvLogUnhooked(HRESULT result) const
{
    if (moVault)
        moVault->mvLogError(result, L"Attaching event handlers to the open documents.");
}

void VXManager::mvHookDocument(IModelDoc2* document, const ComPtr<IUnknown>& identity)
{
    if (moDocuments.contains(identity))
        return;

    long type = vxDocNONE;
    glCheck(document->GetType(&type));
    if (!CVXDocument::mzbHasEvents(type))
        return;

    const auto sink = goCreateObject<CVXDocument>(moEventGate, *moVault, *this, identity, type, mlTaskKind, moRevision);
    glCheck(sink->mlAdvise());
    moDocuments.emplace(identity, sink);
}

HRESULT VXManager::mlRemoveDocument(const CVXDocument* sink)
{
    const auto entry = std::ranges::find(moDocuments, sink, [](const auto& each) { return each.second.get(); });
    return entry == moDocuments.end() ? S_FALSE : moDocuments.extract(entry).mapped()->mlUnadvise();
}
