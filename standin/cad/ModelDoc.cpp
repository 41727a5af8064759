#include "standin/cad/ModelDoc.h"

#include "platform/win/Files.h"
#include "standin/cad/Extension.h"
#include "standin/cad/Kinds.h"
#include "standin/cad/Printing.h"

#include <algorithm>

namespace
{
/// The members of the kinds have small ids of their own; those of IModelDoc2 are numbered by the IDL compiler.
constexpr DISPID kFirstNumberedMember = 0x60000000;

const IID& goEventsOf(CadFile::Kind kind)
{
    if (kind == CadFile::kPart)
        return DIID_DPartDocEvents;
    return kind == CadFile::kAssembly ? DIID_DAssemblyDocEvents : DIID_DDrawingDocEvents;
}

/// A configuration or a feature: all that either has is its name.
template <class Interface>
class Named final : public DualObject<Interface>
{
public:
    explicit Named(std::wstring name) : moName(std::move(name)) {}

    STDMETHODIMP get_Name(BSTR* name) override { return glGet(name, moName); }

private:
    std::wstring moName;
};
} // namespace

class ConfigurationManager final : public DocumentObject<IConfigurationManager>
{
public:
    using DocumentObject::DocumentObject;

    STDMETHODIMP get_ActiveConfiguration(IConfiguration** configuration) override
    {
        return glAnswer(configuration, [&] {
            return moDocument->mbIs(CadFile::kDrawing)
                       ? ObjectPtr<Named<IConfiguration>>()
                       : goCreateObject<Named<IConfiguration>>(moDocument->moActiveSection().moName);
        });
    }
};

class FlatPatternFolder final : public DocumentObject<IFlatPatternFolder>
{
public:
    using DocumentObject::DocumentObject;

    STDMETHODIMP GetFlatPatterns(VARIANT* features) override
    {
        return glAnswer(features, [&] { return goMakeObjectList<Named<IFeature>>(moDocument->moFile.moFlatPatterns); });
    }
};

class FeatureManager final : public DocumentObject<IFeatureManager>
{
public:
    using DocumentObject::DocumentObject;

    STDMETHODIMP GetFlatPatternFolder(IFlatPatternFolder** folder) override
    {
        return glAnswer(folder, [&] {
            return moDocument->moFile.moFlatPatterns.empty() ? ObjectPtr<FlatPatternFolder>()
                                                             : goCreateObject<FlatPatternFolder>(moDocument);
        });
    }
};

template <class KindObject>
void ModelDoc2::mvAggregate()
{
    const ObjectPtr<KindObject> kind = goCreateObject<KindObject>(moDocument);
    kind->mvAggregateInto(moInnerUnknown());
    moKindOwner = kind->moInnerUnknown();
    moKind = kind.get();
    moKindId = goInterfaceId<typename KindObject::MainInterface>();
}

ModelDoc2::ModelDoc2(Workspace& workspace, const std::wstring& path, const CadFile& file)
    : EventSource(goEventsOf(file.mlKind)), moDocument({workspace, path, file, ObjectPtr<ConnectionPoint>(&moEvents())})
{
    if (file.mlKind == CadFile::kPart)
        mvAggregate<PartDoc>();
    else if (file.mlKind == CadFile::kAssembly)
        mvAggregate<AssemblyDoc>();
    else
        mvAggregate<DrawingDoc>();
}

IUnknown* ModelDoc2::moFindInterface(REFIID id)
{
    return id == moKindId ? moKind : EventSource::moFindInterface(id);
}

HRESULT ModelDoc2::GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale, DISPID* members)
{
    const HRESULT result = EventSource::GetIDsOfNames(id, names, count, locale, members);
    return result == DISP_E_UNKNOWNNAME ? moKind->GetIDsOfNames(id, names, count, locale, members) : result;
}

HRESULT ModelDoc2::Invoke(DISPID member, REFIID id, LCID locale, WORD flags, DISPPARAMS* arguments, VARIANT* result,
                          EXCEPINFO* exception, UINT* badArgument)
{
    if (member < kFirstNumberedMember)
        return moKind->Invoke(member, id, locale, flags, arguments, result, exception, badArgument);
    return EventSource::Invoke(member, id, locale, flags, arguments, result, exception, badArgument);
}

HRESULT ModelDoc2::GetType(long* type)
{
    return glAnswer(type, [&]() -> long {
        if (!gbReach(L"GetType", moDocument->moQuirks))
            return vxDocNONE;
        return moDocument->moFile.mlKind;
    });
}

HRESULT ModelDoc2::GetPathName(BSTR* path)
{
    return glAnswer(path, [&] { return moDocument->mbImported ? std::wstring() : moDocument->moPath; });
}

HRESULT ModelDoc2::GetTitle(BSTR* title)
{
    return glAnswer(title, [&] { return goFileName(moDocument->moPath); });
}

HRESULT ModelDoc2::GetNext(IModelDoc2** document)
{
    return glAnswer(document, [&] {
        const auto& open = moDocument->moWorkspace.moDocuments;
        const auto next = std::ranges::next(std::ranges::find(open, this, &ObjectPtr<ModelDoc2>::get), 1, open.end());
        return next == open.end() ? ObjectPtr<ModelDoc2>() : *next;
    });
}

HRESULT ModelDoc2::GetFirstModelView(IModelView** view)
{
    return glAnswer(view, [&] { return moDocument->moView; });
}

HRESULT ModelDoc2::GetConfigurationNames(VARIANT* names)
{
    return glAnswer(names, [&] {
        return moDocument->mbIs(CadFile::kDrawing) ? _variant_t() : goMakeList(moDocument->moFile.moSectionNames());
    });
}

HRESULT ModelDoc2::ShowConfiguration(BSTR name, VARIANT_BOOL* done)
{
    return glAnswer(done, [&] { return !moDocument->mbIs(CadFile::kDrawing) && moDocument->mbActivate(goText(name)); });
}

HRESULT ModelDoc2::get_ConfigurationManager(IConfigurationManager** manager)
{
    return glAnswer(manager, [&] { return goCreateObject<ConfigurationManager>(moDocument); });
}

HRESULT ModelDoc2::get_FeatureManager(IFeatureManager** manager)
{
    return glAnswer(manager, [&] {
        return gbReach(L"FeatureManager", moDocument->moQuirks) ? goCreateObject<FeatureManager>(moDocument)
                                                                : ObjectPtr<FeatureManager>();
    });
}

HRESULT ModelDoc2::get_Extension(IModelDocExtension** extension)
{
    return glAnswer(extension, [&] { return goCreateObject<ModelDocExtension>(moDocument); });
}

HRESULT ModelDoc2::get_PageSetup(IPageSetup** pageSetup)
{
    return glAnswer(pageSetup, [&] { return moDocument->moPageSetup; });
}

HRESULT ModelDoc2::get_Printer(BSTR* value)
{
    return glAnswer(value, [&] { return moDocument->moPrinter; });
}

HRESULT ModelDoc2::put_Printer(BSTR value)
{
    return glServe([&] {
        if (gbIsPrinterInstalled(goText(value)))
            moDocument->moPrinter = goText(value);
    });
}
