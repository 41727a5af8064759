#include "standin/cad/Kinds.h"

#include "standin/cad/Export.h"

#include <span>

class Component2 final : public DualObject<IComponent2>
{
public:
    struct Place
    {
        std::wstring moPath;
        bool mbVirtual;
    };

    explicit Component2(Place place) : moPlace(std::move(place)) {}

    STDMETHODIMP get_IsVirtual(VARIANT_BOOL* isVirtual) override { return glGet(isVirtual, moPlace.mbVirtual); }
    STDMETHODIMP GetPathName(BSTR* path) override { return glGet(path, moPlace.moPath); }

private:
    Place moPlace;
};

namespace
{
constexpr size_t kAlignmentNumbers = 12; // an origin and three axes

/// An object for something inside a drawing, which its share in the document keeps in being.
template <class Dual, class Element>
class DrawingObject : public DocumentObject<Dual>
{
public:
    DrawingObject(const DocumentRef& document, Element& element) : DocumentObject<Dual>(document), moElement(element) {}

protected:
    Element& moElement;
};

class DrawingItem final : public DrawingObject<IDrawingItem, CadFile::Item>
{
public:
    using DrawingObject::DrawingObject;

    STDMETHODIMP get_ModelText(BSTR* text) override { return glGet(text, moElement.moModelText); }
    STDMETHODIMP get_ShownText(BSTR* value) override { return glGet(value, moElement.moShownText); }
    STDMETHODIMP put_ShownText(BSTR value) override { return glPut(moElement.moShownText, value); }
};

/// Every sheet has one view, which holds all its items.
class DrawingView final : public DrawingObject<IDrawingView, CadFile::Section>
{
public:
    using DrawingObject::DrawingObject;

    STDMETHODIMP GetItems(VARIANT* items) override
    {
        return glAnswer(items, [&] { return goMakeObjectList<DrawingItem>(moElement.moItems, moDocument); });
    }
};

class DrawingSheet final : public DrawingObject<ISheet, CadFile::Section>
{
public:
    using DrawingObject::DrawingObject;

    STDMETHODIMP GetName(BSTR* name) override { return glGet(name, moElement.moName); }

    STDMETHODIMP GetProperties(VARIANT* numbers) override
    {
        return glAnswer(numbers, [&] {
            const double paper = moElement.mlPaper;
            return goMakeList(
                std::vector<_variant_t>{paper, 0.0, 0.0, 0.0, 0.0, moElement.mdWidth, moElement.mdHeight});
        });
    }
};
} // namespace

HRESULT PartDoc::ExportToDWG2(BSTR path, BSTR, long action, VARIANT_BOOL singleFile, VARIANT alignment, VARIANT_BOOL,
                              VARIANT_BOOL, long sheetMetalOptions, VARIANT, VARIANT_BOOL* done)
{
    return glAnswer(done, [&] {
        gvRequireArgument(action == vxExportToDWG_ExportSheetMetal, L"There is no such export.");
        gvRequireArgument(goReadList(alignment).size() == kAlignmentNumbers, L"An alignment is twelve numbers.");
        return gbExportFlatPatterns(*moDocument, goText(path), singleFile != VARIANT_FALSE, sheetMetalOptions);
    });
}

HRESULT AssemblyDoc::GetComponents(VARIANT_BOOL topLevelOnly, VARIANT* components)
{
    return glAnswer(components, [&] {
        gvRequireArgument(topLevelOnly, L"Only the top level of an assembly can be listed.");
        std::vector<Component2::Place> places;
        for (const std::wstring& reference : moDocument->moFile.moReferences)
            places.push_back({moDocument->moReferencePath(reference), false});
        for (const std::wstring& name : moDocument->moFile.moVirtualComponents)
            places.push_back({moDocument->moVirtualComponentPath(name), true});
        return goMakeObjectList<Component2>(places);
    });
}

HRESULT DrawingDoc::GetSheetNames(VARIANT* names)
{
    return glAnswer(names, [&] { return goMakeList(moDocument->moFile.moSectionNames()); });
}

HRESULT DrawingDoc::GetCurrentSheet(ISheet** sheet)
{
    return glAnswer(sheet, [&] { return goCreateObject<DrawingSheet>(moDocument, moDocument->moActiveSection()); });
}

HRESULT DrawingDoc::Sheet(BSTR name, ISheet** sheet)
{
    return glAnswer(sheet, [&] {
        CadFile& file = moDocument->moFile;
        const std::optional<size_t> found = file.moFindSection(goText(name));
        return found ? goCreateObject<DrawingSheet>(moDocument, file.moSections[*found]) : ObjectPtr<DrawingSheet>();
    });
}

HRESULT DrawingDoc::ActivateSheet(BSTR name, VARIANT_BOOL* done)
{
    return glAnswer(done, [&] { return moDocument->mbActivate(goText(name)); });
}

HRESULT DrawingDoc::GetViewsPerSheet(VARIANT* sheets)
{
    return glAnswer(sheets, [&] {
        std::vector<_variant_t> lists;
        for (CadFile::Section& sheet : moDocument->moFile.moSections)
        {
            const std::span onlyView(&sheet, 1);
            lists.push_back(goMakeObjectList<DrawingView>(onlyView, moDocument));
        }
        return goMakeList(lists);
    });
}
