#include "standin/tralix/Anchors.h"

#include "platform/sdk/StrWnd.h"

#include <algorithm>

namespace
{
// Moves two opposite edges of a control by what the same edges of its area have moved.
void gvFollow(LONG& low, LONG& high, LONG lowShift, LONG highShift, bool keepsLow, bool keepsHigh)
{
    low += keepsHigh && !keepsLow ? highShift : lowShift;
    high += keepsHigh ? highShift : lowShift;
}
} // namespace

void Anchors::mvFix(HWND control, int code, HWND reference)
{
    Anchor anchor{Control(control), Control(reference), code};
    anchor.moStart = anchor.moLast = anchor.moControl.moGetRect();
    anchor.moStartArea = anchor.moLastArea = anchor.moGetArea();
    std::erase_if(moAnchors, [control](const Anchor& old) { return old.moControl.mhHandle() == control; });
    moAnchors.push_back(anchor);
}

void Anchors::mvUpdate()
{
    for (Anchor& anchor : moAnchors)
    {
        // A control that its dialog has moved in the meantime starts anew from there.
        if (const RECT current = anchor.moControl.moGetRect(); !EqualRect(&current, &anchor.moLast))
        {
            anchor.moStart = current;
            anchor.moStartArea = anchor.moLastArea;
        }
        anchor.moLastArea = anchor.moGetArea();
        anchor.moControl.mvPlace(anchor.moGetPlace(anchor.moLastArea));
        anchor.moLast = anchor.moControl.moGetRect();
    }
}

RECT Anchors::Anchor::moGetArea() const
{
    RECT area = moReference.moGetClientRect();
    MapWindowPoints(moReference.mhHandle(), GetParent(moControl.mhHandle()), reinterpret_cast<POINT*>(&area), 2);
    return area;
}

RECT Anchors::Anchor::moGetPlace(const RECT& area) const
{
    RECT place = moStart;
    gvFollow(place.left, place.right, area.left - moStartArea.left, area.right - moStartArea.right,
             mlCode & kAnchorLeft, mlCode & kAnchorRight);
    gvFollow(place.top, place.bottom, area.top - moStartArea.top, area.bottom - moStartArea.bottom, mlCode & kAnchorTop,
             mlCode & kAnchorBottom);

    const auto atSameShare = [&](LONG x) {
        return area.left + MulDiv(x - moStartArea.left, glWidth(area), glWidth(moStartArea));
    };
    if (mlCode & kAnchorLeftShare)
        place.left = atSameShare(moStart.left);
    if (mlCode & kAnchorRightShare)
        place.right = atSameShare(moStart.right);

    place.right = std::max(place.left, place.right);
    place.bottom = std::max(place.top, place.bottom);
    return place;
}
