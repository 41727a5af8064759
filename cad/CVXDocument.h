#pragma once

#include "cad/CVXView.h"
#include "cad/CadRevision.h"
#include "core/task/TaskValues.h"
#include "platform/sdk/Cad.h"

#include <string>
#include <vector>

class VXManager;
class ZvrManager;

/// Listens to one open document, and records with the vault layer each file that the document is about to write. A
/// handler's failure goes to the run's error log. Its handlers touch the session and the vault layer only while they
/// hold the event gate.
class CVXDocument final : public DispatchSink
{
public:
    /// True for a part, an assembly or a drawing.
    static bool mzbHasEvents(long documentType);

    CVXDocument(std::shared_ptr<EventGate> gate, ZvrManager& vault, VXManager& session, IUnknown* document, long type,
                e_taskKind taskKind, CadRevision revision);

    /// Connects to the document and, for a print task, to its views. After a failure nothing is connected.
    HRESULT mlAdvise();
    HRESULT mlUnadvise();

    /// The same without a call into the application, which may never answer: the references to it that the sink held
    /// are added to `references` instead of being let go of.
    void mvUnadviseWithoutCalls(std::vector<ComPtr<IUnknown>>& references);

    /// The document is being printed.
    void mvOnViewEvent();

private:
    void mvAdviseViews();

    void mvOnEvent(DISPID event, const VARIANT& argument) override;
    HRESULT mlOnFileSave(const std::wstring& path);
    HRESULT mlOnDxfDwgSave(const std::wstring& path);
    HRESULT mlOnDestroy();

    bool mbIsPartDxfDwg(const std::wstring& path) const;
    std::vector<std::wstring> moGetFlatPatternPaths(const std::wstring& path) const;
    void mvRecordOutput(const std::wstring& path, bool fromView);
    std::wstring moGetNamesText(IUnknown* document) const;
    HRESULT mlSyncDrawingItems(IUnknown* drawing) const;

    /// For a handler, which calls it outside the gate's hold: a stop that gives up on the handler lets go of the
    /// sink's own.
    ComPtr<IUnknown> moGetDocument() const;
    void mvLogError(HRESULT result, const std::wstring& context) const;

    ZvrManager& moVault;
    VXManager& moSession;
    ComPtr<IUnknown> moDocument;
    long mlType;
    e_taskKind mlTaskKind;
    CadRevision moRevision;
    std::vector<ObjectPtr<CVXView>> moViews;
};
