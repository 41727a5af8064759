/*
 * Turns a flat listing, where a file can come once for each parent, into one entry for each file
 * and configuration. mvRebuild first makes the entries and collects the links as keys; mvLink
 * resolves them afterwards, since a parent may be listed after its child. CircleFinder judges the
 * links before any of them becomes an owning reference.
 */
#include "ui/print/PrintFileList.h"

#include "core/task/ExtensionTable.h"
#include "platform/win/Text.h"
#include "ui/print/PrintVariables.h"

#include <algorithm>
#include <unordered_map>

namespace
{
constexpr long kUsableItem = ZvrItem_InVault | ZvrItem_Readable;

bool gbIsListedAsDrawing(const FileInfo& file)
{
    return file.mlFlags & ZvrRet_Drawing;
}

std::wstring goGetFolderPath(const ListedFile& listed)
{
    const std::wstring_view path = listed.moPath;
    // Cuts the name and the backslash before it from the end: C:\Jobs\a.drw with the name a.drw
    // gives C:\Jobs. The std::min keeps the unsigned difference from wrapping when the name is
    // longer than the path.
    if (path.size() <= 1)
        return listed.moPath;
    return goTrimRight(path.substr(0, path.size() - std::min(path.size(), listed.moName.size())), L"\\");
}

RefPtr<FileInfo> goMakeEntry(const ListedFile& listed)
{
    auto file = goMakeRef<FileInfo>();
    file->mlFileId = listed.mlFileId;
    file->mlFolderId = listed.mlFolderId;
    file->moName = listed.moName;
    file->moConfiguration = listed.moConfiguration;
    file->moFolderPath = goGetFolderPath(listed);
    file->mlAttachedVersion = listed.mlAttachedVersion;
    file->mlVersion = listed.mlVersion;
    file->mlFlags = listed.mlReturnFlags;
    // An unsupported file stays in the list with its message, but gbStartsChecked refuses it.
    if (!ExtensionTable::mzbIsConvertible(listed.moName))
    {
        file->mlState = FileInfo::Unsupported;
        file->moMessage = L"Unsupported File Format";
    }
    return file;
}

bool gbStartsChecked(const FileInfo& file, const FileListing& listing, long autoSelect)
{
    if (file.mlState != FileInfo::Printable)
        return false;
    // The user's own selection, by file or by folder, counts before autoSelect. The last
    // comparison checks drawings under kSelectDrawings and the other files under kSelectModels.
    return listing.moSelectedFileIds.contains(file.mlFileId) || listing.moSelectedFolderIds.contains(file.mlFolderId) ||
           autoSelect == kSelectAllReferences ||
           autoSelect == (gbIsListedAsDrawing(file) ? kSelectDrawings : kSelectModels);
}

/// Tells the links that lead back to a file above them, by one depth-first walk.
class CircleFinder
{
public:
    void mvAddLink(const FileInfo* parent, const FileInfo* child) { moNodes[parent].moChildren.push_back(child); }

    void mvWalkFrom(const FileInfoList& files)
    {
        for (const RefPtr<FileInfo>& file : files)
            mvEnterAndWalk(file.get());
    }

    /// The walk leaves a file after all that lies below it, except for the files through which it came.
    bool mbClosesCircle(const FileInfo* parent, const FileInfo* child) const
    {
        // With links A to B and B to A, a walk from A leaves B at 1 and A at 2. A to B stays (1 <
        // 2), and B to A closes the circle (2 >= 1). Equality catches a file that links to itself.
        // Both ends must have been walked, or their numbers mean nothing.
        return moNodes.at(child).mlLeftAt >= moNodes.at(parent).mlLeftAt;
    }

private:
    struct Node
    {
        std::vector<const FileInfo*> moChildren;
        size_t mlNextChild = 0;
        bool mbEntered = false;
        size_t mlLeftAt = 0;
    };

    void mvEnterAndWalk(const FileInfo* start)
    {
        // An explicit stack, so a deep tree does not use up the call stack. The pointers stay good
        // while moNodes grows, because an unordered_map does not move its elements on a rehash.
        std::vector<Node*> path;
        const auto enter = [&](const FileInfo* file) {
            if (Node& node = moNodes[file]; !std::exchange(node.mbEntered, true))
                path.push_back(&node);
        };

        for (enter(start); !path.empty();)
        {
            if (Node& node = *path.back(); node.mlNextChild < node.moChildren.size())
            {
                enter(node.moChildren[node.mlNextChild++]);
            }
            else
            {
                node.mlLeftAt = ++mlLeftCount;
                path.pop_back();
            }
        }
    }

    std::unordered_map<const FileInfo*, Node> moNodes;
    size_t mlLeftCount = 0;
};
} // namespace

void PrintFileList::mvRebuild(const FileListing& listing, long autoSelect)
{
    // The old list lives on until the end of the method: its map holds plain pointers, and the old
    // checks are read through them.
    const PrintFileList previous = std::exchange(*this, {});
    std::vector<Ref> links;
    for (const ListedFile& listed : listing.moFiles)
    {
        if ((listed.mlItemFlags & kUsableItem) != kUsableItem)
            continue;
        const Key key = mzoMakeKey(listed.mlFileId, listed.moConfiguration);
        // Recorded before the test for duplicates: a part used by two assemblies gives one entry
        // but two links.
        if (listed.mlParentId != 0)
            links.push_back({key, mzoMakeKey(listed.mlParentId, listed.moParentConfiguration)});
        if (moFind(key))
            continue;

        const RefPtr<FileInfo> file = goMakeEntry(listed);
        const FileInfo* before = previous.moFind(key);
        file->mbChecked = before ? before->mbChecked : gbStartsChecked(*file, listing, autoSelect);
        moAllFiles.mvAddTail(file);
        moByKey.emplace(key, file.get());
        // The first usable record of a key decides whether its entry is a root.
        if (listed.mlParentId == 0)
            moRoots.mvAddTail(file);
    }
    mvLink(links);
}

std::vector<const FileInfo*> PrintFileList::moGetChecked() const
{
    std::vector<const FileInfo*> checked;
    for (const RefPtr<FileInfo>& file : moAllFiles)
    {
        if (file->mbChecked)
            checked.push_back(file.get());
    }
    return checked;
}

PrintFileList::Key PrintFileList::mzoMakeKey(long fileId, const std::wstring& configuration)
{
    // Upper case makes configurations that differ only in case share one entry.
    return {fileId, goToUpper(configuration)};
}

FileInfo* PrintFileList::moFind(const Key& key) const
{
    const auto found = moByKey.find(key);
    return found == moByKey.end() ? nullptr : found->second;
}

// A link that closes a circle is left out: its files would hold each other for ever, and the tree would have no end.
// The walk begins at the roots, so that every file keeps its way down from them.
void PrintFileList::mvLink(const std::vector<Ref>& links)
{
    std::vector<std::pair<FileInfo*, FileInfo*>> found;
    CircleFinder circles;
    for (const Ref& link : links)
    {
        FileInfo* child = moFind(link.moFile);
        FileInfo* parent = moFind(link.moParent);
        // A link is dropped when either end has no entry, as when its file was not usable.
        if (child && parent)
        {
            found.emplace_back(parent, child);
            circles.mvAddLink(parent, child);
        }
    }
    circles.mvWalkFrom(moRoots);
    // Reaches the files that no root leads to, so that each linked file has its number. Files
    // already entered are passed over.
    circles.mvWalkFrom(moAllFiles);

    for (const auto& [parent, child] : found)
    {
        if (!circles.mbClosesCircle(parent, child))
            (gbIsListedAsDrawing(*child) ? parent->moDrawings : parent->moReferences).mvAddTail(child);
    }
}
