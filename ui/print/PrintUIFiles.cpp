// The print dialog's files: from the command's selection to the tree control, and back.

#include "ui/print/PrintUIDlg.h"

#include "core/task/HostErrorText.h"
#include "core/util/SafeArrayWrapper.h"
#include "core/util/Str.h"
#include "platform/com/Variant.h"
#include "platform/sdk/FileRefTree.h"
#include "platform/ui/MessageBox.h"
#include "res/PrintDialogs.h"
#include "ui/common/HostErrorBox.h"
#include "ui/print/FileRefItemImp.h"
#include "ui/print/PrintVariables.h"

namespace
{
constexpr TranslatedText kTotal{126, L"Total: %1"};

// The order here is the order in both arrays that mlGetColumns hands out.
constexpr e_treeColumn kTreeColumns[] = {ZvrTreeCol_Name,  ZvrTreeCol_Relation,      ZvrTreeCol_Status,
                                         ZvrTreeCol_Check, ZvrTreeCol_Configuration, ZvrTreeCol_Version,
                                         ZvrTreeCol_Folder};

void gvCreateColumnArray(SafeArrayWrapper<long>& array)
{
    array.mvCreate(VT_I4, std::size(kTreeColumns));
    for (size_t index = 0; index < std::size(kTreeColumns); ++index)
        array[index] = kTreeColumns[index];
}

/// Under the latest version of references, each file is fetched in the version that the tree shows, and not in the one
/// that its parent was built with.
SAFEARRAY* goMakeSelection(const std::vector<const FileInfo*>& files, bool latestReferences)
{
    // The wrapper owns the array and its strings until moDetach, so a failure halfway leaves
    // nothing behind. From then on the caller owns the array and must destroy it.
    SafeArrayWrapper<ZvrSelectionItem> selection;
    selection.mvCreateRecords(files.size());
    for (size_t index = 0; index < files.size(); ++index)
    {
        const FileInfo& file = *files[index];
        ZvrSelectionItem& item = selection[index];
        item.mlObjectId = file.mlFileId;
        item.mlFolderId = file.mlFolderId;
        // Puts back together what goGetFolderPath took apart: C:\Jobs and a.drw give
        // C:\Jobs\a.drw.
        item.moPath = goAllocBstr(file.moFolderPath + L'\\' + file.moName);
        item.moConfiguration = goAllocBstr(file.moConfiguration);
        item.mlKind = ZvrObject_File;
        item.mlVersion = latestReferences ? file.mlVersion : file.mlAttachedVersion;
    }
    return selection.moDetach();
}
} // namespace

HRESULT PrintUIDlg::QueryInterface(REFIID id, void** answer)
{
    // The cast picks the IFileRefCmd part of an object with two bases, so that the caller gets the
    // right method table. An unknown interface gets a null pointer along with E_NOINTERFACE. There
    // is no AddRef, as the dialog counts no references.
    if (!answer)
        return E_POINTER;
    *answer = id == __uuidof(IUnknown) || id == __uuidof(IFileRefCmd) ? static_cast<IFileRefCmd*>(this) : nullptr;
    return *answer ? S_OK : E_NOINTERFACE;
}

HRESULT PrintUIDlg::mlGetColumns(SAFEARRAY** available, SAFEARRAY** shown, long* options)
{
    if (!available || !shown || !options)
        return E_INVALIDARG;
    // Both arrays are complete before the first answer is stored, so a failure leaves the caller's
    // variables untouched. Each answer needs an array of its own, because the caller takes over
    // both.
    return glGuard([&] {
        SafeArrayWrapper<long> availableColumns;
        SafeArrayWrapper<long> shownColumns;
        gvCreateColumnArray(availableColumns);
        gvCreateColumnArray(shownColumns);
        *available = availableColumns.moDetach();
        *shown = shownColumns.moDetach();
        *options = kZvrTreeShowDrawings;
    });
}

HRESULT PrintUIDlg::mlGetRootPosition(IUnknown** position)
{
    if (!position)
        return E_INVALIDARG;
    *position = nullptr;
    // Runs at the first refresh and again after each change of version. When the files cannot be
    // read, glCheck leaves before mvRebuild, and the earlier list stays. The total comes after the
    // rebuild because it counts the checked entries.
    return glGuard([&] {
        FileListing listing;
        glCheck(mlReadCommandFiles(listing));
        moFiles.mvRebuild(listing, mlReadInt(kAutoSelectVariable, kSelectDrawings));
        mvUpdateTotal();
        return FileRefItemImp::mzlMakePosition(moFiles.moGetRoots(), position);
    });
}

HRESULT PrintUIDlg::mlGetNextRootItem(IUnknown* position, IFileRefItem** item)
{
    // The position must be one that mlGetRootPosition gave out, as it carries the roots to step
    // through.
    return FileRefItemImp::mzlMakeNextItem(position, *this, item);
}

// The control takes a text that it is given whatever the answer.
HRESULT PrintUIDlg::mlGetText(long request, BSTR* text)
{
    if (request == kZvrTreeCheckTitle && text)
        glGuard([&] { *text = goAllocBstr(goTranslate(kPrint)); });
    return E_NOTIMPL;
}

HRESULT PrintUIDlg::mlReadCommandFiles(FileListing& listing) const
{
    // The button is read at each listing, so the listing follows the version that the user has
    // chosen now.
    const bool latest = moItem(IDC_PRINT_LATEST).mbIsChecked();
    const HRESULT result = glGuard([&] { listing = goListSelection(moCommand.moVault, moCommandFiles, latest); });
    if (FAILED(result))
        glMessageBox(mhHandle(), L"Failed to read information about selected files.\n" + goGetHostErrorText(result),
                     MB_OK, L"");
    // The user has been told by now; the failure is still returned, so that mlGetRootPosition does
    // not build a list from it.
    return result;
}

void PrintUIDlg::mvUpdateTotal()
{
    // Negative input counts as 0, since -1 would turn into a huge number as a size_t. With 3
    // copies and 4 checked files the line shows 12.
    const size_t copies = std::max(mlGetNumber(IDC_PRINT_COPIES), 0L);
    StrComp line(goTranslate(kTotal));
    line.mvReplaceEscaped(L"%1", std::to_wstring(copies * moFiles.moGetChecked().size()), L"%%");
    moItem(IDC_PRINT_TOTAL).mvSetText(line.moGetText());
}

bool PrintUIDlg::mlStoreSelectedFiles()
{
    constexpr TranslatedText kSelectFile{166, L"Please select at least one file.", L"TS", kPrintTextModule};

    const std::vector<const FileInfo*> checked = moFiles.moGetChecked();
    // An empty choice is refused before the command's array is touched.
    if (checked.empty())
    {
        glMessageBox(mhHandle(), goTranslate(kSelectFile));
        return false;
    }

    const bool latest = moItem(IDC_PRINT_LATEST).mbIsChecked();
    // The new array is built before the exchange, so a failure there leaves the command with its
    // old one. Only after the exchange is the old array destroyed, and the command's reference
    // then already points to the new one.
    const HRESULT result =
        glGuard([&] { SafeArrayDestroy(std::exchange(moCommandFiles, goMakeSelection(checked, latest))); });
    if (FAILED(result))
        gvShowHostError(mhHandle(), result);
    return SUCCEEDED(result);
}
