#pragma once

#include "core/util/RefObj.h"
#include "ui/common/IconLibrary.h"

#include <map>

/// Owns small icons of the icon library, each of which it loads once.
class IconsManager : public RefObj
{
public:
    /// Null when the library does not have the picture.
    HICON mhGetIcon(int key, const wchar_t* name)
    {
        UniqueIcon& icon = moIcons[key];
        if (!icon)
            icon = ghLoadIconLibraryPngIcon(name, kSmallImageCode);
        return icon.get();
    }

private:
    std::map<int, UniqueIcon> moIcons;
};
