#pragma once

#include "platform/ui/ListView.h"
#include "platform/ui/Window.h"
#include "standin/host/tree/TreeContents.h"
#include "standin/host/tree/TreeImages.h"

namespace standin
{
/// The tree with every branch open, as the indented rows of a list view. A click on a check box changes it, and so
/// does Space on the selected row.
class TreeWindow : public Window
{
public:
    TreeWindow(IFileRefCmd* owner, HWND parent, const RECT& place);
    ~TreeWindow() override { mvDestroy(); }

    /// The rows stay as they were when the owner fails to give new ones.
    void mvRefresh();

private:
    LRESULT mlOnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    ListView moView() const { return ListView(mhWindow); }
    int mlScale(int length) const;
    void mvShowRow(int row) const;
    void mvShowChecks() const;
    void mvFitLastColumn() const;
    bool mbOnClick(POINT point);
    void mvToggle(int row);

    ComPtr<IFileRefCmd> moOwner;
    TreeLayout moLayout;
    ImageList moImages;
    std::vector<TreeRow> moRows;
};
} // namespace standin
