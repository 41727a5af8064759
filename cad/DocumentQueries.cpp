/*
 * Reads names from a CAD document over COM and brings drawing items up to date with the model.
 * Each public function queries the interface it needs from a plain IUnknown and walks down from
 * there, with CadList turning the VARIANT lists met on the way into something a loop can go
 * through. The two name getters turn a failed call into an empty string, whereas the flat-pattern
 * and refresh functions put their results through glCheck.
 */
#include "cad/DocumentQueries.h"

#include "core/util/SafeArrayWrapper.h"
#include "platform/com/Variant.h"

namespace
{
/// The elements of one of the application's lists. An empty list comes as no array at all.
class CadList : public SafeArrayWrapper<VARIANT>
{
public:
    // Any type but an array of VARIANTs, such as the VT_EMPTY of a _variant_t that no call has
    // filled, is taken as an empty list.
    explicit CadList(const VARIANT& list) { mvBorrow(list.vt == (VT_ARRAY | VT_VARIANT) ? list.parray : nullptr); }
};

template <class Interface>
ComPtr<Interface> goObjectIn(const VARIANT& element)
{
    // punkVal serves for VT_DISPATCH too, since IDispatch derives from IUnknown and both pointers
    // share the union's storage.
    return goQuery<Interface>(element.vt == VT_DISPATCH || element.vt == VT_UNKNOWN ? element.punkVal : nullptr);
}

void gvRefreshItem(const ComPtr<IDrawingItem>& item)
{
    Bstr modelText;
    Bstr shownText;
    glCheck(item->get_ModelText(modelText.moOut()));
    glCheck(item->get_ShownText(shownText.moOut()));
    // Items that already show the model's text are not written to.
    if (shownText.moText() != modelText.moText())
        glCheck(item->put_ShownText(modelText));
}

void gvRefreshView(const ComPtr<IDrawingView>& view)
{
    _variant_t items;
    glCheck(view->GetItems(&items));
    for (const VARIANT& item : CadList(items))
        gvRefreshItem(goObjectIn<IDrawingItem>(item));
}
} // namespace

std::wstring goGetCurrentSheetName(IUnknown* drawing)
{
    ComPtr<ISheet> sheet;
    Bstr name;
    // The call can succeed and still give no sheet, so both are tested before the sheet is used.
    if (SUCCEEDED(goQuery<IDrawingDoc>(drawing)->GetCurrentSheet(&sheet)) && sheet)
        sheet->GetName(name.moOut());
    return name.moText();
}

std::wstring goGetActiveConfigurationName(IUnknown* model)
{
    ComPtr<IConfigurationManager> manager;
    ComPtr<IConfiguration> configuration;
    Bstr name;
    if (SUCCEEDED(goQuery<IModelDoc2>(model)->get_ConfigurationManager(&manager)) && manager &&
        SUCCEEDED(manager->get_ActiveConfiguration(&configuration)) && configuration)
        configuration->get_Name(name.moOut());
    return name.moText();
}

std::vector<std::wstring> goGetFlatPatternNames(IUnknown* part)
{
    ComPtr<IFeatureManager> manager;
    ComPtr<IFlatPatternFolder> folder;
    _variant_t features;
    glCheck(goQuery<IModelDoc2>(part)->get_FeatureManager(&manager));
    if (manager)
        glCheck(manager->GetFlatPatternFolder(&folder));
    // Without a folder, features stays VT_EMPTY and the loop below adds no names.
    if (folder)
        glCheck(folder->GetFlatPatterns(&features));

    std::vector<std::wstring> names;
    for (const VARIANT& feature : CadList(features))
    {
        Bstr name;
        glCheck(goObjectIn<IFeature>(feature)->get_Name(name.moOut()));
        names.push_back(name.moText());
    }
    return names;
}

void gvRefreshDrawingItems(IUnknown* drawing)
{
    _variant_t sheets;
    glCheck(goQuery<IDrawingDoc>(drawing)->GetViewsPerSheet(&sheets));
    // Each element of the outer list is itself an array of views; one that holds no array is
    // passed over.
    for (const VARIANT& views : CadList(sheets))
        for (const VARIANT& view : CadList(views))
            gvRefreshView(goObjectIn<IDrawingView>(view));
}
