#include "ui/print/SizeGrip.h"

#include "platform/sdk/Quillet.h"

#include <commctrl.h>

namespace
{
constexpr int kGripId = 0xFFFF;
constexpr int kGripSize = 14;
} // namespace

void SizeGrip::mvCreateIn(const Control& dialog)
{
    const int size = CDPIHelper::get().scaleX(kGripSize);
    mvCreateWindow(WC_SCROLLBARW, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | SBS_SIZEGRIP, {0, 0, size, size},
                   dialog.mhHandle(), kGripId);
    mvMoveToCorner();
}

void SizeGrip::mvMoveToCorner() const
{
    if (!mbExists())
        return;
    const RECT area = Control(GetParent(mhWindow)).moGetClientRect();
    const RECT grip = moGetRect();
    mvMove(area.right - glWidth(grip), area.bottom - glHeight(grip));
}
