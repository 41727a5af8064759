// Adding, removing, fetching and checking in and out, with what a vault refuses of each.

#include "platform/win/Files.h"
#include "platform/win/Text.h"
#include "standin/vault/LocalFiles.h"
#include "standin/vault/Vault.h"

#include <algorithm>

namespace standin
{
namespace
{
// A reference counts as new when the latest checked-in version lacks it, so a file without
// versions loses each one it has. mvCheckIn calls this before mvReadDocument, which may put back
// references that it finds in the document itself.
void gvDropNewReferences(const File& file, Version& draft)
{
    std::erase_if(draft.moReferences, [&](const Reference& reference) {
        return file.moVersions.empty() || std::ranges::count(file.moVersions.back().moReferences, reference) == 0;
    });
}
} // namespace

// Records the folder under a fresh id, but neither links it to a parent nor touches the disk:
// moAddFolder does both around this call.
Folder& Vault::moEnterFolder(const std::wstring& fullPath)
{
    Folder& folder = moFoldersById[++mlLastId];
    folder.mlId = mlLastId;
    folder.moPath = fullPath;
    moFolderIds[fullPath] = folder.mlId;
    return folder;
}

// Climbs by recursion to the nearest folder the vault knows and makes the missing ones on the way
// down: for a\b\c with only a known, b is made before c. A parent's id is therefore lower than its
// child's, which the state file's order relies on. A known folder is returned without a look at
// its access.
Folder& Vault::moAddFolder(const std::wstring& path)
{
    if (Folder* known = moFindFolder(path))
        return *known;

    const std::wstring fullPath = moFullPath(path);
    // Without this, a path outside the root would climb on through folders that are not the
    // vault's.
    gvRequire(mbContains(fullPath), E_ZVR_FOLDER_NOT_FOUND);
    gvRequire(!moFindFile(fullPath), E_ZVR_NAME_ALREADY_EXISTS);
    Folder& parent = moAddFolder(goParentFolder(fullPath));
    gvRequire(parent.mlAccess == Access::Write, E_ZVR_PERMISSION_DENIED);
    mvRequireNoLink(fullPath);
    gvCreateLocalFolder(fullPath);

    // Built on the parent's recorded path, so that known folders keep their spelling whatever case
    // the caller used.
    Folder& folder = moEnterFolder(goJoinPath(parent.moPath, goFileName(fullPath)));
    parent.moSubFolderIds[goFileName(fullPath)] = folder.mlId;
    return folder;
}

// A known file goes through mvCheckOut first, which lifts the read-only mark and refuses a file
// that is checked out already, even by this user here. A new one has to be on the disk before
// moAddFile, which requires it there.
File& Vault::moStoreFile(const std::wstring& path, std::string_view content)
{
    const std::wstring fullPath = moFullPath(path);
    moAddFolder(goParentFolder(fullPath));
    File* known = moFindFile(fullPath);
    if (known)
        mvCheckOut(*known);
    mvRequireNoLink(fullPath);
    gvWriteLocalFile(fullPath, content);

    File& file = known ? *known : moAddFile(fullPath);
    mvCheckIn(file);
    return file;
}

File& Vault::moAddFile(const std::wstring& path)
{
    const std::wstring fullPath = moFullPath(path);
    gvRequire(!moFindFile(fullPath), E_ZVR_NAME_ALREADY_EXISTS);
    mvRequireNoLink(fullPath);
    gvRequire(gbFileExists(goLongPathForm(fullPath)), E_ZVR_LOCAL_FILE_NOT_FOUND);
    Folder& folder = moGetFolder(goParentFolder(fullPath));
    gvRequire(folder.mlAccess == Access::Write, E_ZVR_PERMISSION_DENIED);

    File& file = moFilesById[++mlLastId];
    file.mlId = mlLastId;
    file.mlFolderId = folder.mlId;
    file.moPath = goJoinPath(folder.moPath, goFileName(fullPath));
    // Set before moVersion() is used: the file has no checked-in version yet, so the
    // configurations belong to the draft.
    file.moCheckOut = CheckOut{moUser, moComputer};
    file.moVersion().moConfigurations = {file.mbIsModel() || file.mbIsDrawing() ? kDocumentConfiguration : L""};
    moFileIds[file.moPath] = file.mlId;
    folder.moFileIds[goFileName(fullPath)] = file.mlId;
    return file;
}

void Vault::mvRemoveFile(File& file, bool removeLocalCopy)
{
    gvRequire(mbMay(Access::Write, file), E_ZVR_PERMISSION_DENIED);
    mvRefuseOthersCheckOut(file);
    if (removeLocalCopy)
    {
        mvRequireNoLink(file.moPath);
        // The local copy goes first, so that a failure to delete it leaves the vault's records
        // whole.
        gvRequire(gbDeleteFile(goLongPathForm(file.moPath)), E_ZVR_IO_ERROR);
    }

    moGetFolder(file.mlFolderId).moFileIds.erase(goFileName(file.moPath));
    moFileIds.erase(file.moPath);
    // Last, because file refers into this map and must not be used afterwards, by the caller
    // either.
    moFilesById.erase(moFilesById.find(file.mlId));
}

void Vault::mvFetch(File& file, long version)
{
    gvRequire(mbMay(Access::Read, file), E_ZVR_PERMISSION_DENIED);
    mvRequireNoLink(file.moPath);
    const long wanted = file.mlResolveVersion(version);
    // A file that was never checked in has no content but its local copy.
    if (file.moVersions.empty())
        return;

    if (file.mlLocalVersion() != wanted)
        gvWriteLocalFile(file.moPath, file.moVersion(wanted).moContent);
    file.mlFetchedVersion = wanted;
    gvSetReadOnly(file.moPath, !mbIsCheckedOutHere(file));
}

void Vault::mvCheckOut(File& file)
{
    gvRequire(mbMay(Access::Write, file), E_ZVR_PERMISSION_DENIED);
    mvRefuseOthersCheckOut(file);
    gvRequire(!file.moCheckOut, E_ZVR_FILE_IS_LOCKED);
    // The check-out is not recorded yet, so mvFetch marks the copy read-only, and the next line
    // has to lift that again.
    mvFetch(file);
    gvSetReadOnly(file.moPath, false);

    file.moCheckOut = CheckOut{moUser, moComputer, file.moVersion()};
    // The draft starts out as the latest version, but a revision stays with the version that was
    // given it.
    file.moCheckOut->moDraft.moRevision.clear();
}

bool Vault::mbIsCheckedOutHere(const File& file) const
{
    return file.moCheckOut && file.moCheckOut->moUser == moUser &&
           gbEqualNoCase(file.moCheckOut->moComputer, moComputer);
}

void Vault::mvRefuseOthersCheckOut(const File& file) const
{
    if (!file.moCheckOut)
        return;
    gvRequire(file.moCheckOut->moUser == moUser, E_ZVR_LOCKED_BY_ANOTHER_USER);
    // The user matches by now, so only the computer can fail this.
    gvRequire(mbIsCheckedOutHere(file), E_ZVR_LOCKED_ON_OTHER_COMPUTER);
}

Version& Vault::moGetDraft(File& file) const
{
    mvRefuseOthersCheckOut(file);
    gvRequire(file.moCheckOut.has_value(), E_ZVR_FILE_NOT_LOCKED_BY_YOU);
    return file.moCheckOut->moDraft;
}

void Vault::mvCheckIn(File& file, const std::wstring& comment, bool keepNewReferences)
{
    // Works on a copy, so that a missing local file leaves the draft and the check-out as they
    // were.
    Version version = moGetDraft(file);
    mvRequireNoLink(file.moPath);
    std::optional<std::string> content = goReadFile(goLongPathForm(file.moPath));
    gvRequire(content.has_value(), E_ZVR_LOCAL_FILE_NOT_FOUND);
    version.moContent = std::move(*content);
    version.moComment = comment;
    if (!keepNewReferences)
        gvDropNewReferences(file, version);
    mvReadDocument(file, version);

    file.moVersions.push_back(std::move(version));
    // Taken after the push, so that the version just added is the current one.
    file.mlFetchedVersion = file.mlCurrentVersion();
    file.moCheckOut.reset();
    gvSetReadOnly(file.moPath, true);
}
} // namespace standin
