#pragma once

#include "platform/sdk/Vault.h"

#include <set>
#include <string>
#include <vector>

/// One record of the vault's listing. A file has one for each place where it is referenced.
struct ListedFile
{
    long mlFileId = 0;
    long mlFolderId = 0;
    long mlVersion = 0;
    long mlItemFlags = 0; ///< e_listItemFlag
    std::wstring moName{};
    std::wstring moPath{};
    std::wstring moConfiguration{};
    long mlParentId = 0; ///< 0 when it is not listed as a reference.
    std::wstring moParentConfiguration{};
    long mlReturnFlags = 0; ///< e_listReturnFlag
    long mlAttachedVersion = 0;
};

/// What the user selected, and what the vault lists for that.
struct FileListing
{
    std::set<long> moSelectedFileIds;
    std::set<long> moSelectedFolderIds;
    std::vector<ListedFile> moFiles;
};

/// Lists an array of selection records with their references and drawings. Failures are raised.
FileListing goListSelection(IUnknown* vault, SAFEARRAY* selection, bool latestReferences);
