#include "ui/convert/StackedPageDlg.h"

namespace
{
// In dialog units, as in the templates.
constexpr int kGroupGap = 5;
constexpr int kBoxPadding = 5;
} // namespace

void CStackedPageDlg::mvStackGroups(std::initializer_list<StackedGroup> groups)
{
    int top = mlToPixels(mlMargin);
    for (const StackedGroup& group : groups)
        top = mlCollapseGroup(group, top);
    mvSetContentHeight(top - mlToPixels(kGroupGap) + mlToPixels(mlMargin));
}

void CStackedPageDlg::mvEndBoxBelow(int box, int lastControl) const
{
    RECT place = moGetCtrlPos(box);
    place.bottom = moGetCtrlPos(lastControl).bottom + mlToPixels(kBoxPadding);
    moItem(box).mvPlace(place);
}

// Collapses the group or expands it at `top`, and returns where the next one begins.
int CStackedPageDlg::mlCollapseGroup(const StackedGroup& group, int top)
{
    mvMoveGroup(group.mlGroup, 0, top - moGetCtrlPos(group.mlTopControl).top);
    mvShowGroup(group.mlGroup, group.mbShown);
    return group.mbShown ? moGetCtrlPos(group.mlBottomControl).bottom + mlToPixels(kGroupGap) : top;
}

// By the difference, so that room which the host has added to the page stays.
void CStackedPageDlg::mvSetContentHeight(int height)
{
    const RECT page = moGetRect();
    const int growth = height - moContentHeight.value_or(glHeight(page));
    moContentHeight = height;
    mvResize(glWidth(page), glHeight(page) + growth);
}

int CStackedPageDlg::mlToPixels(int dialogUnits) const
{
    RECT length{0, 0, 0, dialogUnits};
    MapDialogRect(mhHandle(), &length);
    return length.bottom;
}
