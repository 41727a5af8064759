#pragma once

#include "ui/print/FileInfo.h"
#include "ui/print/RefUnknown.h"

/// Known to nobody else, so that a position which the tree control hands back is recognised by it.
struct IPrintUIPos : IUnknown
{
    /// The file under the cursor, which moves on; empty at the end.
    virtual RefPtr<FileInfo> moTakeNext() = 0;
};
__CRT_UUID_DECL(IPrintUIPos, 0x6f1b7c52, 0x93d4, 0x4e0a, 0xb8, 0x27, 0x5c, 0xe1, 0x0d, 0x74, 0xa9, 0x36)

/// The tree control's place in a walk over files. It keeps its own copy of the list.
class PrintUIPos final : public RefUnknown<IPrintUIPos>
{
public:
    explicit PrintUIPos(const FileInfoList& files) : moRemaining(files) {}

    RefPtr<FileInfo> moTakeNext() override
    {
        return moRemaining.mlGetCount() > 0 ? moRemaining.moRemoveHead() : RefPtr<FileInfo>();
    }

private:
    FileInfoList moRemaining;
};
