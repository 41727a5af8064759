#pragma once

// What the tree shows, as its owner tells it. The owner's failures are raised, and so are answers that make no tree.

#include "platform/com/ComPtr.h"
#include "platform/sdk/FileRefTree.h"

#include <string>
#include <vector>

namespace standin
{
struct TreeRow
{
    ComPtr<IFileRefItem> moItem;
    int mlDepth;
    bool mbIsDrawing; ///< of the file above it
};

struct TreeColumn
{
    e_treeColumn mlId;
    std::wstring moTitle;
    int mlWidth; ///< at 96 DPI
    std::wstring (*moText)(const TreeRow&);
};

struct TreeLayout
{
    std::vector<TreeColumn> moColumns;
    bool mbShowsDrawings;
};

TreeLayout goAskForLayout(IFileRefCmd& owner);

/// The whole tree, from the top down.
std::vector<TreeRow> goAskForRows(IFileRefCmd& owner, bool withDrawings);
} // namespace standin
