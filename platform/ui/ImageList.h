#pragma once

#include "platform/win/Handles.h"

#include <commctrl.h>

/// The owner of an image list. It is to outlive the controls that show it.
class ImageList
{
public:
    /// Replaces the list by an empty one; false when that cannot be made.
    bool mbCreate(SIZE imageSize, int initial, int growth, UINT flags = ILC_COLOR32 | ILC_MASK);

    HIMAGELIST mhHandle() const { return moImages.get(); }
    int mlGetCount() const;

    /// Appends a copy of the icon and returns its index; -1 without an icon or a list.
    int mlAdd(HICON icon);

private:
    Unique<HIMAGELIST, &ImageList_Destroy> moImages;
};

/// The shell's list of small icons, which the whole process shares and nobody destroys.
HIMAGELIST ghGetSystemIcons();

/// The index there of the icon that a file or folder of this name or extension would have; -1 when there is none.
int glGetSystemIconIndex(const wchar_t* name, DWORD attributes = FILE_ATTRIBUTE_NORMAL);
