#include "platform/win/ScopeGuard.h"
#include "platform/win/Text.h"
#include "tests/support/ui/Contents.h"
#include "tests/support/ui/Looks.h"

#include <commctrl.h>

namespace
{
std::string goName(const Control& control)
{
    return std::to_string(GetDlgCtrlID(control.mhHandle())) + " \"" +
           goToBytes(control.moGetText().substr(0, 30), CP_UTF8) + "\"";
}

DWORD glType(const Control& control, DWORD mask)
{
    return GetWindowLongW(control.mhHandle(), GWL_STYLE) & mask;
}

bool gbContains(const RECT& outer, const RECT& inner)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

bool gbMayCover(const Control& one, const Control& other)
{
    if (gbIsOfClass(one, UPDOWN_CLASSW))
        return reinterpret_cast<HWND>(one.mlSend(UDM_GETBUDDY)) == other.mhHandle();
    const bool isGroupBox = gbIsOfClass(one, WC_BUTTONW) && glType(one, BS_TYPEMASK) == BS_GROUPBOX;
    return (isGroupBox || gbIsOfClass(one, WC_TABCONTROLW)) && gbContains(one.moGetRect(), other.moGetRect());
}

bool gbCollide(const Control& one, const Control& other)
{
    const RECT first = one.moGetRect();
    const RECT second = other.moGetRect();
    RECT common;
    return IntersectRect(&common, &first, &second) && !gbMayCover(one, other) && !gbMayCover(other, one);
}

// Whether the text fits when `margin` pixels (at 96 DPI) of the width go to the control's frame or mark.
bool gbTextFits(const Control& control, int margin, UINT format)
{
    HDC device = GetDC(control.mhHandle());
    HGDIOBJ oldFont = SelectObject(device, reinterpret_cast<HFONT>(control.mlSend(WM_GETFONT)));
    const ScopeGuard release([&] {
        SelectObject(device, oldFont);
        ReleaseDC(control.mhHandle(), device);
    });

    RECT room = control.moGetClientRect();
    room.right -= MulDiv(margin, GetDeviceCaps(device, LOGPIXELSX), USER_DEFAULT_SCREEN_DPI);
    RECT needed = room;
    DrawTextW(device, goTrimRight(control.moGetText()).c_str(), -1, &needed, DT_CALCRECT | format);
    return gbContains(room, needed);
}

bool gbIsClipped(const Control& control)
{
    if (control.moGetText().empty())
        return false;
    if (gbIsOfClass(control, WC_STATICW))
    {
        const UINT format = (glType(control, SS_TYPEMASK) <= SS_RIGHT ? DT_WORDBREAK : DT_SINGLELINE) |
                            (control.mbHasStyle(SS_NOPREFIX) ? DT_NOPREFIX : 0);
        return !glType(control, SS_ELLIPSISMASK) && !gbTextFits(control, 0, format);
    }
    if (!gbIsOfClass(control, WC_BUTTONW) || glType(control, BS_BITMAP | BS_ICON))
        return false;

    constexpr int kFrame = 6;
    constexpr int kMark = 17;
    const bool isPushed = glType(control, BS_TYPEMASK) <= BS_DEFPUSHBUTTON || control.mbHasStyle(BS_PUSHLIKE);
    return !gbTextFits(control, isPushed ? kFrame : kMark,
                       control.mbHasStyle(BS_MULTILINE) ? DT_WORDBREAK : DT_SINGLELINE);
}
} // namespace

std::string goLayoutFaults(const Control& dialog)
{
    std::vector<Control> controls = goChildren(dialog);
    std::erase_if(controls, [](const Control& control) { return !control.mbIsShown(); });

    std::string faults = controls.empty() ? "no control is shown\n" : "";
    for (auto control = controls.begin(); control != controls.end(); ++control)
    {
        if (!gbContains(dialog.moGetClientRect(), control->moGetRect()))
            faults += goName(*control) + " sticks out\n";
        if (gbIsClipped(*control))
            faults += goName(*control) + " is clipped\n";
        for (auto other = control + 1; other != controls.end(); ++other)
        {
            if (gbCollide(*control, *other))
                faults += goName(*control) + " overlaps " + goName(*other) + "\n";
        }
        if (gbIsDialog(*control))
            faults += goLayoutFaults(*control);
    }
    return faults;
}
