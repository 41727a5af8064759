/*
 * Runs a tab control whose two pages are separate sibling dialogs, laid over it by position.
 * mvCreatePages comes first, mvOffer then rebuilds the tabs, and mvFitToPages and
 * mvShowSelectedPage work from the tabs that are there at that moment. A tab's index can differ
 * from its page's place in moTabs, so the place is read back from the tab's data.
 */
#include "ui/convert/PageTabs.h"

#include "platform/sdk/Pictavo.h"

#include <algorithm>

namespace
{
constexpr int kPageInset = 7; // pixels
} // namespace

void PageTabs::mvCreatePages()
{
    moImages.mbCreateSmall();
    mvSetImageList(moImages.mhHandle());
    for (Tab& tab : moTabs)
    {
        tab.mlImage = moImages.mlAddPngIcon(tab.moLabel.moImageName, kSmallImageCode);
        tab.moPage.mvCreate(GetParent(mhHandle()));
        tab.moPage.mvUseTabBackground();
        mvHoldPage(tab.moPage);
    }
}

// Each tab carries its place in moTabs as its number.
void PageTabs::mvOffer(bool first, bool second) const
{
    // Read before mvClear, which removes the tabs and the selection with them.
    const bool secondWasSelected = mlGetSelectedData() == 1;
    mvClear();
    for (const int place : {0, 1})
    {
        if (place == 0 ? first : second)
            mvInsert(mlGetCount(), goTranslate(moTabs[place].moLabel.moTitle), moTabs[place].mlImage, place);
    }
    // The second page's tab is the last one when offered: index 1 beside the first, index 0 alone.
    // If it is gone, the same expression gives the first tab.
    mvSelect(secondWasSelected ? mlGetCount() - 1 : 0);
}

void PageTabs::mvFitToPages() const
{
    int tallest = 0;
    for (int index = 0; index < mlGetCount(); ++index)
        tallest = std::max(tallest, glHeight(moTabs.at(mlGetTabData(index)).moPage.moGetRect()));
    mvResize(glWidth(moGetRect()), mlGetHeaderHeight() + tallest + kPageInset);
}

void PageTabs::mvShowSelectedPage() const
{
    const RECT frame = moGetRect();
    for (const int place : {0, 1})
    {
        const Dialog& page = moTabs[place].moPage;
        page.mvMove(frame.left + kPageInset, frame.top + mlGetHeaderHeight());
        page.mvShow(place == mlGetSelectedData());
    }
}

int PageTabs::mlGetHeaderHeight() const
{
    return glHeight(moGetTabRect(0)) + kPageInset;
}
