#include "tests/support/ui/Input.h"

#include "platform/ui/ComboBox.h"
#include "platform/ui/ListView.h"
#include "platform/ui/TabControl.h"
#include "platform/win/ScopeGuard.h"
#include "platform/win/Text.h"
#include "tests/support/ui/Contents.h"

#include <algorithm>
#include <stdexcept>

namespace
{
[[noreturn]] void gvRefuse(int id, const std::wstring& why)
{
    throw std::runtime_error("Control " + std::to_string(id) + " " + goToBytes(why, CP_UTF8));
}

Control goRequireUsable(const Control& control)
{
    const int id = GetDlgCtrlID(control.mhHandle());
    if (!IsWindowVisible(control.mhHandle()))
        gvRefuse(id, L"is hidden");
    for (HWND window = control.mhHandle(); window && window != GetDesktopWindow();
         window = GetAncestor(window, GA_PARENT))
    {
        if (!IsWindowEnabled(window))
            gvRefuse(id, L"is disabled");
    }
    return control;
}

Control goUsableItem(const Control& dialog, int id)
{
    return goRequireUsable(goItem(dialog, id));
}

HWND ghFindItem(const Control& dialog, int id)
{
    if (HWND item = GetDlgItem(dialog.mhHandle(), id))
        return item;
    for (const Control& child : goChildren(dialog))
    {
        if (HWND item = child.mbIsShown() && gbIsDialog(child) ? ghFindItem(child, id) : nullptr)
            return item;
    }
    return nullptr;
}

POINT goMiddle(const RECT& rect)
{
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}
} // namespace

void gvPumpMessages()
{
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);)
    {
        const Control root(GetAncestor(message.hwnd, GA_ROOT));
        if (gbIsDialog(root) && IsDialogMessageW(root.mhHandle(), &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

Control goItem(const Control& dialog, int id)
{
    HWND item = ghFindItem(dialog, id);
    if (!item)
        gvRefuse(id, L"does not exist");
    return Control(item);
}

void gvClick(const Control& dialog, int id)
{
    goUsableItem(dialog, id).mlSend(BM_CLICK);
    gvPumpMessages();
}

void gvSetCheck(const Control& dialog, int id, bool checked)
{
    if (goUsableItem(dialog, id).mbIsChecked() != checked)
        gvClick(dialog, id);
}

// The release is queued first, since a control may wait for it while it handles the press.
void gvClickAt(const Control& control, POINT point)
{
    const LPARAM place = MAKELPARAM(point.x, point.y);
    PostMessageW(goRequireUsable(control).mhHandle(), WM_LBUTTONUP, 0, place);
    control.mlSend(WM_LBUTTONDOWN, MK_LBUTTON, place);
    gvPumpMessages();
}

void gvType(const Control& dialog, int id, const std::wstring& text)
{
    goUsableItem(dialog, id).mvFocus();
    const Control edit(GetFocus()); // A combo box passes the focus on to its edit.
    edit.mlSend(EM_SETSEL, 0, -1);
    edit.mlSend(WM_CLEAR);
    for (const wchar_t character : text)
    {
        if (character == L'\n')
            gvPressKey(VK_RETURN);
        else
            edit.mlSend(WM_CHAR, character, 1);
    }
    gvPumpMessages();
}

void gvPressKey(int key, int modifier)
{
    constexpr BYTE kHeld = 0x80;
    constexpr LPARAM kPressedOnce = 1;
    constexpr LPARAM kReleased = 0xC0000001;

    gvPumpMessages();
    BYTE keys[256] = {};
    const ScopeGuard release([&] {
        keys[modifier] = 0;
        SetKeyboardState(keys);
    });
    keys[modifier] = kHeld;
    SetKeyboardState(keys);

    PostMessageW(goRequireUsable(Control(GetFocus())).mhHandle(), WM_KEYDOWN, key, kPressedOnce);
    gvPumpMessages();
    Control(GetFocus()).mlSend(WM_KEYUP, key, kReleased);
}

void gvSelect(const Control& dialog, int id, const std::wstring& text)
{
    const Control control = goUsableItem(dialog, id);
    const Texts items = goItemTexts(dialog, id);
    const auto found = std::ranges::find(items, text);
    if (found == items.end())
        gvRefuse(id, L"has no item " + text);
    const auto index = static_cast<int>(found - items.begin());

    if (gbIsOfClass(control, WC_TABCONTROLW))
        return gvClickAt(control, goMiddle(TabControl(control.mhHandle()).moGetTabRect(index)));

    ComboBox(control.mhHandle()).mvSelect(index);
    for (const int code : {CBN_SELENDOK, CBN_SELCHANGE})
        Control(GetParent(control.mhHandle())).mlSend(WM_COMMAND, MAKEWPARAM(id, code), control.mhHandle());
    gvPumpMessages();
}

void gvSelectRows(const Control& dialog, int id, std::initializer_list<int> rows)
{
    const ListView list(goUsableItem(dialog, id).mhHandle());
    list.mvFocus();
    list.mvSelectRow(-1, false);
    for (const int row : rows)
    {
        if (row >= list.mlGetRowCount())
            gvRefuse(id, L"has no row " + std::to_wstring(row));
        list.mvSelectRow(row);
    }
    gvPumpMessages();
}

void gvClickCell(const Control& dialog, int id, int row, int column)
{
    const ListView list(goUsableItem(dialog, id).mhHandle());
    if (row >= list.mlGetRowCount())
        gvRefuse(id, L"has no row " + std::to_wstring(row));
    list.mlSend(LVM_ENSUREVISIBLE, row);
    gvClickAt(list, goMiddle(list.moGetCellRect(row, column, LVIR_LABEL)));
}

void gvClickHeader(const Control& dialog, int id, int column)
{
    const Control header(reinterpret_cast<HWND>(goUsableItem(dialog, id).mlSend(LVM_GETHEADER)));
    RECT rect{};
    if (!header.mlSend(HDM_GETITEMRECT, column, &rect))
        gvRefuse(id, L"has no column " + std::to_wstring(column));
    gvClickAt(header, goMiddle(rect));
}

void gvSpin(const Control& dialog, int id, Arrow arrow)
{
    const Control upDown = goUsableItem(dialog, id);
    const RECT rect = upDown.moGetClientRect();
    gvClickAt(upDown, {rect.right / 2, rect.bottom * (arrow == Arrow::Up ? 1 : 3) / 4});
}
