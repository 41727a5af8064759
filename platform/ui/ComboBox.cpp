#include "platform/ui/ComboBox.h"

#include "platform/win/Text.h"

int ComboBox::mlAdd(const std::wstring& text, int data) const
{
    const auto index = static_cast<int>(mlSend(CB_ADDSTRING, 0, text.c_str()));
    if (index >= 0)
        mlSend(CB_SETITEMDATA, index, data);
    return index;
}

std::wstring ComboBox::moGetItemText(int index) const
{
    if (index < 0 || index >= mlGetCount())
        return {};
    std::wstring text(mlSend(CB_GETLBTEXTLEN, index), L'\0');
    mlSend(CB_GETLBTEXT, index, text.data());
    return text.c_str();
}

int ComboBox::mlFindText(const std::wstring& text) const
{
    for (int index = 0, count = mlGetCount(); index < count; ++index)
    {
        if (gbEqualNoCase(moGetItemText(index), text))
            return index;
    }
    return -1;
}

int ComboBox::mlFindData(int data) const
{
    for (int index = 0, count = mlGetCount(); index < count; ++index)
    {
        if (mlGetItemData(index) == data)
            return index;
    }
    return -1;
}

int ComboBox::mlGetSelectedData() const
{
    const int index = mlGetSelection();
    return index < 0 ? -1 : mlGetItemData(index);
}

bool ComboBox::mbSelectData(int data) const
{
    const int index = mlFindData(data);
    if (index >= 0)
        mvSelect(index);
    return index >= 0;
}

int ComboBoxEx::mlAdd(const std::wstring& text, int data, int image) const
{
    COMBOBOXEXITEMW item{};
    item.mask = CBEIF_TEXT | CBEIF_LPARAM | (image < 0 ? 0 : CBEIF_IMAGE | CBEIF_SELECTEDIMAGE);
    item.iItem = mlGetCount();
    item.pszText = const_cast<wchar_t*>(text.c_str());
    item.iImage = image;
    item.iSelectedImage = image;
    item.lParam = data;
    return static_cast<int>(mlSend(CBEM_INSERTITEMW, 0, &item));
}
