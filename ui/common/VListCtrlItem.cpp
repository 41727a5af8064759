#include "ui/common/VListCtrlItem.h"

#include <cstdlib>

namespace
{
constexpr int kComparedLength = 256;
}

int VListCtrlItem::mlCompare(const VListCtrlItem& other, int sortKey) const
{
    const int column = std::abs(sortKey) - 1;
    wchar_t ownText[kComparedLength] = L"";
    wchar_t otherText[kComparedLength] = L"";
    mvGetText(column, ownText, kComparedLength);
    other.mvGetText(column, otherText, kComparedLength);

    const int order = std::wcscmp(CharLowerW(ownText), CharLowerW(otherText));
    return sortKey < 0 ? -order : order;
}

void VListCtrlItem::mzvCopyText(std::wstring_view text, wchar_t* buffer, int size)
{
    if (size > 0)
        buffer[text.copy(buffer, size - 1)] = L'\0';
}
