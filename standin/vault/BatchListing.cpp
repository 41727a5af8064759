/*
 * Builds a table of texts about files, in columns that the caller picks by name. Requests come in
 * by path or by folder and gather in moRequests; mlCreateList fixes the columns and options, and
 * mlGetItems then turns the rows from goListFiles into records. mlGetItems needs an earlier
 * mlCreateList, while files and folders may be added before or after it. The requests are kept
 * after a listing, so a second mlGetItems covers them again.
 */
#include "platform/win/Files.h"
#include "platform/win/Text.h"
#include "standin/vault/Arrays.h"
#include "standin/vault/Listing.h"
#include "standin/vault/ServedObject.h"
#include "standin/vault/Utilities.h"

#include <algorithm>

namespace standin
{
namespace
{
struct Column
{
    std::wstring_view moName;
    long mlType;
    // A plain function pointer, so the lambdas in kColumns must not capture anything; all they
    // need has to be in the row.
    std::wstring (*moText)(const ListingRow&);
};

using Row = const ListingRow&;
constexpr Column kColumns[] = {
    {L"#ZvrCol_Name", ZvrCol_Name, [](Row row) { return goFileName(row.moPath); }},
    {L"#ZvrCol_Path", ZvrCol_Path, [](Row row) { return row.moPath; }},
    {L"#ZvrCol_Configuration", ZvrCol_Configuration, [](Row row) { return row.moConfiguration; }},
    {L"#ZvrCol_ParentFileID", ZvrCol_ParentFileID, [](Row row) { return std::to_wstring(row.mlParentId); }},
    {L"#ZvrCol_ParentFileConfiguration", ZvrCol_ParentFileConfiguration,
     [](Row row) { return row.moParentConfiguration; }},
    {L"#ZvrCol_ZvrListRetFileFlag", ZvrCol_ZvrListRetFileFlag,
     [](Row row) { return std::to_wstring(row.mlReturnFlags); }},
    {L"#ZvrCol_AttachedVersion", ZvrCol_AttachedVersion,
     [](Row row) { return std::to_wstring(row.mlAttachedVersion); }},
};

// Keeps the order and the repeats of the names, which are separated by line feeds.
// "#ZvrCol_Path\n#ZvrCol_Name" gives the path first and then the name; one unknown name refuses
// the whole list.
std::vector<Column> goFindColumns(const std::wstring& names)
{
    std::vector<Column> columns;
    for (const std::wstring& name : goSplit(names, L"\n"))
    {
        const Column* column = std::ranges::find(kColumns, name, &Column::moName);
        gvRequire(column != std::end(kColumns), E_INVALIDARG);
        columns.push_back(*column);
    }
    return columns;
}

// A missing argument or one that is not a BSTR becomes an empty path, which mlRequest then refuses
// with E_INVALIDARG.
std::wstring goPathArgument(const VARIANT* path)
{
    return path && path->vt == VT_BSTR ? goText(path->bstrVal) : std::wstring();
}

class BatchListing final : public ServedObject<IZvrBatchListing>
{
public:
    using ServedObject::ServedObject;

    STDMETHODIMP mlAddFile(VARIANT* path, DATE localDate, long, long) override
    {
        return mlRequest("IZvrBatchListing::mlAddFile", {goPathArgument(path)}, localDate);
    }

    STDMETHODIMP mlAddFileInConfiguration(VARIANT* path, DATE localDate, long, BSTR configuration, long) override
    {
        return mlRequest("IZvrBatchListing::mlAddFileInConfiguration", {goPathArgument(path), goText(configuration)},
                         localDate);
    }

    STDMETHODIMP mlAddFolder(VARIANT* folderId, long depth, long) override
    {
        return mlServe({"IZvrBatchListing::mlAddFolder"},
                       [&] { mvRequestFolder(moVault.moGetFolder(glNumberArgument(folderId)), depth); });
    }

    STDMETHODIMP mlCreateList(BSTR columnNames, long options, SAFEARRAY** columns) override
    {
        const auto describe = [](const Column& column, ZvrListColumn& record) {
            record = {column.mlType, goAllocBstr(column.moName)};
        };
        return mlAnswer({"IZvrBatchListing::mlCreateList"}, columns, [&] {
            // The columns are looked up before anything is assigned, so an unknown name leaves the
            // earlier columns and options in force.
            moColumns = goFindColumns(goText(columnNames));
            moOptions = options;
            return goMakeRecords<ZvrListColumn>(moColumns, describe).release();
        });
    }

    STDMETHODIMP mlGetItems(SAFEARRAY** items) override
    {
        return mlAnswer({"IZvrBatchListing::mlGetItems"}, items, [&] {
            gvRequire(moOptions.has_value(), E_ZVR_NOT_INITIALIZED);
            const auto fill = [this](const ListingRow& row, ZvrListItem& item) { mvFill(row, item); };
            return goMakeRecords<ZvrListItem>(goListFiles(moVault, moRequests, *moOptions), fill).release();
        });
    }

private:
    HRESULT mlRequest(std::string_view call, const ListingRequest& request, DATE localDate)
    {
        return mlServe({call, request.moPath}, [&] {
            gvRequire(!request.moPath.empty(), E_INVALIDARG);
            moRequests.push_back(request);
            // The date is kept in the vault under the path as given, not in this listing, so a
            // later request for the same path replaces it.
            moVault.moLocalDates[request.moPath] = localDate;
        });
    }

    void mvRequestFolder(const Folder& folder, long depth)
    {
        for (const long id : moVault.moListFiles(folder))
            moRequests.push_back({moPathOf(id)});
        // Depth 0 takes only the files directly in the folder, 1 adds those of its immediate
        // subfolders. A negative depth moves away from 0 and so goes down to the folders that have
        // no subfolders.
        if (depth != 0)
            for (const long id : moVault.moListSubFolders(folder))
                mvRequestFolder(moVault.moGetFolder(id), depth - 1);
    }

    void mvFill(const ListingRow& row, ZvrListItem& item)
    {
        std::wstring texts;
        for (const Column& column : moColumns)
            texts += L'\n' + column.moText(row);
        item.moColumnTexts = goAllocBstr(texts);
        // A row without a file keeps its column texts, while its ids, flags and version stay at
        // the zeros with which the array was made.
        if (!row.moFile)
            return;
        item.mlFileId = row.moFile->mlId;
        item.mlFolderId = row.moFile->mlFolderId;
        item.mlFlags = ZvrItem_InVault | (moVault.mbMay(Access::Read, *row.moFile) ? ZvrItem_Readable : 0);
        item.mlVersion = row.mlVersion;
    }

    std::vector<ListingRequest> moRequests;
    std::vector<Column> moColumns;
    // Empty until mlCreateList has succeeded, which tells options of 0 from no options at all.
    std::optional<long> moOptions;
};
} // namespace

ComPtr<IUnknown> goMakeBatchListing(Vault& vault)
{
    return goMake<BatchListing>(vault);
}
} // namespace standin
