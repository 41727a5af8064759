#pragma once

#include "ui/common/StrWndDlg.h"

/// A page made of groups that lie one below the other, where a hidden group leaves no gap. An arrangement depends on
/// nothing that an earlier one did.
class CStackedPageDlg : public CStrWndDlg
{
protected:
    struct StackedGroup
    {
        int mlGroup;
        int mlTopControl;
        int mlBottomControl;
        bool mbShown;
    };

    /// The margin is that of the template, above the first group and below the last, in dialog units.
    CStackedPageDlg(int templateId, const wchar_t* layoutName, int margin)
        : CStrWndDlg(templateId, layoutName), mlMargin(margin)
    {
    }

    /// Shows every control of the shown groups, from the top down, and fits the page's height to them.
    void mvStackGroups(std::initializer_list<StackedGroup> groups);

    /// Makes a control the last line of a group box.
    void mvEndBoxBelow(int box, int lastControl) const;

private:
    int mlCollapseGroup(const StackedGroup& group, int top);
    void mvSetContentHeight(int height);
    int mlToPixels(int dialogUnits) const;

    int mlMargin;
    std::optional<int> moContentHeight;
};
