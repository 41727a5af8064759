#include "platform/win/Files.h"
#include "standin/vault/ServedObject.h"
#include "standin/vault/Walks.h"

namespace standin
{
namespace
{
class FolderObject final : public ServedObject<IZvrFolder>
{
public:
    FolderObject(Vault& vault, long id) : ServedObject(vault), moFolder(vault.moGetFolder(id)) {}

    STDMETHODIMP mlGetId(long* id) override
    {
        return mlAnswer({"IZvrFolder::mlGetId", moFolder.moPath}, id, [&] { return moFolder.mlId; });
    }

    STDMETHODIMP mlGetLocalPath(BSTR* path) override
    {
        return mlAnswer({"IZvrFolder::mlGetLocalPath", moFolder.moPath}, path,
                        [&] { return goAllocBstr(moFolder.moPath); });
    }

    STDMETHODIMP mlHasRight(long right, long fileId, VARIANT_BOOL* granted) override
    {
        return mlAnswer({"IZvrFolder::mlHasRight", moPathOf(fileId)}, granted, [&] {
            gvRequire(right == ZvrRight_Read, E_INVALIDARG);
            return glVariantBool(moVault.mbMay(Access::Read, moVault.moGetFile(fileId, moFolder.mlId)));
        });
    }

    STDMETHODIMP mlGetFirstFilePosition(IZvrPos** position) override
    {
        return mlAnswer({"IZvrFolder::mlGetFirstFilePosition", moFolder.moPath}, position,
                        [&] { return goMakePosition(moVault, moVault.moListFiles(moFolder)).Detach(); });
    }

    STDMETHODIMP mlGetNextFile(IZvrPos* position, IZvrFile** file) override
    {
        return mlAnswer({"IZvrFolder::mlGetNextFile", moFolder.moPath}, file,
                        [&] { return goMakeFileObject(moVault, glTakeNext(position)).Detach(); });
    }

    STDMETHODIMP mlGetFirstSubFolderPosition(IZvrPos** position) override
    {
        return mlAnswer({"IZvrFolder::mlGetFirstSubFolderPosition", moFolder.moPath}, position,
                        [&] { return goMakePosition(moVault, moVault.moListSubFolders(moFolder)).Detach(); });
    }

    STDMETHODIMP mlGetNextSubFolder(IZvrPos* position, IZvrFolder** folder) override
    {
        return mlAnswer({"IZvrFolder::mlGetNextSubFolder", moFolder.moPath}, folder,
                        [&] { return goMakeFolderObject(moVault, glTakeNext(position)).Detach(); });
    }

    STDMETHODIMP mlRemoveFile(long, long fileId, VARIANT_BOOL removeLocalCopy) override
    {
        return mlServe({"IZvrFolder::mlRemoveFile", moPathOf(fileId)}, [&] {
            moVault.mvRemoveFile(moVault.moGetFile(fileId, moFolder.mlId), removeLocalCopy != VARIANT_FALSE);
        });
    }

    STDMETHODIMP mlAddFolderPath(BSTR relativePath, long) override
    {
        const std::wstring path = goJoinPath(moFolder.moPath, goText(relativePath));
        return mlServe({"IZvrFolder::mlAddFolderPath", path}, [&] { moVault.moAddFolder(path); });
    }

private:
    const Folder& moFolder;
};
} // namespace

ComPtr<IZvrFolder> goMakeFolderObject(Vault& vault, long folderId)
{
    return goMake<FolderObject>(vault, folderId);
}
} // namespace standin
