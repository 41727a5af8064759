#include "platform/win/Files.h"
#include "platform/win/Text.h"
#include "standin/cad/Application.h"

namespace
{
vxOpenErrors_e glCheckFile(const std::optional<CadFile>& file, const DocumentSpecification& specification)
{
    if (!file)
        return gbFileExists(specification.moPath) ? vxFileDamaged : vxFileMissing;
    if (file->mlRevision > goReportedRevision().mlMajor)
        return vxFutureVersion;
    if (specification.mlType != vxDocNONE && specification.mlType != file->mlKind)
        return vxWrongDocumentType;
    return gbReach(L"open", goParseQuirks(file->moQuirks)) ? vxOpenSucceeded : vxFileDamaged;
}
} // namespace

HRESULT VexdeskApplication::GetFirstDocument(IModelDoc2** document)
{
    const auto& open = moWorkspace.moDocuments;
    return glGet(document, open.empty() ? ObjectPtr<ModelDoc2>() : open.front());
}

HRESULT VexdeskApplication::GetOpenDocSpec(BSTR path, IDocumentSpecification** specification)
{
    return glAnswer(specification, [&] { return goCreateObject<DocumentSpecification>(goText(path)); });
}

HRESULT VexdeskApplication::OpenDoc7(IDispatch* specification, IModelDoc2** document)
{
    return glAnswer(document, [&] { return moOpen(goOwnObject<DocumentSpecification>(specification)); });
}

HRESULT VexdeskApplication::LoadFile4(BSTR path, BSTR configuration, IDispatch*, long* error, IModelDoc2** document)
{
    return glAnswer(document, [&] {
        const auto specification = goCreateObject<DocumentSpecification>(goText(path));
        specification->moConfiguration = goText(configuration);
        ObjectPtr<ModelDoc2> loaded = moOpen(*specification.get());
        if (loaded)
            loaded->moState().mbImported = true;
        glCheck(specification->get_Error(error));
        return loaded;
    });
}

HRESULT VexdeskApplication::ActivateDoc2(BSTR name, VARIANT_BOOL, long* error, IModelDoc2** document)
{
    return glAnswer(document, [&] {
        ObjectPtr<ModelDoc2> found = moFindOpen(goText(name));
        glCheck(glGet(error, found ? vxOpenSucceeded : vxFileMissing));
        if (found)
            moEvents().mvFire(vxAppEvent_DocumentActivated);
        return found;
    });
}

HRESULT VexdeskApplication::QuitDoc(BSTR name)
{
    return glServe([&] {
        const ObjectPtr<ModelDoc2> document = moFindOpen(goText(name));
        gvRequireArgument(document.get(), L"No open document is named '" + goText(name) + L"'.");
        mvClose(document);
    });
}

HRESULT VexdeskApplication::CloseDocuments(VARIANT_BOOL, VARIANT_BOOL* done)
{
    return glAnswer(done, [&] {
        gvReach(L"CloseDocuments");
        while (!moWorkspace.moDocuments.empty())
            mvClose(ObjectPtr(moWorkspace.moDocuments.back()));
        return true;
    });
}

ObjectPtr<ModelDoc2> VexdeskApplication::moOpen(DocumentSpecification& specification)
{
    const std::optional<CadFile> file = moReadFile(specification.moPath);
    specification.mlError = glCheckFile(file, specification);
    if (specification.mlError != vxOpenSucceeded)
        return {};

    ObjectPtr<ModelDoc2> document = moFindOpen(specification.moPath);
    if (!document)
    {
        document = goCreateObject<ModelDoc2>(moWorkspace, specification.moPath, *file);
        moWorkspace.moDocuments.push_back(document);
        moEvents().mvFire(vxAppEvent_DocumentLoaded);
    }
    document->moState().mbActivate(specification.moConfiguration);
    moEvents().mvFire(vxAppEvent_FileOpened);
    return document;
}

std::optional<CadFile> VexdeskApplication::moReadFile(const std::wstring& path) const
{
    if (const ObjectPtr<ModelDoc2> owner = moFindOpen(goParentFolder(path)))
        for (const std::wstring& name : owner->moState().moFile.moVirtualComponents)
            if (gbEqualNoCase(owner->moState().moVirtualComponentPath(name), path))
                return goParseCadFile("Vextor part");
    return goReadCadFile(path);
}

ObjectPtr<ModelDoc2> VexdeskApplication::moFindOpen(const std::wstring& pathOrTitle) const
{
    // Of several with one title, the latest is meant.
    ObjectPtr<ModelDoc2> found;
    for (const ObjectPtr<ModelDoc2>& document : moWorkspace.moDocuments)
    {
        const std::wstring& path = document->moState().moPath;
        if (gbEqualNoCase(path, pathOrTitle) || gbEqualNoCase(goFileName(path), pathOrTitle))
            found = document;
    }
    return found;
}

void VexdeskApplication::mvClose(const ObjectPtr<ModelDoc2>& document)
{
    Document& state = document->moState();
    for (const std::wstring& name : state.moFile.moVirtualComponents)
        if (const ObjectPtr<ModelDoc2> component = moFindOpen(state.moVirtualComponentPath(name)))
            mvClose(component);

    state.moEvents->mvFire(vxDocEvent_Destroy);
    std::erase_if(moWorkspace.moDocuments, [&](const auto& open) { return open.get() == document.get(); });
    state.mbClosed = true;
}
