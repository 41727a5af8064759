#include "standin/host/Browsers.h"

#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ListView.h"
#include "platform/win/Files.h"
#include "platform/win/Text.h"
#include "standin/host/HostWindows.h"

#include <shlwapi.h>

#include <algorithm>

namespace standin
{
namespace
{
using Paths = std::vector<std::wstring>;

/// Offers paths of the vault. With a filter, "text|patterns|" for each type, it takes several files; without, a folder.
class Browser final : public Dialog
{
public:
    Browser(const Vault& vault, std::wstring title, Paths offered, const std::wstring& filter = {})
        : Dialog(IDD_HOST_BROWSER), moVault(vault), moTitle(std::move(title)), moOffered(std::move(offered)),
          moFilter(goSplit(filter, L"|"))
    {
    }

    /// Empty when it was cancelled.
    Paths moChoose(HWND owner)
    {
        mlRunModal(owner);
        return moChosen;
    }

private:
    void mvOnInitDialog() override
    {
        mvSetText(moTitle);
        moList = moItem<ListView>(IDC_HOST_PATHS);
        moList.mvAddExtendedStyle(LVS_EX_FULLROWSELECT);
        moList.mvAddColumn({}, glWidth(moList.moGetClientRect()) - GetSystemMetrics(SM_CXVSCROLL));
        if (moFilter.empty())
            moList.mvAddStyle(LVS_SINGLESEL);

        moTypes = moItem<ComboBox>(IDC_HOST_FILE_TYPES);
        for (size_t patterns = 1; patterns < moFilter.size(); patterns += 2)
            moTypes.mlAdd(moFilter[patterns - 1], static_cast<int>(patterns));
        moTypes.mvSelect(0);
        moTypes.mvShow(!moFilter.empty());
        mvFillList();
    }

    void mvFillList() const
    {
        const std::wstring patterns = moTypes.mlGetSelection() < 0 ? L"*" : moFilter[moTypes.mlGetSelectedData()];
        moList.mlSend(LVM_DELETEALLITEMS);
        for (int index = 0; index < std::ssize(moOffered); ++index)
        {
            const std::wstring& path = moOffered[index];
            if (PathMatchSpecW(goFileName(path).c_str(), patterns.c_str()))
                moList.mlAddRow(moVault.moName + path.substr(moVault.moRoot().size()), I_IMAGENONE, index);
        }
    }

    void mvOnCommand(int id, int code) override
    {
        if (id == IDC_HOST_FILE_TYPES && code == CBN_SELCHANGE)
            mvFillList();
    }

    LRESULT mlOnNotify(NMHDR& notification) override
    {
        if (notification.code == NM_DBLCLK)
            mvOnOK();
        return 0;
    }

    void mvOnOK() override
    {
        for (int row = 0; row < moList.mlGetRowCount(); ++row)
        {
            if (moList.mlSend(LVM_GETITEMSTATE, row, LVIS_SELECTED))
                moChosen.push_back(moOffered[moList.mlGetRowData(row)]);
        }
        if (!moChosen.empty())
            mvEnd(IDOK);
    }

    const Vault& moVault;
    std::wstring moTitle;
    Paths moOffered;
    std::vector<std::wstring> moFilter;
    Paths moChosen;
    ListView moList;
    ComboBox moTypes;
};

/// The folder and all that the user can see below it, each before its sub-folders.
Paths goListFolders(Vault& vault, const Folder& folder)
{
    Paths paths = {folder.moPath};
    for (const long id : vault.moListSubFolders(folder))
        std::ranges::move(goListFolders(vault, vault.moGetFolder(id)), std::back_inserter(paths));
    return paths;
}

Paths goListFolders(Vault& vault)
{
    return goListFolders(vault, vault.moGetFolder(vault.moRoot()));
}

Paths goListFiles(Vault& vault)
{
    Paths paths;
    for (const std::wstring& folder : goListFolders(vault))
    {
        for (const long id : vault.moListFiles(vault.moGetFolder(folder)))
            paths.push_back(vault.moGetFile(id).moPath);
    }
    return paths;
}
} // namespace

void gvShowBrowsersFor(Vault& vault)
{
    vault.moBrowseForFiles = [&vault](const FileBrowserRequest& request) {
        return Browser(vault, request.moTitle, goListFiles(vault), request.moFilter).moChoose(request.mhOwner);
    };
    vault.moBrowseForFolder = [&vault](HWND owner, const std::wstring& title) {
        const Paths chosen = Browser(vault, title, goListFolders(vault)).moChoose(owner);
        return chosen.empty() ? std::wstring() : chosen.front();
    };
}
} // namespace standin
