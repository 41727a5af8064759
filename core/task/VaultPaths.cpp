#include "core/task/VaultPaths.h"

#include "platform/com/ComError.h"
#include "platform/com/Variant.h"
#include "platform/sdk/Vault.h"
#include "platform/win/Text.h"

std::wstring goGetVaultRoot(IZvrVault5* vault)
{
    if (!vault)
        gvThrowComError(E_POINTER);
    Bstr root;
    glCheck(vault->mlGetRootFolderPath(root.moOut()));
    return goTrimRight(root.moText(), L"\\");
}

bool gbIsUnderRoot(std::wstring_view path, std::wstring_view root)
{
    if (root.empty() || !gbStartsWithNoCase(path, root))
        return false;
    const std::wstring_view rest = path.substr(root.size());
    return rest.empty() || rest.starts_with(L'\\') || rest.starts_with(L'/');
}

std::wstring goExpandVaultPath(std::wstring text, std::wstring_view root)
{
    glReplaceAll(text, kVaultPathPlaceholder, root);
    return text;
}
