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
    return root.moText();
}

std::wstring_view goRootFolder(std::wstring_view root)
{
    return root.substr(0, root.find_last_not_of(L"\\/") + 1);
}

bool gbIsUnderRoot(std::wstring_view path, std::wstring_view root)
{
    const std::wstring_view folder = goRootFolder(root);
    if (folder.empty() || !gbStartsWithNoCase(path, folder))
        return false;
    const std::wstring_view rest = path.substr(folder.size());
    return rest.empty() || rest.starts_with(L'\\') || rest.starts_with(L'/');
}

std::wstring goExpandVaultPath(std::wstring text, std::wstring_view root)
{
    glReplaceAll(text, kVaultPathPlaceholder, root);
    return text;
}
