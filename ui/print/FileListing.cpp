/*
 * Lists the selected files and folders of a vault together with their references and drawings.
 * goListSelection enters each selected item into one batch through gvRequest, noting its id, and
 * then goRunBatch runs the batch once for all of them. The batch returns an array of columns and
 * an array of records; goReadRecord needs both, because a record has its texts in one string whose
 * parts only the columns can identify.
 */
#include "ui/print/FileListing.h"

#include "core/util/SafeArrayWrapper.h"
#include "platform/com/Variant.h"

#include <algorithm>
#include <map>
#include <utility>

namespace
{
// Each name follows a line feed. A new column needs its name here and a lookup by its type in
// goReadRecord; its place in the list does not matter there.
constexpr wchar_t kColumnNames[] = L"\n#ZvrCol_Name\n#ZvrCol_Path\n#ZvrCol_Configuration\n#ZvrCol_ParentFileID"
                                   L"\n#ZvrCol_ParentFileConfiguration\n#ZvrCol_ZvrListRetFileFlag"
                                   L"\n#ZvrCol_AttachedVersion";
constexpr long kListOptions = ZvrList_References | ZvrList_Drawings | ZvrList_Configurations;
constexpr long kAllSubFolders = -1;
constexpr long kRequestFlags = 1;

/// The last write in local time and in even seconds, as the vault keeps it; 0 when that cannot be had.
DATE gdGetLocalFileDate(const std::wstring& path)
{
    WIN32_FILE_ATTRIBUTE_DATA attributes;
    FILETIME localTime;
    SYSTEMTIME time;
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &attributes) ||
        !FileTimeToLocalFileTime(&attributes.ftLastWriteTime, &localTime) || !FileTimeToSystemTime(&localTime, &time))
        return 0;

    // Rounds down, so 10:15:37.250 becomes 10:15:36.000. Seconds never go below 0, and no carry
    // into the minutes can arise.
    time.wSecond -= time.wSecond % 2;
    time.wMilliseconds = 0;
    DATE date = 0;
    return SystemTimeToVariantTime(&time, &date) ? date : 0;
}

ComPtr<IZvrBatchListing> goCreateBatch(IUnknown* vault)
{
    ComPtr<IUnknown> utility;
    glCheck(goQuery<IZvrUtilityFactory>(vault, E_NOINTERFACE)->mlCreateUtility(ZvrUtil_BatchListing, &utility));
    return goQuery<IZvrBatchListing>(utility, E_NOINTERFACE);
}

// An item that is neither a file nor a folder is passed over, without a request or a noted id.
void gvRequest(const ZvrSelectionItem& item, IZvrBatchListing& batch, FileListing& listing)
{
    if (item.mlKind == ZvrObject_File)
    {
        listing.moSelectedFileIds.insert(item.mlObjectId);
        const std::wstring path = goText(item.moPath);
        _variant_t file = goTextVariant(path);
        glCheck(batch.mlAddFileInConfiguration(&file, gdGetLocalFileDate(path), 0, Bstr(L""), kRequestFlags));
    }
    else if (item.mlKind == ZvrObject_Folder)
    {
        listing.moSelectedFolderIds.insert(item.mlObjectId);
        _variant_t folder(static_cast<long>(item.mlObjectId));
        glCheck(batch.mlAddFolder(&folder, kAllSubFolders, kRequestFlags));
    }
}

/// A record's texts by the type of their column. Each stands after a line feed, and may be empty.
std::map<long, std::wstring> goSplitColumns(const std::wstring& texts, const SafeArrayWrapper<ZvrListColumn>& columns)
{
    std::map<long, std::wstring> byType;
    size_t lineFeed = 0;
    for (const ZvrListColumn& column : columns)
    {
        // The record has run out of texts; the remaining columns get no entry.
        if (lineFeed >= texts.size())
            break;
        const size_t start = lineFeed + 1;
        // For three columns and "\nA\n\nB" the texts are "A", an empty one and "B". The last has
        // no line feed after it, so the search's npos is cut to the length, which also ends the
        // loop for a further column.
        lineFeed = std::min(texts.find(L'\n', start), texts.size());
        byType[column.mlType] = texts.substr(start, lineFeed - start);
    }
    return byType;
}

ListedFile goReadRecord(const ZvrListItem& item, const SafeArrayWrapper<ZvrListColumn>& columns)
{
    // Not const, because operator[] adds an empty text for a column that is absent. _wtol then
    // makes 0 of it.
    std::map<long, std::wstring> texts = goSplitColumns(goText(item.moColumnTexts), columns);
    return {.mlFileId = item.mlFileId,
            .mlFolderId = item.mlFolderId,
            .mlVersion = item.mlVersion,
            .mlItemFlags = item.mlFlags,
            .moName = texts[ZvrCol_Name],
            .moPath = texts[ZvrCol_Path],
            .moConfiguration = texts[ZvrCol_Configuration],
            .mlParentId = _wtol(texts[ZvrCol_ParentFileID].c_str()),
            .moParentConfiguration = texts[ZvrCol_ParentFileConfiguration],
            .mlReturnFlags = _wtol(texts[ZvrCol_ZvrListRetFileFlag].c_str()),
            .mlAttachedVersion = _wtol(texts[ZvrCol_AttachedVersion].c_str())};
}

std::vector<ListedFile> goRunBatch(IZvrBatchListing& batch, long options)
{
    SAFEARRAY* array = nullptr;
    SafeArrayWrapper<ZvrListColumn> columns;
    glCheck(batch.mlCreateList(Bstr(kColumnNames), options, &array));
    // The wrapper has taken over the first array, so the pointer is cleared before mlGetItems puts
    // the second one into it.
    columns.mvAttach(std::exchange(array, nullptr));

    SafeArrayWrapper<ZvrListItem> items;
    glCheck(batch.mlGetItems(&array));
    items.mvAttach(array);

    std::vector<ListedFile> files;
    for (const ZvrListItem& item : items)
        files.push_back(goReadRecord(item, columns));
    return files;
}
} // namespace

FileListing goListSelection(IUnknown* vault, SAFEARRAY* selection, bool latestReferences)
{
    const ComPtr<IZvrBatchListing> batch = goCreateBatch(vault);
    FileListing listing;
    SafeArrayWrapper<ZvrSelectionItem> items;
    items.mvBorrow(selection);
    for (const ZvrSelectionItem& item : items)
        gvRequest(item, *batch, listing);
    // Unless the latest references are asked for, ZvrList_AsBuilt joins the options. All requests
    // must have been entered by now, as this is the only run.
    listing.moFiles = goRunBatch(*batch, latestReferences ? kListOptions : kListOptions | ZvrList_AsBuilt);
    return listing;
}
