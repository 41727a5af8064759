// Recording the files that the CAD application is about to write, and preparing their places.

#include "vault/ZvrManager.h"

#include "core/task/VaultPaths.h"
#include "core/task/VaultQueries.h"
#include "platform/win/Files.h"
#include "platform/win/Text.h"
#include "vault/Path.h"
#include "vault/PipeNotice.h"

namespace
{
constexpr int kNoticesForNewFile = 3;

void gvEnsureCheckedOut(const VaultEntry& entry)
{
    if (!gbIsCheckedOut(entry.moFile))
        glCheck(entry.moFile->mlCheckOut(glGetId(entry.moFolder), 0, 0));
}
} // namespace

void ZvrManager::mvEnsureVaultFolder(const std::wstring& path) const
{
    const std::wstring canonical = moVaultSpelling(path);
    if (!gbIsUnderRoot(canonical, moVaultRoot) || !gbFitsPathLimit(canonical) ||
        goLookUpFile(moVault, canonical).mbFound())
        return;

    const std::wstring folderPath = Path(canonical).moGetFolder();
    ComPtr<IZvrFolder> folder;
    if (FAILED(moVault->mlGetFolderFromPath(Bstr(folderPath), &folder)) || folder)
        return;
    // The root folder takes the rest of the path from its separator on.
    const size_t rootLength = goRootFolder(moVaultRoot).size();
    ComPtr<IZvrFolder> root;
    if (folderPath.size() > rootLength && SUCCEEDED(moVault->mlGetRootFolder(&root)) && root)
        root->mlAddFolderPath(Bstr(folderPath.substr(rootLength)), 0);
}

void ZvrManager::mvAddOutputFile(const std::wstring& path, const std::wstring& configNames, bool addedSingly)
{
    if (path.empty())
        return;
    // The CAD application takes a relative path from its own working folder, which is no folder of the vault's.
    if (!gbIsFullPath(path))
    {
        mvLogError(E_INVALIDARG, L"Recording the output file '" + path + L"', whose path names no drive or share.");
        return;
    }
    // Clearing the way would delete or check out whatever the link leads to, in the vault or out of it.
    if (gbEndsInLink(path))
    {
        mvLogError(E_ZVR_PERMISSION_DENIED,
                   L"Recording the output file '" + path +
                       L"', whose name is a link: neither it nor what it leads to is touched.");
        return;
    }
    const std::wstring canonical = moVaultSpelling(path);
    const std::wstring key = goToUpper(canonical);
    if (moRecordedPaths.contains(key))
        return;

    File output;
    output.moPath = path;
    output.moSource = moCurrentSource;
    output.moConfigNames = configNames;
    output.mbAddedSingly = addedSingly;
    output.mbUnderVaultRoot = gbIsUnderRoot(canonical, moVaultRoot);
    if (!mbLoggingFailure(L"Preparing the output file '" + path + L"'.", [&] { mvClearWayFor(output, canonical); }))
        return;

    for (int notice = 0; output.mlFileId == 0 && notice < kNoticesForNewFile; ++notice)
        gvSendPipeNotice(kFileReplacedNotice, canonical, moWaiter);
    moFiles.push_back(std::move(output));
    moRecordedPaths.insert(key);
}

// Leaves the path free for a new file, or its vault file checked out for a new version.
void ZvrManager::mvClearWayFor(File& output, const std::wstring& path) const
{
    if (!gbFitsPathLimit(path))
        gvThrowComError(E_ZVR_PATH_TOO_LONG);

    // When the vault fails to answer, the local file may well be one of its own, even a source of this run.
    const VaultEntry entry = goLookUpFile(moVault, path);
    if (output.mbUnderVaultRoot)
        glCheck(entry.mlResult);
    if (entry.mlResult != S_OK)
    {
        // A file that cannot be deleted stays, and the save decides what happens.
        gbDeleteFile(path);
        return;
    }

    // Replacing destroys a file's history, which is never the price of converting that file.
    const long fileId = glGetId(entry.moFile);
    if (mbReplaceOutput && !moSelectedIds.contains(fileId))
    {
        gvSendPipeNotice(kFileReplacedNotice, path, moWaiter);
        glCheck(entry.moFolder->mlRemoveFile(0, fileId, VARIANT_TRUE));
        return;
    }

    output.mlFileId = fileId;
    output.mlFolderId = glGetId(entry.moFolder);
    output.mlVersion = glGetCurrentVersion(entry.moFile);
    gvEnsureCheckedOut(entry);
    output.mbCheckedOut = true;
}

void ZvrManager::mvAddRecordOnlyEntry(const std::wstring& path, const std::wstring& configNames)
{
    File& entry = moFiles.emplace_back();
    entry.moRecordOnlyPath = path;
    entry.moSource = moCurrentSource;
    entry.moConfigNames = configNames;
    entry.mbRecordOnly = true;
}

void ZvrManager::mvCheckOutFile(const std::wstring& path) const
{
    if (path.empty())
        return;
    glGuard([&] {
        const VaultEntry entry = goLookUpFile(moVault, moVaultSpelling(path));
        if (entry.mbFound())
            gvEnsureCheckedOut(entry);
    });
}
