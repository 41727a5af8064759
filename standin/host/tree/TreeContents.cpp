#include "standin/host/tree/TreeContents.h"

#include "platform/com/ComError.h"
#include "platform/com/Variant.h"
#include "platform/win/Handles.h"

#include <algorithm>
#include <span>

namespace standin
{
namespace
{
/// Only references that run in a circle go deeper.
constexpr int kDeepestLevel = 100;

template <HRESULT (STDMETHODCALLTYPE IFileRefItem::*Ask)(BSTR*)>
std::wstring goAskText(const TreeRow& row)
{
    Bstr text;
    glCheck((*row.moItem.*Ask)(text.moOut()));
    return text.moText();
}

_variant_t goAskProperty(const TreeRow& row, long property)
{
    _variant_t value;
    glCheck(goQuery<IFileRefItem3>(row.moItem)->mlGetProperty(property, &value));
    return value;
}

std::wstring goRelation(const TreeRow& row)
{
    if (row.mlDepth == 0)
        return {};
    if (row.mbIsDrawing)
        return L"Drawing";
    _variant_t icon;
    if (SUCCEEDED(goQuery<IFileRefItemIcon>(row.moItem)->mlGetIcon(&icon)) &&
        glToLong(icon) == kZvrTreeVirtualComponentIcon)
        return L"Virtual";
    return glToLong(goAskProperty(row, kZvrTreeReferenceKind)) == kZvrTreeCustomReference ? L"Custom" : L"Reference";
}

std::wstring goStatus(const TreeRow& row)
{
    long kind = 0;
    long value = 0;
    Bstr text;
    glCheck(row.moItem->mlGetStatus(&kind, &value, text.moOut()));
    return kind == kZvrTreeStatusMessage ? text.moText() : std::wstring();
}

std::wstring goVersion(const TreeRow& row)
{
    long version = 0;
    glCheck(row.moItem->mlGetId(kZvrTreeVersion, &version));
    return std::to_wstring(version);
}

TreeColumn goDescribeColumn(long id, IFileRefCmd& owner)
{
    switch (id)
    {
    case ZvrTreeCol_Name:
        return {ZvrTreeCol_Name, L"File Name", 136, goAskText<&IFileRefItem::mlGetName>};
    case ZvrTreeCol_Relation:
        return {ZvrTreeCol_Relation, L"Relation", 61, goRelation};
    case ZvrTreeCol_Status:
        return {ZvrTreeCol_Status, L"Status", 64, goStatus};
    case ZvrTreeCol_Folder:
        return {ZvrTreeCol_Folder, L"Folder", 45, goAskText<&IFileRefItem::mlGetFolderPath>};
    case ZvrTreeCol_Version:
        return {ZvrTreeCol_Version, L"Ver.", 38, goVersion};
    case ZvrTreeCol_Configuration:
        return {ZvrTreeCol_Configuration, L"Configuration", 84,
                [](const TreeRow& row) { return goToText(goAskProperty(row, kZvrTreeConfiguration)); }};
    case ZvrTreeCol_Check: {
        Bstr title;
        owner.mlGetText(kZvrTreeCheckTitle, title.moOut());
        return {ZvrTreeCol_Check, title.moText(), 38, [](const TreeRow&) { return std::wstring(); }};
    }
    default:
        gvThrowComError(E_INVALIDARG);
    }
}

/// Takes over an array of column ids.
std::vector<long> goTakeIds(SAFEARRAY* array)
{
    const Unique<SAFEARRAY*, &SafeArrayDestroy> owned(array);
    VARTYPE type = VT_EMPTY;
    glCheck(SafeArrayGetVartype(array, &type));
    if (type != VT_I4)
        gvThrowComError(E_INVALIDARG);
    const std::span ids(static_cast<const long*>(array->pvData), array->rgsabound[0].cElements);
    return {ids.begin(), ids.end()};
}

struct TreeWalk
{
    /// Adds the items of one level, each with all that lies below it.
    template <class Source>
    void mvAddLevel(Source& source, HRESULT (STDMETHODCALLTYPE Source::*begin)(IUnknown**),
                    HRESULT (STDMETHODCALLTYPE Source::*next)(IUnknown*, IFileRefItem**), int depth)
    {
        if (depth > kDeepestLevel)
            gvThrowComError(HRESULT_FROM_WIN32(ERROR_CIRCULAR_DEPENDENCY));
        ComPtr<IUnknown> position;
        glCheck((source.*begin)(&position));
        for (ComPtr<IFileRefItem> item; glCheck((source.*next)(position, &item)) == S_OK;)
        {
            moRows.push_back({item, depth, std::is_same_v<Source, IFileRefItem2>});
            if (mbWithDrawings)
                mvAddLevel(*goQuery<IFileRefItem2>(item), &IFileRefItem2::mlGetParentPosition,
                           &IFileRefItem2::mlGetNextChild, depth + 1);
            mvAddLevel(*item, &IFileRefItem::mlGetChildPosition, &IFileRefItem::mlGetNextChild, depth + 1);
        }
    }

    bool mbWithDrawings;
    std::vector<TreeRow> moRows{};
};
} // namespace

TreeLayout goAskForLayout(IFileRefCmd& owner)
{
    SAFEARRAY* availableArray = nullptr;
    SAFEARRAY* shownArray = nullptr;
    long options = 0;
    glCheck(owner.mlGetColumns(&availableArray, &shownArray, &options));
    const std::vector<long> available = goTakeIds(availableArray);

    TreeLayout layout{{}, (options & kZvrTreeShowDrawings) != 0};
    for (const long id : goTakeIds(shownArray))
    {
        if (std::ranges::count(available, id) == 0)
            gvThrowComError(E_INVALIDARG);
        layout.moColumns.push_back(goDescribeColumn(id, owner));
    }
    return layout;
}

std::vector<TreeRow> goAskForRows(IFileRefCmd& owner, bool withDrawings)
{
    TreeWalk walk{withDrawings};
    walk.mvAddLevel(owner, &IFileRefCmd::mlGetRootPosition, &IFileRefCmd::mlGetNextRootItem, 0);
    return std::move(walk.moRows);
}
} // namespace standin
