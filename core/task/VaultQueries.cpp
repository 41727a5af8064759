#include "core/task/VaultQueries.h"

#include "platform/com/Variant.h"
#include "platform/win/ScopeGuard.h"

VaultEntry goLookUpFile(const ComPtr<IZvrVault5>& vault, const std::wstring& path)
{
    VaultEntry entry;
    entry.mlResult = vault->mlGetFileFromPath(Bstr(path), &entry.moFolder, &entry.moFile);
    return entry;
}

ComPtr<IZvrFile> goGetVaultFile(const ComPtr<IZvrVault5>& vault, const std::wstring& path)
{
    ComPtr<IZvrFile> file;
    glCheck(vault->mlGetFileFromPath(Bstr(path), nullptr, &file));
    if (!file)
        gvThrowComError(E_POINTER);
    return file;
}

bool gbHasNext(const ComPtr<IZvrPos>& position)
{
    return glCheck(position->mlIsAtEnd()) == S_FALSE;
}

long glGetCurrentVersion(const ComPtr<IZvrFile>& file)
{
    long version = 0;
    glCheck(file->mlGetCurrentVersion(&version));
    return version;
}

bool gbIsCheckedOut(const ComPtr<IZvrFile>& file)
{
    VARIANT_BOOL checkedOut = VARIANT_FALSE;
    glCheck(file->mlIsCheckedOut(&checkedOut));
    return checkedOut != VARIANT_FALSE;
}

std::wstring goGetLatestRevision(const ComPtr<IZvrFile>& file)
{
    Bstr revision;
    return SUCCEEDED(file->mlGetLatestRevision(revision.moOut())) ? revision.moText() : std::wstring();
}

ComPtr<IUnknown> goGetDataObject(const ComPtr<IZvrFile>& file)
{
    ComPtr<IUnknown> data;
    glCheck(file->mlGetDataObject(0, &data));
    return data;
}

VersionCard::VersionCard(const ComPtr<IZvrFile>& file, long version, long folderId)
{
    SAFEARRAY* variables = nullptr;
    SAFEARRAY* configurations = nullptr;
    ZvrCardVersion data{};
    const ScopeGuard free([&] {
        SafeArrayDestroy(configurations);
        SysFreeString(data.moRevision);
        SysFreeString(data.moWorkflowState);
    });

    _variant_t wanted(version);
    const auto card = goQuery<IZvrFileCard>(goGetDataObject(file));
    glCheck(card->mlGetVersionData(&wanted, folderId, &variables, &configurations, &data));
    moVariables.mvAttach(variables);
    mlVersion = data.mlVersion;
    moRevision = goText(data.moRevision);
    moWorkflowState = goText(data.moWorkflowState);
}
