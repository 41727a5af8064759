/*
 * Serves a Vault to an add-in through COM interfaces: paths, browsers, error texts, utilities and
 * the walk over the card variables. The objects keep no vault data but a variable's id and name;
 * the rest is asked of the shared Vault, which must outlive them. Calls run through mlAnswer or
 * mlServe, which are given the call's name and, where there is one, its subject. Methods that use
 * mlServe clear their out-pointers first, so that S_FALSE, for something not found or a cancelled
 * choice, comes with null.
 */
#include "standin/vault/LocalFiles.h"
#include "standin/vault/ServedObject.h"
#include "standin/vault/Utilities.h"
#include "standin/vault/Walks.h"

namespace standin
{
namespace
{
// Looked up by code in mlCreateUtility; a utility can be had by an add-in only when it has a row
// here.
constexpr struct
{
    e_utility mlCode;
    ComPtr<IUnknown> (*moMake)(Vault&);
    const wchar_t* moName; // the subject of the call that creates it
} kUtilities[] = {
    {ZvrUtil_BatchUpdate, goMakeBatchUpdate, L"ZvrUtil_BatchUpdate"},
    {ZvrUtil_BatchUnlock, goMakeBatchUnlock, L"ZvrUtil_BatchUnlock"},
    {ZvrUtil_AddReferences, goMakeAddReferences, L"ZvrUtil_AddReferences"},
    {ZvrUtil_BatchGet, goMakeBatchGet, L"ZvrUtil_BatchGet"},
    {ZvrUtil_BatchListing, goMakeBatchListing, L"ZvrUtil_BatchListing"},
    {ZvrUtil_BatchAdd, goMakeBatchAdd, L"ZvrUtil_BatchAdd"},
};

class Variable final : public ServedObject<IZvrVariable>
{
public:
    // The name is looked up once and kept, since it is also the subject of both calls below. An id
    // that is no variable's is refused here, before there is an object.
    Variable(Vault& vault, long id) : ServedObject(vault), mlId(id), moName(vault.moGetVariableName(id)) {}

    STDMETHODIMP mlGetId(long* id) override
    {
        return mlAnswer({"IZvrVariable::mlGetId", moName}, id, [&] { return mlId; });
    }

    STDMETHODIMP mlGetName(BSTR* name) override
    {
        return mlAnswer({"IZvrVariable::mlGetName", moName}, name, [&] { return goAllocBstr(moName); });
    }

private:
    long mlId;
    std::wstring moName;
};

class VaultObject final : public ServedObject<IZvrVault5, IZvrUtilityFactory, IZvrVariableManager>
{
public:
    using ServedObject::ServedObject;

    STDMETHODIMP mlGetRootFolderPath(BSTR* path) override
    {
        return mlAnswer({"IZvrVault5::mlGetRootFolderPath"}, path,
                        [&] { return goAllocBstr(moVault.moRoot() + (moVault.mbRootEndsInBackslash ? L"\\" : L"")); });
    }

    STDMETHODIMP mlGetName(BSTR* name) override
    {
        return mlAnswer({"IZvrVault5::mlGetName"}, name, [&] { return goAllocBstr(moVault.moName); });
    }

    STDMETHODIMP mlGetRootFolder(IZvrFolder** folder) override
    {
        return mlAnswer({"IZvrVault5::mlGetRootFolder"}, folder,
                        [&] { return goMakeFolderObject(moVault, moVault.moGetFolder(L"").mlId).Detach(); });
    }

    STDMETHODIMP mlGetFileFromPath(BSTR path, IZvrFolder** folder, IZvrFile** file) override
    {
        // The folder is optional, so its result is not looked at, while a null file pointer ends
        // the call.
        mzbClear(folder);
        if (!mzbClear(file))
            return E_POINTER;
        const std::wstring wanted = goText(path);
        return mlServe({"IZvrVault5::mlGetFileFromPath", wanted}, [&] {
            // Whoever asks about a path where a link stands is about to use it, and it leads who knows where: under
            // Wine, deleting a link deletes what it leads to.
            moVault.mvRequireNoLink(wanted);
            const File* found = moVault.moFindFileAsGiven(wanted);
            if (!found)
                return S_FALSE;
            // Asked only once the file is found, so an unknown path gives S_FALSE and a file the
            // user may not see gives an error.
            gvRequire(moVault.mbMay(Access::Listed, *found), E_ZVR_PERMISSION_DENIED);
            *file = goMakeFileObject(moVault, found->mlId).Detach();
            // The caller gets a second object here, for the folder that holds the file, only if it
            // asked for one.
            if (folder)
                *folder = goMakeFolderObject(moVault, found->mlFolderId).Detach();
            return S_OK;
        });
    }

    STDMETHODIMP mlGetFolderFromPath(BSTR path, IZvrFolder** folder) override
    {
        if (!mzbClear(folder))
            return E_POINTER;
        const std::wstring wanted = goText(path);
        return mlServe({"IZvrVault5::mlGetFolderFromPath", wanted},
                       [&] { return mlHandOutFolder(moVault.moFindFolderAsGiven(wanted), folder); });
    }

    // The four unnamed strings have no influence on the choice. Without a browse function the list
    // stays empty, which counts as cancelled.
    STDMETHODIMP mlBrowseForFiles(long window, long options, BSTR filter, BSTR, BSTR, BSTR, BSTR title,
                                  IZvrStringList** paths) override
    {
        if (!mzbClear(paths))
            return E_POINTER;
        return mlServe({"IZvrVault5::mlBrowseForFiles"}, [&] {
            std::vector<std::wstring> chosen;
            if (moVault.moBrowseForFiles)
                chosen = moVault.moBrowseForFiles({ghFromHostWindow(window), options, goText(filter), goText(title)});
            if (chosen.empty())
                return S_FALSE;
            // The user's choice may be relative to the root, but the add-in gets full paths.
            for (std::wstring& path : chosen)
                path = moVault.moFullPath(path);
            *paths = goMakeStringList(moVault, std::move(chosen)).Detach();
            return S_OK;
        });
    }

    STDMETHODIMP mlBrowseForFolder(long window, BSTR title, IZvrFolder** folder) override
    {
        if (!mzbClear(folder))
            return E_POINTER;
        return mlServe({"IZvrVault5::mlBrowseForFolder"}, [&] {
            const std::wstring chosen =
                moVault.moBrowseForFolder ? moVault.moBrowseForFolder(ghFromHostWindow(window), goText(title)) : L"";
            // The host's own browser, whose answer need not be spelt as an add-in has to spell a path.
            return chosen.empty() ? S_FALSE : mlHandOutFolder(moVault.moFindFolder(chosen), folder);
        });
    }

    STDMETHODIMP mlGetErrorString(long code, BSTR* name, BSTR* text) override
    {
        if (!mzbClear(name, text))
            return E_POINTER;
        return mlServe({"IZvrVault5::mlGetErrorString"}, [&] {
            const ErrorDescription description = goDescribeError(code);
            *name = goAllocBstr(description.moName);
            *text = goAllocBstr(description.moText);
        });
    }

    // An unknown code gives E_INVALIDARG with the object cleared. That answer bypasses mlAnswer,
    // so the null check which mlAnswer's callers leave to it is made here.
    STDMETHODIMP mlCreateUtility(long code, IUnknown** object) override
    {
        for (const auto& utility : kUtilities)
            if (utility.mlCode == code)
                return mlAnswer({"IZvrUtilityFactory::mlCreateUtility", utility.moName}, object,
                                [&] { return utility.moMake(moVault).Detach(); });
        return mzbClear(object) ? E_INVALIDARG : E_POINTER;
    }

    STDMETHODIMP mlGetFirstVariablePosition(IZvrPos** position) override
    {
        return mlAnswer({"IZvrVariableManager::mlGetFirstVariablePosition"}, position, [&] {
            // The position gets its own list of ids, in ascending order, so a variable defined
            // during the walk does not disturb it and is not met in it.
            std::vector<long> ids;
            for (const auto& [id, name] : moVault.moVariables())
                ids.push_back(id);
            return goMakePosition(moVault, std::move(ids)).Detach();
        });
    }

    STDMETHODIMP mlGetNextVariable(IZvrPos* position, IZvrVariable** variable) override
    {
        // The position yields just an id; the name is looked up when the object is made.
        return mlAnswer({"IZvrVariableManager::mlGetNextVariable"}, variable,
                        [&] { return goMake<Variable>(moVault, glTakeNext(position)).Detach(); });
    }

private:
    // Expects the caller to have cleared the out-pointer, which stays null for a folder that was
    // not found. Shared by the look-up by path and the browser, so that both treat a hidden folder
    // alike.
    HRESULT mlHandOutFolder(const Folder* found, IZvrFolder** folder)
    {
        if (!found)
            return S_FALSE;
        gvRequire(found->mlAccess != Access::Hidden, E_ZVR_PERMISSION_DENIED);
        *folder = goMakeFolderObject(moVault, found->mlId).Detach();
        return S_OK;
    }
};
} // namespace

ComPtr<IZvrVault5> goMakeVaultObject(Vault& vault)
{
    return goMake<VaultObject>(vault);
}
} // namespace standin
