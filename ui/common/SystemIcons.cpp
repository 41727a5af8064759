#include "ui/common/SystemIcons.h"

#include "platform/com/ComPtr.h"
#include "ui/common/FileTypeIcons.h"

#include <commoncontrols.h>
#include <shellapi.h>

#include <map>
#include <mutex>

namespace
{
// The shell counts on an index meaning the same picture in its lists of all sizes. An icon added to the small list
// alone would shift every icon that the shell adds later, in the host's windows too.
int glAppendToAllSizes(HICON icon)
{
    int smallImage = kNoImage;
    for (int size = SHIL_LARGE; size <= SHIL_LAST; ++size)
    {
        ComPtr<IImageList> list;
        int image = kNoImage;
        if (SUCCEEDED(SHGetImageList(size, __uuidof(IImageList), reinterpret_cast<void**>(&list))))
            list->ReplaceIcon(kNoImage, icon, &image);
        if (size == SHIL_SMALL)
            smallImage = image;
    }
    return smallImage;
}

template <class Load>
int glAppendOnce(const std::wstring& key, Load load)
{
    static std::mutex lock;
    static std::map<std::wstring, int> images;

    const std::lock_guard hold(lock);
    int& image = images.try_emplace(key, kNoImage).first->second;
    if (image == kNoImage)
    {
        if (const UniqueIcon icon = load())
            image = glAppendToAllSizes(icon.get());
    }
    return image;
}
} // namespace

int glGetFileTypeSystemIcon(const std::wstring& path)
{
    return glGetSystemIconIndex((L'.' + goGetTypeExtension(path).value_or(L"")).c_str());
}

int glGetLibrarySystemIcon(WfIconID id)
{
    return glAppendOnce(std::to_wstring(id), [&] { return ghLoadIconLibraryIcon(id); });
}

int glGetLibrarySystemIcon(const wchar_t* name)
{
    return glAppendOnce(name, [&] { return ghLoadIconLibraryPngIcon(name, kSmallImageCode); });
}
