/*
 * Builds the command record and the selection array that a host hands to an add-in, and reads the
 * selection back. Vault objects become SelectedItem values first and COM records second. Command
 * and Selection own the raw pointers in them and free these in their destructors.
 */
#include "standin/vault/Command.h"

#include "platform/com/Variant.h"

namespace standin
{
namespace
{
std::vector<SelectedItem> goSelectItems(Vault& vault, const std::vector<std::wstring>& paths)
{
    std::vector<SelectedItem> items;
    for (const std::wstring& path : paths)
        items.push_back(goSelectItem(vault, path));
    return items;
}

void gvFillRecord(const SelectedItem& item, ZvrSelectionItem& record)
{
    record.mlKind = item.mlKind;
    record.mlObjectId = item.mlObjectId;
    record.mlFolderId = item.mlFolderId;
    record.moPath = goAllocBstr(item.moPath);
    record.mlVersion = item.mlVersion;
    // No configuration is sent as a null pointer, not as an empty text.
    record.moConfiguration = item.moConfiguration.empty() ? nullptr : goAllocBstr(item.moConfiguration);
}
} // namespace

Command::Command(long type, IUnknown* vault, IUnknown* extra, HWND parent, std::wstring_view text) : ZvrCmd{}
{
    mlType = type;
    mlParentWindow = glToHostWindow(parent);
    moText = text.empty() ? nullptr : goAllocBstr(text);
    // Detach leaves the added reference in the raw field, and the destructor gives it back.
    moVault = ComPtr<IUnknown>(vault).Detach();
    moExtra = ComPtr<IUnknown>(extra).Detach();
}

Command::~Command()
{
    // The array looks idle but does the releasing: false takes over the references without adding
    // any, and they end with the array.
    const ComPtr<IUnknown> references[] = {{moVault, false}, {moExtra, false}};
    SysFreeString(moText);
}

SelectedItem goSelectItem(Vault& vault, const std::wstring& path)
{
    // Folders are tried first; their version stays 0.
    if (const Folder* folder = vault.moFindFolder(path))
        return {ZvrObject_Folder, folder->mlId, 0, folder->moPath};
    const File& file = vault.moGetFile(path);
    return {ZvrObject_File, file.mlId, file.mlFolderId, file.moPath, file.mlCurrentVersion()};
}

Selection::Selection(const std::vector<SelectedItem>& items)
    : moArray(goMakeRecords<ZvrSelectionItem>(items, gvFillRecord).release())
{
}

Selection::Selection(Vault& vault, const std::vector<std::wstring>& paths) : Selection(goSelectItems(vault, paths)) {}

std::vector<SelectedItem> Selection::moItems() const
{
    std::vector<SelectedItem> items;
    // The array is checked on every reading, because the add-in may have put another in its place
    // through moInOut.
    for (const ZvrSelectionItem& record : goRecordsIn<ZvrSelectionItem>(moArray))
        items.push_back({record.mlKind, record.mlObjectId, record.mlFolderId, goText(record.moPath), record.mlVersion,
                         goText(record.moConfiguration)});
    return items;
}
} // namespace standin
