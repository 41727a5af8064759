#pragma once

// Questions to the vault host that several layers ask. Failures are raised unless a result is given.

#include "core/util/SafeArrayWrapper.h"

#include <string>

/// The vault's answer for a path. A look-up that failed says nothing about whether the vault has the file.
struct VaultEntry
{
    HRESULT mlResult = S_FALSE;
    ComPtr<IZvrFolder> moFolder;
    ComPtr<IZvrFile> moFile;

    bool mbFound() const { return mlResult == S_OK && moFile; }
};

VaultEntry goLookUpFile(const ComPtr<IZvrVault5>& vault, const std::wstring& path);

/// A file that the vault must have: E_POINTER when it does not.
ComPtr<IZvrFile> goGetVaultFile(const ComPtr<IZvrVault5>& vault, const std::wstring& path);

/// Whether a walk has a further element. A failure must not pass for the walk's end.
bool gbHasNext(const ComPtr<IZvrPos>& position);

/// The id of a file, folder or variable.
template <class Pointer>
long glGetId(const Pointer& object)
{
    long id = 0;
    glCheck(object->mlGetId(&id));
    return id;
}

long glGetCurrentVersion(const ComPtr<IZvrFile>& file);
bool gbIsCheckedOut(const ComPtr<IZvrFile>& file);

/// Empty when the vault does not tell.
std::wstring goGetLatestRevision(const ComPtr<IZvrFile>& file);

/// The object that offers a file's IZvrFileCard and IZvrFileVariables.
ComPtr<IUnknown> goGetDataObject(const ComPtr<IZvrFile>& file);

/// The data card of one version of a file.
struct VersionCard
{
    VersionCard(const ComPtr<IZvrFile>& file, long version, long folderId);

    long mlVersion = 0;
    std::wstring moRevision;
    std::wstring moWorkflowState;
    SafeArrayWrapper<VARIANT> moVariables; ///< Each holds an IZvrCardVariable.
};

/// A new batch utility, by the interface through which it is driven.
template <class Interface>
ComPtr<Interface> goCreateUtility(IZvrVault5* vault, e_utility code)
{
    ComPtr<IUnknown> utility;
    glCheck(goQuery<IZvrUtilityFactory>(vault)->mlCreateUtility(code, &utility));
    return goQuery<Interface>(utility);
}
