#include "platform/win/Files.h"
#include "platform/win/Text.h"
#include "standin/vault/Arrays.h"
#include "standin/vault/ServedObject.h"
#include "standin/vault/Utilities.h"

namespace standin
{
namespace
{
class BatchAdd final : public ServedObject<IZvrBatchAdd>
{
public:
    using ServedObject::ServedObject;

    // Files are added where they lie, under their own name.
    STDMETHODIMP mlAddFromPath(BSTR path, BSTR folderPath, long, BSTR newName, long) override
    {
        return mlServe({"IZvrBatchAdd::mlAddFromPath", goText(path)}, [&] {
            const std::wstring file = moVault.moFullPath(goText(path));
            const std::wstring folder = moVault.moFullPath(goText(folderPath));
            gvRequire(gbEqualNoCase(goParentFolder(file), folder) && SysStringLen(newName) == 0, E_INVALIDARG);
            gvRequire(moVault.mbContains(file), E_ZVR_FOLDER_NOT_FOUND);
            gvRequire(gbFileExists(file), E_ZVR_LOCAL_FILE_NOT_FOUND);
            moPaths.push_back(file);
        });
    }

    // A file that is refused has the reason in its result, and no ids; the commit itself succeeds.
    STDMETHODIMP mlCommit(long, SAFEARRAY** results, long, IUnknown*, long* count) override
    {
        return mlAnswer({"IZvrBatchAdd::mlCommit"}, results, [&] {
            gvRequire(count != nullptr, E_POINTER);
            *count = static_cast<long>(moPaths.size());
            const auto add = [this](const std::wstring& path, ZvrAddResult& result) { mvAdd(path, result); };
            return goMakeRecords<ZvrAddResult>(std::exchange(moPaths, {}), add).release();
        });
    }

private:
    void mvAdd(const std::wstring& path, ZvrAddResult& result)
    {
        result.moPath = goAllocBstr(path);
        result.mlResult = glGuard([&] {
            const File& file = moVault.moAddFile(path);
            result.mlFileId = file.mlId;
            result.mlFolderId = file.mlFolderId;
        });
    }

    std::vector<std::wstring> moPaths;
};
} // namespace

ComPtr<IUnknown> goMakeBatchAdd(Vault& vault)
{
    return goMake<BatchAdd>(vault);
}
} // namespace standin
