#include "vault/ZvrManager.h"

#include "core/task/ExtensionTable.h"
#include "core/task/MacroBuilder.h"
#include "core/task/VaultPaths.h"
#include "core/task/VaultQueries.h"
#include "platform/win/Files.h"
#include "platform/win/Text.h"

HRESULT ZvrManager::mlInit(IZvrVault5* vault, e_taskKind kind, bool replaceOutput, MacroBuilder* errorLog)
{
    moCurrentSource = nullptr;
    moFiles.clear();
    moSelectedIds.clear();
    moRecordedPaths.clear();
    mlFirstFailure = S_OK;

    moVault = vault;
    mlTaskType = kind;
    mbReplaceOutput = replaceOutput;
    moErrorLog = errorLog;
    if (!vault)
        gvThrowComError(E_POINTER);
    return glGuard([&] { moVaultRoot = goGetVaultRoot(vault); });
}

HRESULT ZvrManager::mlGetTaskType(IZvrTaskInstance* instance, e_taskKind& kind)
{
    return glReadTaskKind(instance, true, kind);
}

bool ZvrManager::mbIsNativeFile(const std::wstring& path)
{
    return ExtensionTable::mzbMatches(path, ExtensionTable::kPart) ||
           ExtensionTable::mzbMatches(path, ExtensionTable::kAssembly) ||
           ExtensionTable::mzbMatches(path, ExtensionTable::kDrawing);
}

bool ZvrManager::mbIsConvertibleFormat(const std::wstring& path, e_taskKind kind)
{
    return (kind != kConvertTask && kind != kPrintTask) || ExtensionTable::mzbIsConvertible(path);
}

bool ZvrManager::mbHasFileAccess(std::wstring& path) const
{
    // The vault knows a file by one spelling of its path; any other would miss a file that the user may not see, and
    // let it pass. A link is asked for as it is written too, lest the vault hold a file under the link's name.
    path = goExpandVaultPath(path, moVaultRoot);
    const std::optional<std::wstring> spelling = goVaultSpelling(path, moVaultRoot);
    if (!spelling)
        return false;
    const std::optional<std::wstring> asWritten = goVaultSpelling(path, moVaultRoot, kKeepLinks);
    path = *spelling;
    return mbMayRead(*spelling) && (asWritten == spelling || mbMayRead(*asWritten));
}

bool ZvrManager::mbMayRead(const std::wstring& path) const
{
    const VaultEntry entry = goLookUpFile(moVault, path);
    if (entry.mlResult == E_ZVR_PERMISSION_DENIED)
        return false;
    if (!entry.mbFound() || !entry.moFolder)
        return true;

    VARIANT_BOOL granted = VARIANT_FALSE;
    const HRESULT result =
        glGuard([&] { return entry.moFolder->mlHasRight(ZvrRight_Read, glGetId(entry.moFile), &granted); });
    return SUCCEEDED(result) && granted != VARIANT_FALSE;
}

std::wstring ZvrManager::moVaultSpelling(const std::wstring& path) const
{
    // The own name is kept: an output is recorded only while its name is no link, and one that has become a link since
    // must lead no later step to where it leads.
    return goVaultSpelling(path, moVaultRoot, kFollowFolderLinks).value_or(goCanonicalPath(path));
}

bool ZvrManager::mbIsUnderVaultRoot(const std::wstring& path) const
{
    return gbIsUnderRoot(moVaultSpelling(path), moVaultRoot);
}

std::wstring ZvrManager::moPathKey(const std::wstring& path) const
{
    return goToUpper(moVaultSpelling(path));
}

void ZvrManager::mvLogError(HRESULT code, const std::wstring& context)
{
    if (SUCCEEDED(mlFirstFailure))
        mlFirstFailure = FAILED(code) ? code : E_FAIL;
    if (moErrorLog)
        glGuard([&] { moErrorLog->mvLogHostError(code, context); });
}

std::vector<ZvrManager::File> ZvrManager::mzoCopyRecords(const FileList& files)
{
    std::vector<File> copies;
    copies.reserve(files.size());
    for (const auto& file : files)
        copies.push_back(*file);
    return copies;
}
