#include "platform/win/Files.h"
#include "platform/win/Text.h"
#include "standin/vault/Arrays.h"
#include "standin/vault/ServedObject.h"
#include "standin/vault/Utilities.h"

namespace standin
{
namespace
{
/// A name that the folder holds already is not refused when it is added, but reported in its result at the commit.
constexpr long kReportNamesHeld = 0x1;
constexpr long kKnownAddFlags = kReportNamesHeld;

class BatchAdd final : public ServedObject<IZvrBatchAdd>
{
public:
    using ServedObject::ServedObject;

    // Files are added where they lie, under their own name, into a folder that the vault has already.
    STDMETHODIMP mlAddFromPath(BSTR path, BSTR folderPath, long parameter, BSTR newName, long flags) override
    {
        const std::wstring file = goText(path);
        const std::wstring arguments = goFormat(L"parameter %ld, flags %ld", parameter, flags);
        return mlServe({"IZvrBatchAdd::mlAddFromPath", file, arguments}, [&] {
            gvRequire(parameter == 0 && (flags & ~kKnownAddFlags) == 0 && SysStringLen(newName) == 0, E_INVALIDARG);
            const std::wstring folder = goText(folderPath);
            gvRequire(gbEqualNoCase(file, folder + L'\\' + goFileName(file)) && !goFileName(file).empty(),
                      E_INVALIDARG);
            gvRequire(moVault.moFindFolderAsGiven(folder) != nullptr, E_ZVR_FOLDER_NOT_FOUND);
            gvRequire(!Vault::mzbIsStateFile(file), E_ZVR_PERMISSION_DENIED);
            gvRequire((flags & kReportNamesHeld) != 0 || !moVault.moFindFileAsGiven(file), E_ZVR_NAME_ALREADY_EXISTS);
            moVault.mvRequireNoLink(file);
            gvRequire(gbFileExists(goLongPathForm(file)), E_ZVR_LOCAL_FILE_NOT_FOUND);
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
