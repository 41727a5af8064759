#include "platform/ui/ImageList.h"

#include <shellapi.h>

namespace
{
HIMAGELIST ghAskShell(const wchar_t* name, DWORD attributes, SHFILEINFOW& answer)
{
    constexpr UINT kSmallIconByName = SHGFI_SYSICONINDEX | SHGFI_SMALLICON | SHGFI_USEFILEATTRIBUTES;
    return reinterpret_cast<HIMAGELIST>(SHGetFileInfoW(name, attributes, &answer, sizeof(answer), kSmallIconByName));
}
} // namespace

bool ImageList::mbCreate(SIZE imageSize, int initial, int growth, UINT flags)
{
    moImages.reset(ImageList_Create(imageSize.cx, imageSize.cy, flags, initial, growth));
    return moImages != nullptr;
}

int ImageList::mlGetCount() const
{
    return moImages ? ImageList_GetImageCount(moImages.get()) : 0;
}

int ImageList::mlAdd(HICON icon)
{
    return moImages && icon ? ImageList_AddIcon(moImages.get(), icon) : -1;
}

HIMAGELIST ghGetSystemIcons()
{
    SHFILEINFOW answer{};
    return ghAskShell(L"file", FILE_ATTRIBUTE_NORMAL, answer);
}

int glGetSystemIconIndex(const wchar_t* name, DWORD attributes)
{
    SHFILEINFOW answer{};
    return ghAskShell(name, attributes, answer) ? answer.iIcon : -1;
}
