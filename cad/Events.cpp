#include "cad/VXManager.h"

#include "cad/CVXDocument.h"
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

void VXManager::mvDisconnectEvents()
{
    if (!moApplicationSink)
        return;

    moEventGate->mvClose();
    std::exchange(moApplicationSink, {})->mlDisconnect();
    for (const auto& [identity, sink] : std::exchange(moDocuments, {}))
        sink->mlUnadvise();
}

void VXManager::mvOnAppEvent(DISPID event)
{
    HRESULT result = S_OK;
    if (event == vxAppEvent_DocumentLoaded)
        result = mlOnAppEvent22();
    else if (event == vxAppEvent_DocumentActivated)
        result = mlOnAppEvent7();
    else if (event == vxAppEvent_FileOpened)
        result = mlOnAppEvent12();

    // What a document without a sink writes would never reach the vault.
    if (FAILED(result))
        moVault->mvLogError(result, L"Attaching event handlers to the open documents.");
}

HRESULT VXManager::mlHookDocuments()
{
    return glGuard([this] {
        ComPtr<IModelDoc2> document;
        glCheck(moApplication->GetFirstDocument(&document));
        while (document)
        {
            mvHookDocument(document);
            ComPtr<IModelDoc2> next;
            glCheck(document->GetNext(&next));
            document = next;
        }
    });
}

void VXManager::mvHookDocument(IModelDoc2* document)
{
    const ComPtr<IUnknown> identity = goQuery<IUnknown>(document);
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
