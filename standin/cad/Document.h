#pragma once

#include "standin/cad/EventSource.h"
#include "standin/cad/Quirks.h"
#include "standin/cad/Requests.h"
#include "standin/cad/Workspace.h"
#include "standin/document/CadFile.h"

#include <memory>
#include <set>

/// The one window that a document has on its model.
class ModelView final : public EventSource<IModelView>
{
public:
    ModelView() : EventSource(DIID_DModelViewEvents) {}

    STDMETHODIMP GetNext(IModelView** view) override { return glGet(view, ObjectPtr<ModelView>()); }
};

/// The state of an open document, which its automation objects share.
struct Document
{
    Workspace& moWorkspace;
    std::wstring moPath;
    CadFile moFile;
    ObjectPtr<ConnectionPoint> moEvents;
    Quirks moQuirks = goParseQuirks(moFile.moQuirks);
    ObjectPtr<ModelView> moView = goCreateObject<ModelView>();
    ObjectPtr<PageSetup> moPageSetup = goCreateObject<PageSetup>();
    size_t mlActiveSection = 0;
    long mlPageSetupInUse = vxPageSetupInUse_Application;
    std::wstring moPrinter = {};
    std::set<std::wstring> moSelectedFlatPatterns = {};
    bool mbImported = false;
    bool mbClosed = false;

    bool mbIs(CadFile::Kind kind) const { return moFile.mlKind == kind; }
    CadFile::Section& moActiveSection() { return moFile.moSections[mlActiveSection]; }

    /// Shows a configuration or sheet; false when there is none of that name.
    bool mbActivate(std::wstring_view name);

    std::wstring moReferencePath(const std::wstring& reference) const;

    /// A virtual component has no file: its path leads into the assembly's.
    std::wstring moVirtualComponentPath(const std::wstring& name) const;

    /// How every output and print job begins: the source, and these configurations or sheets.
    Record moDescribe(const std::vector<std::wstring>& sections) const;
};

/// A share in a document's state. Using it after the document was closed raises, as a disconnected object does.
class DocumentRef
{
public:
    explicit DocumentRef(Document document) : moDocument(std::make_shared<Document>(std::move(document))) {}

    Document& operator*() const;
    Document* operator->() const { return &**this; }

private:
    std::shared_ptr<Document> moDocument;
};

/// An automation object that belongs to a document.
template <class Dual>
class DocumentObject : public DualObject<Dual>
{
public:
    explicit DocumentObject(DocumentRef document) : moDocument(std::move(document)) {}

protected:
    DocumentRef moDocument;
};
