#pragma once

#include "core/util/RefObj.h"
#include "ui/common/ImageListXP.h"

#include <string_view>

class VListCtrl;

/// The inputs that a list can pass to its rows. Each but the last is also the code of its event.
enum e_listEvent : unsigned
{
    kLeftButtonDown = 1,
    kLeftButtonUp = 2,
    kRightButtonDown = 4,
    kRightButtonUp = 8,
    kContextMenu = 16,
    kLeftDoubleClick = 32,
    kSpaceClicks = 64 ///< Space arrives at the first selected row as kLeftButtonUp.
};

/// A row of a VListCtrl. A handler that answers true keeps its input from the list view.
class VListCtrlItem : public RefObj
{
public:
    virtual void mvGetText(int column, wchar_t* buffer, int size) const = 0;
    virtual int mlGetImage(int /*column*/) const { return mlGetItemImage(); }
    virtual int mlGetItemImage() const { return kNoImage; }

    /// Below 0 when this row comes first under the sort key; by default, by the column's text in any case.
    virtual int mlCompare(const VListCtrlItem& other, int sortKey) const;

    /// The point is in the list's client area, but on the screen for the context menu.
    virtual bool mbOnMouseEvent(e_listEvent /*event*/, POINT /*point*/, UINT /*keys*/, int /*row*/, int /*column*/,
                                VListCtrl& /*list*/)
    {
        return false;
    }

    virtual void mvOnDeleteKey() {}

    // Only the list's first item hears of scrolling.
    virtual void mvOnVScroll(VListCtrl& /*list*/, UINT /*scrollCode*/) {}
    virtual void mvOnMouseWheel(VListCtrl& /*list*/, UINT /*keys*/, short /*distance*/) {}

    // For a list's owner; the list itself calls neither.
    virtual void mvReserved9() {}
    virtual int mlReserved10() { return 0; }

    virtual bool mbOnMouseMove(int /*row*/, int /*column*/, const RECT& /*cell*/, UINT /*keys*/, POINT /*point*/,
                               VListCtrl& /*list*/)
    {
        return false;
    }

    virtual bool mbOnHover(int /*row*/, int /*column*/, const RECT& /*cell*/, UINT /*keys*/, POINT /*point*/,
                           VListCtrl& /*list*/)
    {
        return false;
    }

    /// A change shows once the owner has called VListCtrl::mvUpdateItemCount.
    bool mbVisible = true;

protected:
    /// Copies as much of a text as fits into the buffer of mvGetText.
    static void mzvCopyText(std::wstring_view text, wchar_t* buffer, int size);
};
