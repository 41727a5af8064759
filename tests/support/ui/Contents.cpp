#include "tests/support/ui/Contents.h"

#include "platform/ui/ComboBox.h"
#include "platform/ui/ListView.h"
#include "platform/ui/TabControl.h"
#include "platform/win/Text.h"
#include "tests/support/ui/Input.h"

namespace
{
// Tabs and columns are asked for in the same way, with a record of their own kind.
template <class Record>
Texts goTitles(const Control& control, UINT message, UINT textMask, int count)
{
    Texts titles;
    for (int index = 0; index < count; ++index)
    {
        wchar_t title[MAX_PATH] = L"";
        Record record{};
        record.mask = textMask;
        record.pszText = title;
        record.cchTextMax = MAX_PATH;
        control.mlSend(message, index, &record);
        titles.emplace_back(record.pszText);
    }
    return titles;
}
} // namespace

std::vector<Control> goChildren(const Control& window)
{
    std::vector<Control> children;
    for (HWND child = GetWindow(window.mhHandle(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        children.emplace_back(child);
    return children;
}

bool gbIsOfClass(const Control& window, const wchar_t* className)
{
    wchar_t actual[MAX_PATH] = L"";
    GetClassNameW(window.mhHandle(), actual, MAX_PATH);
    return gbEqualNoCase(actual, className);
}

bool gbIsDialog(const Control& window)
{
    return gbIsOfClass(window, L"#32770");
}

Texts goItemTexts(const Control& dialog, int id)
{
    const Control control = goItem(dialog, id);
    if (gbIsOfClass(control, WC_TABCONTROLW))
        return goTitles<TCITEMW>(control, TCM_GETITEMW, TCIF_TEXT, TabControl(control.mhHandle()).mlGetCount());
    if (gbIsOfClass(control, WC_LISTVIEWW))
        return goTitles<LVCOLUMNW>(control, LVM_GETCOLUMNW, LVCF_TEXT, ListView(control.mhHandle()).mlGetColumnCount());

    const ComboBox combo(control.mhHandle());
    Texts items;
    for (int index = 0; index < combo.mlGetCount(); ++index)
        items.push_back(combo.moGetItemText(index));
    return items;
}

std::wstring goSelectedText(const Control& dialog, int id)
{
    const Control control = goItem(dialog, id);
    const LRESULT index = control.mlSend(gbIsOfClass(control, WC_TABCONTROLW) ? TCM_GETCURSEL : CB_GETCURSEL);
    return index < 0 ? L"" : goItemTexts(dialog, id).at(index);
}

Texts goRowTexts(const Control& dialog, int id)
{
    const ListView list(goItem(dialog, id).mhHandle());
    Texts rows;
    for (int row = 0; row < list.mlGetRowCount(); ++row)
    {
        rows.push_back(list.moGetCellText(row, 0));
        for (int column = 1; column < list.mlGetColumnCount(); ++column)
            rows.back() += L"|" + list.moGetCellText(row, column);
    }
    return rows;
}

std::wstring goToolTip(const Control& dialog, int id)
{
    HWND control = goItem(dialog, id).mhHandle();
    wchar_t text[MAX_PATH] = L"";
    TOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.hwnd = GetParent(control);
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = text;
    for (HWND tips = nullptr; !*text && (tips = FindWindowExW(nullptr, tips, TOOLTIPS_CLASSW, nullptr));)
    {
        if (GetWindowThreadProcessId(tips, nullptr) == GetCurrentThreadId())
            Control(tips).mlSend(TTM_GETTEXTW, MAX_PATH, &tool);
    }
    return text;
}
