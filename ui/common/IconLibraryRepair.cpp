#include "platform/win/Files.h"
#include "platform/win/Module.h"
#include "ui/common/IconLibrary.h"

#include <msi.h>

namespace
{
// The vault client's installation, and the product lines that it may belong to under another product code.
constexpr wchar_t kClientProduct[] = L"{5B0E7C42-93A1-4D6F-8C27-E41F6A9D30B8}";
constexpr wchar_t kIconFeature[] = L"ClientIcons";
constexpr const wchar_t* kClientUpgradeCodes[] = {L"{A7D3194E-2C60-4B85-9F1A-6E08C5B2D473}",
                                                  L"{3F92B6D0-71E8-4A3C-B5D9-0C4A87E1F625}"};

UINT glRestoreFeature(const wchar_t* product)
{
    return MsiConfigureFeatureW(product, kIconFeature, INSTALLSTATE_DEFAULT);
}

bool gbRestoreIconLibrary()
{
    const UINT result = glRestoreFeature(kClientProduct);
    if (result != ERROR_UNKNOWN_PRODUCT)
        return result == ERROR_SUCCESS;

    for (const wchar_t* upgradeCode : kClientUpgradeCodes)
    {
        wchar_t product[MAX_GUID_CHARS + 1];
        const UINT found = MsiEnumRelatedProductsW(upgradeCode, 0, 0, product);
        if (found != ERROR_NO_MORE_ITEMS)
            return found == ERROR_SUCCESS && glRestoreFeature(product) == ERROR_SUCCESS;
    }
    return false;
}
} // namespace

UniqueModule goLoadOrRestoreIconLibrary()
{
    const std::wstring modulePath = goModulePath(ghThisModule());
    if (modulePath.empty())
        return nullptr;

    const std::wstring path = goJoinPath(goParentFolder(modulePath), kIconLibraryName);
    UniqueModule library(LoadLibraryW(path.c_str()));
    if (!library && gbRestoreIconLibrary())
        library.reset(LoadLibraryW(path.c_str()));
    return library;
}
