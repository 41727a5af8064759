#include "vault/Path.h"

#include "platform/win/Files.h"
#include "platform/win/Text.h"

std::wstring goNormalizePath(std::wstring_view text)
{
    std::wstring path = goJoin(goSplit(text, L"\\/"), L"\\");
    if (text.starts_with(LR"(\\)"))
        path.insert(0, LR"(\\)");
    else if (text.starts_with(L'/') && !path.empty())
        path.insert(0, L"\\");
    else if (path.size() == 2 && path[1] == L':')
        path += L'\\';
    return path;
}

std::wstring Path::moGetFolder() const
{
    return goParentFolder(moText);
}
