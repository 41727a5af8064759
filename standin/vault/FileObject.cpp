#include "standin/vault/FileData.h"
#include "standin/vault/ServedObject.h"
#include "standin/vault/Walks.h"

namespace standin
{
namespace
{
class FileObject final : public ServedObject<IZvrFile>
{
public:
    FileObject(Vault& vault, long id) : ServedObject(vault), mlId(id), moPath(vault.moGetFile(id).moPath) {}

    STDMETHODIMP mlGetId(long* id) override
    {
        return mlAnswer({"IZvrFile::mlGetId", moPath}, id, [&] { return mlId; });
    }

    STDMETHODIMP mlGetLocalPath(long folderId, BSTR* path) override
    {
        return mlAnswer({"IZvrFile::mlGetLocalPath", moPath}, path,
                        [&] { return goAllocBstr(moVault.moGetFile(mlId, folderId).moPath); });
    }

    STDMETHODIMP mlGetCurrentVersion(long* version) override
    {
        return mlAnswer({"IZvrFile::mlGetCurrentVersion", moPath}, version,
                        [&] { return moFile().mlCurrentVersion(); });
    }

    STDMETHODIMP mlGetLatestRevision(BSTR* revision) override
    {
        return mlAnswer({"IZvrFile::mlGetLatestRevision", moPath}, revision,
                        [&] { return goAllocBstr(moFile().moLatestRevision()); });
    }

    STDMETHODIMP mlIsCheckedOut(VARIANT_BOOL* checkedOut) override
    {
        return mlAnswer({"IZvrFile::mlIsCheckedOut", moPath}, checkedOut,
                        [&] { return glVariantBool(moFile().moCheckOut.has_value()); });
    }

    STDMETHODIMP mlGetCheckOutComputer(BSTR* computer) override
    {
        return mlAnswer({"IZvrFile::mlGetCheckOutComputer", moPath}, computer,
                        [&] { return goAllocBstr(moFile().moCheckOut ? moFile().moCheckOut->moComputer : L""); });
    }

    STDMETHODIMP mlCheckOut(long folderId, long, long) override
    {
        return mlServe({"IZvrFile::mlCheckOut", moPath},
                       [&] { moVault.mvCheckOut(moVault.moGetFile(mlId, folderId)); });
    }

    STDMETHODIMP mlIsLocalCopyCurrent(VARIANT* version, VARIANT_BOOL* current, long* localVersion) override
    {
        if (!mzbClear(current, localVersion))
            return E_POINTER;
        return mlServe({"IZvrFile::mlIsLocalCopyCurrent", moPath}, [&] {
            const long wanted = moFile().mlResolveVersion(glNumberArgument(version));
            moVault.mvRequireNoLink(moFile().moPath);
            *localVersion = moFile().mlLocalVersion();
            *current = glVariantBool(*localVersion == wanted);
        });
    }

    STDMETHODIMP mlGetLocalCopy(long, long, VARIANT* version, long, BSTR destination) override
    {
        return mlServe({"IZvrFile::mlGetLocalCopy", moPath}, [&] {
            gvRequire(SysStringLen(destination) == 0, E_NOTIMPL);
            moVault.mvFetch(moFile(), glNumberArgument(version));
        });
    }

    STDMETHODIMP mlGetConfigurations(VARIANT* version, IZvrStringList** names) override
    {
        return mlAnswer({"IZvrFile::mlGetConfigurations", moPath}, names, [&] {
            return goMakeStringList(moVault, moFile().moVersion(glNumberArgument(version)).moConfigurations).Detach();
        });
    }

    STDMETHODIMP mlGetDataObject(long, IUnknown** data) override
    {
        return mlAnswer({"IZvrFile::mlGetDataObject", moPath}, data,
                        [&] { return goMakeFileData(moVault, moFile()).Detach(); });
    }

private:
    // Looked up at each use, since the file may have been removed meanwhile.
    File& moFile() { return moVault.moGetFile(mlId); }

    long mlId;
    std::wstring moPath;
};
} // namespace

ComPtr<IZvrFile> goMakeFileObject(Vault& vault, long fileId)
{
    return goMake<FileObject>(vault, fileId);
}
} // namespace standin
