/*
 * Turns the events of an open document into entries in the vault layer. mvOnEvent sorts what
 * arrives into a closing, a save or a DXF/DWG save, while prints come in from the views through
 * mvOnViewEvent; both ways of recording meet in mvRecordOutput. The handlers take the gate's hold
 * in short stretches, copy out what they need and let it end before they call the application.
 * Events arrive only after mlAdvise has connected the sinks, and mlUnadvise undoes that.
 */
#include "cad/CVXDocument.h"

#include "cad/CallThread.h"
#include "cad/DocumentQueries.h"
#include "cad/VXManager.h"
#include "platform/win/Files.h"
#include "platform/win/Text.h"
#include "vault/ZvrManager.h"

#include <algorithm>

namespace
{
/// The events that differ between the types of document. Publishing writes a file just as saving does, which
/// is all that a drawing can do.
struct DocumentEvents
{
    long mlType;
    const IID& moInterface;
    DISPID mlDxfDwgSave;
    DISPID mlPublish;
};

constexpr DocumentEvents kDocumentEvents[] = {
    {vxDocPART, DIID_DPartDocEvents, vxPartEvent_DxfDwgSave, vxPartEvent_Publish},
    {vxDocASSEMBLY, DIID_DAssemblyDocEvents, vxAssemblyEvent_DxfDwgSave, vxAssemblyEvent_Publish},
    {vxDocDRAWING, DIID_DDrawingDocEvents, vxDrawingEvent_DxfDwgSave, vxDocEvent_FileSave},
};

const DocumentEvents* goFindEvents(long type)
{
    const auto found = std::ranges::find(kDocumentEvents, type, &DocumentEvents::mlType);
    return found == std::end(kDocumentEvents) ? nullptr : found;
}
} // namespace

bool CVXDocument::mzbHasEvents(long documentType)
{
    return goFindEvents(documentType) != nullptr;
}

// The type has to be one that mzbHasEvents accepts: mlAdvise and mvOnEvent use the result of
// goFindEvents without a null check.
CVXDocument::CVXDocument(std::shared_ptr<EventGate> gate, ZvrManager& vault, VXManager& session, IUnknown* document,
                         long type, e_taskKind taskKind, CadRevision revision)
    : DispatchSink(std::move(gate)), moVault(vault), moSession(session), moDocument(document), mlType(type),
      mlTaskKind(taskKind), moRevision(revision)
{
}

HRESULT CVXDocument::mlAdvise()
{
    const HRESULT result = glGuard([this] {
        if (mlTaskKind == kPrintTask)
            mvAdviseViews();
        return mlConnect(moDocument, goFindEvents(mlType)->moInterface);
    });
    // The views are connected before the document, so a failure may leave some of them connected.
    // The first error is returned, not that of the clean-up.
    if (FAILED(result))
        mlUnadvise();
    return result;
}

void CVXDocument::mvAdviseViews()
{
    ComPtr<IModelView> view;
    glCheck(goQuery<IModelDoc2>(moDocument)->GetFirstModelView(&view));
    while (view)
    {
        // Stored before it is connected, so that mlUnadvise also finds a view whose connection
        // failed.
        moViews.push_back(goCreateObject<CVXView>(moGetGate(), *this));
        glCheck(moViews.back()->mlConnect(view, DIID_DModelViewEvents));
        ComPtr<IModelView> next;
        glCheck(view->GetNext(&next));
        view = next;
    }
}

HRESULT CVXDocument::mlUnadvise()
{
    const HRESULT result = mlDisconnect();
    // The list is emptied before the first disconnect, so a repeated call finds no views. Only the
    // result for the document's own connection is returned.
    for (const ObjectPtr<CVXView>& view : std::exchange(moViews, {}))
        view->mlDisconnect();
    moDocument = nullptr;
    return result;
}

void CVXDocument::mvUnadviseWithoutCalls(std::vector<ComPtr<IUnknown>>& references)
{
    // Detach hands over each reference without releasing it, since a release would be a call into
    // the application.
    gvSetAside(references, moDisconnectWithoutCalls().Detach());
    for (const ObjectPtr<CVXView>& view : std::exchange(moViews, {}))
        gvSetAside(references, view->moDisconnectWithoutCalls().Detach());
    gvSetAside(references, moDocument.Detach());
}

void CVXDocument::mvOnEvent(DISPID event, const VARIANT& argument)
{
    if (event == vxDocEvent_Destroy)
        mlOnDestroy();

    const DocumentEvents& events = *goFindEvents(mlType);
    const bool isSave = event == vxDocEvent_FileSave || event == events.mlPublish;
    if (!isSave && event != events.mlDxfDwgSave)
        return;

    // Declared outside the guarded call so that the error message can name the path; it is still
    // empty if the argument could not be converted.
    std::wstring path;
    const HRESULT result = glGuard([&] {
        path = goToText(argument);
        return isSave ? mlOnFileSave(path) : mlOnDxfDwgSave(path);
    });
    if (FAILED(result))
        mvLogError(result, L"Recording the output file '" + path + L"'.");
}

HRESULT CVXDocument::mlOnFileSave(const std::wstring& path)
{
    // The two save handlers divide the files by the same test, so that none is recorded twice: a
    // part's "a.dxf" is left to mlOnDxfDwgSave, while an assembly's "a.dxf" is recorded here and
    // ignored there.
    if (!mbIsPartDxfDwg(path))
        mvRecordOutput(path, false);
    return S_OK;
}

HRESULT CVXDocument::mlOnDxfDwgSave(const std::wstring& path)
{
    if (!mbIsPartDxfDwg(path))
        return S_OK;
    bool perFlatPattern = false;
    {
        // The hold ends with this block, before moGetFlatPatternPaths takes one of its own and
        // asks the document for names.
        const EventGate::Hold held = moGetGate()->moHoldOrRaise();
        perFlatPattern = moSession.mbIsOneFilePerFlatPattern();
    }
    for (const std::wstring& output : perFlatPattern ? moGetFlatPatternPaths(path) : std::vector{path})
        mvRecordOutput(output, false);
    return S_OK;
}

HRESULT CVXDocument::mlOnDestroy()
{
    // Keeps the removed sink alive past the hold, so that mlUnadvise can call the application
    // after the hold has ended.
    ObjectPtr<CVXDocument> removed;
    if (const EventGate::Hold held = moGetGate()->moHold())
        removed = moSession.moRemoveDocument(this);
    return removed ? removed->mlUnadvise() : S_FALSE;
}

void CVXDocument::mvOnViewEvent()
{
    const HRESULT result = glGuard([this] {
        Bstr path;
        // A print has no output file, so the entry carries the document's own path.
        glCheck(goQuery<IModelDoc2>(moGetDocument())->GetPathName(path.moOut()));
        mvRecordOutput(path.moText(), true);
    });
    if (FAILED(result))
        mvLogError(result, L"Recording a printed document.");
}

ComPtr<IUnknown> CVXDocument::moGetDocument() const
{
    const EventGate::Hold held = moGetGate()->moHoldOrRaise();
    return moDocument;
}

void CVXDocument::mvLogError(HRESULT result, const std::wstring& context) const
{
    // A refused hold drops the message instead of raising: this runs after a handler's guard,
    // where nothing here would catch an exception.
    if (const EventGate::Hold held = moGetGate()->moHold())
        moVault.mvLogError(result, context);
}

bool CVXDocument::mbIsPartDxfDwg(const std::wstring& path) const
{
    const std::wstring extension = goExtension(path);
    return mlType == vxDocPART && (gbEqualNoCase(extension, L"dxf") || gbEqualNoCase(extension, L"dwg"));
}

/// The application reports one path and writes a file beside it for each flat pattern.
std::vector<std::wstring> CVXDocument::moGetFlatPatternPaths(const std::wstring& path) const
{
    const std::wstring fileName = goFileName(path);
    // Keeps the trailing separator. For "C:\Out\Bracket.dxf" it is the first 18 - 11 = 7
    // characters, "C:\Out\", and the flat pattern "Flat1" gives "C:\Out\Flat1 - Bracket.dxf".
    const std::wstring folderPart = path.substr(0, path.size() - fileName.size());

    std::vector<std::wstring> paths;
    // A refused name is logged and skipped; the others are still returned.
    for (const std::wstring& name : goGetFlatPatternNames(moGetDocument()))
    {
        // Recording deletes or checks out what lies at the path, and the name is whatever the part's author typed.
        if (name.find_first_of(L"\\/:") != std::wstring::npos)
            mvLogError(HRESULT_FROM_WIN32(ERROR_INVALID_NAME),
                       L"The flat pattern '" + name + L"' would lead out of the folder of '" + path + L"'.");
        else
            paths.push_back(folderPart + name + L" - " + fileName);
    }
    return paths;
}

// The vault layer and the session are touched under the gate's hold, and the application is called outside it.
void CVXDocument::mvRecordOutput(const std::wstring& path, bool fromView)
{
    const ComPtr<IUnknown> document = moGetDocument();
    if (!fromView)
    {
        const EventGate::Hold held = moGetGate()->moHoldOrRaise();
        moVault.mvEnsureVaultFolder(path);
    }

    const std::wstring names = moGetNamesText(document);
    // With the limit at 21.3, a drawing converted in 21.2 is synchronized, and one in 21.3 or 22.0
    // is not. The result is ignored, so a failed refresh does not keep the file from being
    // recorded.
    if (mlType == vxDocDRAWING && mlTaskKind == kConvertTask && !moRevision.mbIsAtLeast(kFirstBatchRevision))
        mlSyncDrawingItems(document);

    // Taken anew because the names were read without it. If the gate refuses, this raises before
    // the output is counted, so count and entry are both left out.
    const EventGate::Hold held = moGetGate()->moHoldOrRaise();
    moSession.mvCountOutput();
    if (fromView)
        moVault.mvAddRecordOnlyEntry(path, names);
    else
        moVault.mvAddOutputFile(path, names, false);
}

/// The sheets or configurations that the output holds.
std::wstring CVXDocument::moGetNamesText(IUnknown* document) const
{
    const bool isDrawing = mlType == vxDocDRAWING;
    const std::wstring active = isDrawing ? goGetCurrentSheetName(document) : goGetActiveConfigurationName(document);
    // Only a convert task can cover more than the active sheet or configuration.
    if (mlTaskKind != kConvertTask)
        return active;
    const EventGate::Hold held = moGetGate()->moHoldOrRaise();
    return isDrawing ? moSession.moAllSheetsText(active) : moSession.moAllConfigurationsText(active);
}

/// S_FALSE where the application keeps the items up to date by itself.
HRESULT CVXDocument::mlSyncDrawingItems(IUnknown* drawing) const
{
    ComPtr<IVexdesk> application;
    {
        const EventGate::Hold held = moGetGate()->moHoldOrRaise();
        if (!moSession.mbIsRegressionMode())
            return S_FALSE;
        // The copied reference stays valid for the calls below, which run after the hold has
        // ended.
        application = moSession.moGetApplication();
    }
    return glGuard([&] {
        VARIANT_BOOL updatesItems = VARIANT_FALSE;
        glCheck(application->GetUserPreferenceToggle(vxUpdateDrawingItems, &updatesItems));
        if (updatesItems)
            return S_FALSE;
        gvRefreshDrawingItems(drawing);
        return S_OK;
    });
}
