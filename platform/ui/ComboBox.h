#pragma once

#include "platform/ui/Control.h"

#include <commctrl.h>

/// A combo box whose items each carry a number. An index is -1 where there is no such item.
class ComboBox : public Control
{
public:
    using Control::Control;

    /// Returns the item's index, which in a sorted list lasts only until the next addition.
    int mlAdd(const std::wstring& text, int data = 0) const;
    void mvClear() const { mlSend(CB_RESETCONTENT); }
    int mlGetCount() const { return static_cast<int>(mlSend(CB_GETCOUNT)); }

    std::wstring moGetItemText(int index) const;
    int mlGetItemData(int index) const { return static_cast<int>(mlSend(CB_GETITEMDATA, index)); }

    /// The first item with this whole text, whatever its case.
    int mlFindText(const std::wstring& text) const;
    int mlFindData(int data) const;

    int mlGetSelection() const { return static_cast<int>(mlSend(CB_GETCURSEL)); }
    /// The selected item's number, or -1.
    int mlGetSelectedData() const;
    void mvSelect(int index) const { mlSend(CB_SETCURSEL, index); }
    /// Selects the first item with this number; changes nothing when there is none.
    bool mbSelectData(int data) const;
};

/// A combo box whose items also have images.
class ComboBoxEx : public ComboBox
{
public:
    using ComboBox::ComboBox;

    /// The list stays the caller's.
    void mvSetImageList(HIMAGELIST images) const { mlSend(CBEM_SETIMAGELIST, 0, images); }

    /// Appends an item; image -1 is none.
    int mlAdd(const std::wstring& text, int data, int image) const;
};
