// From the host's selection to file records.

#include "vault/ZvrManager.h"

#include "core/task/VaultQueries.h"
#include "platform/win/Files.h"

namespace
{
std::unique_ptr<ZvrManager::File> goMakeFile(const std::wstring& path, long fileId, long folderId, long version)
{
    auto file = std::make_unique<ZvrManager::File>();
    file->moPath = path;
    file->mlFileId = fileId;
    file->mlFolderId = folderId;
    file->mlVersion = version;
    file->mbNative = ZvrManager::mbIsNativeFile(path);
    return file;
}

void gvAddSelectedFile(const ZvrSelectionItem& item, ZvrManager::FileList& files)
{
    const std::wstring path = goText(item.moPath);
    if (goFileName(path).find(L'.') == std::wstring::npos)
        return;
    files.push_back(goMakeFile(path, item.mlObjectId, item.mlFolderId, item.mlVersion));
    files.back()->moConfiguration = goText(item.moConfiguration);
}
} // namespace

void ZvrManager::mvGetFiles(IZvrVault5* vault, IZvrTaskInstance* instance, SAFEARRAY* selection, FileList& files,
                            bool fetch)
{
    SafeArrayWrapper<ZvrSelectionItem> items;
    items.mvBorrow(selection);

    // A launch comes without mlInit, so the kind at hand may be that of another task.
    if (!fetch || mlTaskType == kUnknownTask)
        glCheck(mlGetTaskType(instance, mlTaskType));

    for (const ZvrSelectionItem& item : items)
    {
        if (item.mlKind == ZvrObject_File)
            gvAddSelectedFile(item, files);
        else if (item.mlKind == ZvrObject_Folder)
            mvAddSelectedFolder(vault, goText(item.moPath), files);
    }
    if (!fetch)
        return;

    for (const auto& file : files)
        moSelectedIds.insert(file->mlFileId);
    mvFetchLocalCopies(instance, files);
    mvNoteVersionsGot(files);
}

void ZvrManager::mvAddSelectedFolder(const ComPtr<IZvrVault5>& vault, const std::wstring& path, FileList& files) const
{
    ComPtr<IZvrFolder> folder;
    if (glCheck(vault->mlGetFolderFromPath(Bstr(path), &folder)) == S_OK)
        mvAddFolderFiles(folder, files);
}

void ZvrManager::mvAddFolderFiles(const ComPtr<IZvrFolder>& folder, FileList& files) const
{
    const long folderId = glGetId(folder);
    ComPtr<IZvrPos> position;
    glCheck(folder->mlGetFirstFilePosition(&position));
    while (gbHasNext(position))
    {
        ComPtr<IZvrFile> file;
        glCheck(folder->mlGetNextFile(position, &file));
        Bstr path;
        glCheck(file->mlGetLocalPath(folderId, path.moOut()));
        if (mlTaskType != kConvertTask || mbIsConvertibleFormat(path.moText(), kConvertTask))
            files.push_back(goMakeFile(path.moText(), glGetId(file), folderId, glGetCurrentVersion(file)));
    }

    glCheck(folder->mlGetFirstSubFolderPosition(&position));
    while (gbHasNext(position))
    {
        ComPtr<IZvrFolder> subFolder;
        glCheck(folder->mlGetNextSubFolder(position, &subFolder));
        mvAddFolderFiles(subFolder, files);
    }
}
