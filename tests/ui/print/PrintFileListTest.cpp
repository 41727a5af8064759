#include "ui/print/PrintFileList.h"

#include <gmock/gmock.h>

namespace
{
constexpr long kFolder = 100;

ListedFile goListed(long id, const std::wstring& name, long parentId = 0, long returnFlags = 0,
                    const std::wstring& configuration = {})
{
    return {.mlFileId = id,
            .mlFolderId = kFolder + id,
            .mlItemFlags = ZvrItem_InVault | ZvrItem_Readable,
            .moName = name,
            .moPath = LR"(C:\Vault\)" + name,
            .moConfiguration = configuration,
            .mlParentId = parentId,
            .mlReturnFlags = returnFlags};
}

/// The files' ids, each with its references in round and its drawings in square brackets.
std::string goOutline(const FileInfoList& files)
{
    std::string outline;
    for (const RefPtr<FileInfo>& file : files)
    {
        outline += std::to_string(file->mlFileId);
        if (file->moReferences.mlGetCount() > 0)
            outline += "(" + goOutline(file->moReferences) + ")";
        if (file->moDrawings.mlGetCount() > 0)
            outline += "[" + goOutline(file->moDrawings) + "]";
    }
    return outline;
}

std::string goCheckedIds(const PrintFileList& list)
{
    std::string ids;
    for (const FileInfo* file : list.moGetChecked())
        ids += std::to_string(file->mlFileId);
    return ids;
}
} // namespace

TEST(PrintFileList, ReferencesAreCheckedAsTheTaskSays)
{
    const FileListing listing{{1, 5},
                              {kFolder + 4},
                              {goListed(1, L"a.vxtasm"), goListed(2, L"b.VXTPRT", 1),
                               goListed(3, L"b.vxtdrw", 2, ZvrRet_Drawing), goListed(4, L"c.dxf", 1),
                               goListed(5, L"d.jt")}};
    for (const auto& [autoSelect, checked] : {std::pair{0, "14"}, {1, "134"}, {2, "124"}, {3, "1234"}})
    {
        PrintFileList list;
        list.mvRebuild(listing, autoSelect);
        EXPECT_EQ(goCheckedIds(list), checked);
    }
}

TEST(PrintFileList, AUsableFileHasOneEntryForEachConfiguration)
{
    FileListing listing{{},
                        {},
                        {goListed(3, L"c.prt", 2, 0, L"Long"), goListed(1, L"a.asm"), goListed(2, L"b.asm"),
                         goListed(3, L"c.prt", 1, 0, L"LONG"), goListed(3, L"c.prt", 1, 0, L"Short"),
                         goListed(4, L"a.drw", 1, ZvrRet_Drawing), goListed(5, L"orphan.prt", 9),
                         goListed(6, L"unreadable.prt", 1), goListed(7, L"local.prt")}};
    listing.moFiles[7].mlItemFlags = ZvrItem_InVault;
    listing.moFiles[8].mlItemFlags = ZvrItem_Readable;

    PrintFileList list;
    list.mvRebuild(listing, 3);
    EXPECT_EQ(goOutline(list.moGetRoots()), "1(33)[4]2(3)");
    EXPECT_EQ(goCheckedIds(list), "312345");
    EXPECT_EQ(list.moGetChecked().at(0)->moFolderPath, LR"(C:\Vault)");
}

TEST(PrintFileList, CircularReferencesEndAndAreFreed)
{
    const FileListing listing{{},
                              {},
                              {goListed(3, L"c.asm", 2), goListed(2, L"b.asm", 3), goListed(1, L"a.asm"),
                               goListed(2, L"b.asm", 1), goListed(1, L"a.asm", 3), goListed(3, L"c.asm", 3)}};
    RefPtr<FileInfo> root;
    {
        PrintFileList list;
        list.mvRebuild(listing, 3);
        root = *list.moGetRoots().begin();
        ASSERT_EQ(goOutline(list.moGetRoots()), "1(2(3))");
    }
    EXPECT_EQ(root->mlAddRef(), 2);
    root->mlRelease();
}
