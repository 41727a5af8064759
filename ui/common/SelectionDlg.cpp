/*
 * Collects vault files and folders in moEntries and shows one list row for each. Both ways of
 * adding end in mvAddEntry, which drops duplicates and makes the map key the row's text; removal
 * goes back from that text to the entry, so map and list must change together. Once mvOnOK has
 * accepted a selection that is not empty, mlGetSelection turns the map into the host's array.
 */
#include "ui/common/SelectionDlg.h"

#include "core/task/Translation.h"
#include "core/task/VaultPaths.h"
#include "core/task/VaultQueries.h"
#include "platform/com/Variant.h"
#include "platform/ui/MessageBox.h"
#include "platform/win/ScopeGuard.h"
#include "res/CommonDialogs.h"
#include "ui/common/FileFilter.h"
#include "ui/common/PageActions.h"
#include "ui/common/SystemIcons.h"

#include <utility>

namespace
{
constexpr long kBrowseForSeveralVaultFiles = 10;

constexpr TranslatedText kTitleWithTask{161, L"Select Files and Folders for %s"};
constexpr TranslatedText kSelectFiles{5, L"Select Files"};
constexpr TranslatedText kSelectSomething{7, L"Please select at least one folder or file."};
} // namespace

CSelectionDlg::CSelectionDlg(IZvrVault5* vault, std::wstring taskName)
    : CStrWndDlg(IDD_SELECTION_DIALOG, L"SelectionDlg"), moVault(vault), moTaskName(std::move(taskName))
{
}

HRESULT CSelectionDlg::mlGetSelection(SAFEARRAY** files) const
{
    SafeArrayWrapper<ZvrSelectionItem> records;
    records.mvCreateRecords(moEntries.size());
    size_t index = 0;
    // The records follow the sorted order of the keys, not the order in which the user picked
    // them.
    for (const auto& [key, entry] : moEntries)
    {
        ZvrSelectionItem& record = records[index++];
        record.mlObjectId = entry.mlObjectId;
        record.mlFolderId = entry.mlFolderId;
        record.mlKind = entry.mlKind;
        record.mlVersion = entry.mlVersion;
        gvAssignBstr(record.moPath, entry.moPath);
    }

    // The new array is complete before it is swapped in, so an exception in the loop above cannot
    // touch the caller's. Detaching hands ownership to the caller, and the array it replaces is
    // destroyed here.
    if (SAFEARRAY* replaced = std::exchange(*files, records.moDetach()))
        SafeArrayDestroy(replaced);
    return S_OK;
}

void CSelectionDlg::mvOnOK()
{
    if (moEntries.empty())
        glMessageBox(mhHandle(), goTranslate(kSelectSomething));
    else
        mvEnd(IDOK);
}

void CSelectionDlg::mvExchangeData(DataExchange& exchange)
{
    exchange.mvControl(IDC_SELECTION_LIST, moList);
}

void CSelectionDlg::mvInitControls()
{
    moList.mvSetImageList(ghGetSystemIcons());
    // Must be known before the first entry is added, since mvAddEntry shortens paths by it.
    moVaultRoot = goRootFolder(goGetVaultRoot(moVault));
    if (!moTaskName.empty())
        mvSetText(goTranslate(kTitleWithTask, moTaskName));
}

void CSelectionDlg::mvOnCommand(int id, int /*code*/)
{
    if (id == IDC_SELECTION_ADD_FILES)
        mvAddFiles();
    else if (id == IDC_SELECTION_ADD_FOLDER)
        mvAddFolder();
    else if (id == IDC_SELECTION_REMOVE)
        mvRemoveSelected();
}

LRESULT CSelectionDlg::mlOnNotify(NMHDR& notification)
{
    if (notification.idFrom != IDC_SELECTION_LIST)
        return 0;
    if (notification.code == LVN_ITEMCHANGED)
        mvEnableRemove();
    else if (notification.code == LVN_KEYDOWN && reinterpret_cast<NMLVKEYDOWN&>(notification).wVKey == VK_DELETE)
        mvRemoveSelected();
    return 0;
}

void CSelectionDlg::mvAddFiles()
{
    const Bstr none(L"");
    ComPtr<IZvrStringList> paths;
    const HRESULT result =
        moVault->mlBrowseForFiles(glToHostWindow(mhHandle()), kBrowseForSeveralVaultFiles, Bstr(goBuildFileFilter()),
                                  none, none, none, Bstr(goTranslate(kSelectFiles)), &paths);
    if (glCheck(result) != S_OK || !paths)
        return;

    // Runs on every way out, so the rows already added are fitted even when a later file raises an
    // error.
    const ScopeGuard fit([this] { mvFitColumns(); });
    ComPtr<IZvrPos> position;
    glCheck(paths->mlGetFirstPosition(&position));
    while (gbHasNext(position))
    {
        Bstr path;
        glCheck(paths->mlGetNext(position, path.moOut()));
        mvAddFile(path.moText());
    }
}

void CSelectionDlg::mvAddFile(const std::wstring& path)
{
    const VaultEntry found = goLookUpFile(moVault, path);
    // A lookup that succeeds with another code than S_OK adds nothing, and the remaining files
    // still get their turn.
    if (glCheck(found.mlResult) == S_OK)
        mvAddEntry(
            {glGetId(found.moFile), ZvrObject_File, glGetId(found.moFolder), glGetCurrentVersion(found.moFile), path});
}

void CSelectionDlg::mvAddFolder()
{
    const auto chosen = goBrowseForFolder(moVault, mhHandle());
    if (!chosen)
        return;
    mvAddEntry({glGetId(chosen->moFolder), ZvrObject_Folder, 0, 0, chosen->moLocalPath});
    mvFitColumns();
}

// Takes the entry by value because its path may be rewritten. With a moVaultRoot of C:\Vault, the
// path C:\Vault\Parts\a.txt gets the key \Parts\a.txt, and the stored path is put together again
// from moVaultRoot and the key. A path outside the root keeps its full text as the key.
void CSelectionDlg::mvAddEntry(Entry entry)
{
    std::wstring key = entry.moPath;
    if (gbIsUnderRoot(key, moVaultRoot))
    {
        key.erase(0, moVaultRoot.size());
        entry.moPath = moVaultRoot + key;
    }
    // The root itself would be a row without a text.
    if (key.empty())
        key = L"\\";
    // Leaves before a row is added; a second row with the same text would have no entry of its
    // own.
    if (moEntries.contains(key))
        return;

    // Worked out before the entry is moved into the map, after which its path can no longer be
    // relied on.
    const int icon = entry.mlKind == ZvrObject_Folder
                         ? glGetSystemIconIndex(entry.moPath.c_str(), FILE_ATTRIBUTE_DIRECTORY)
                         : glGetFileTypeSystemIcon(entry.moPath);
    moEntries.emplace(key, std::move(entry));
    moList.mlAddRow(key, icon);
}

// In list mode the control would cut a long path at the width of its columns.
void CSelectionDlg::mvFitColumns() const
{
    moList.mvSetColumnWidth(0, LVSCW_AUTOSIZE);
}

void CSelectionDlg::mvRemoveSelected()
{
    // Asks for the first selected row again after each deletion, because the rows below move up:
    // with rows 1 and 3 selected, deleting row 1 turns row 3 into row 2.
    for (int row = moList.mlGetFirstSelected(); row >= 0; row = moList.mlGetFirstSelected())
    {
        // The entry goes first, since its key is read from the row that is then deleted.
        moEntries.erase(moList.moGetCellText(row, 0));
        moList.mvDeleteRow(row);
    }
    // A disabled button that kept the focus would leave the keyboard dead.
    moList.mvFocus();
    mvEnableRemove();
}

void CSelectionDlg::mvEnableRemove()
{
    mbEnableCtrl(IDC_SELECTION_REMOVE, moList.mlGetFirstSelected() >= 0);
}
