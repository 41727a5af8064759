#pragma once

#include "core/util/CriticalSection.h"
#include "core/util/RefObj.h"
#include "ui/common/IconImageList.h"
#include "ui/common/IconLibrary.h"

#include <boost/shared_ptr.hpp>

#include <array>
#include <map>
#include <string>

/// Turns icon requests into logical indices, each valid in the image list of every size. A request that cannot be
/// served answers kNoImage.
class IconCache
{
public:
    enum ViewID : int
    {
        kListView = 0
    };

    enum e_overlay
    {
        kNoOverlay,
        kSharedOverlay,
        kLinkOverlay,
        kIgnoredStateOverlay,
        kLinkArrowOverlay,
        kOverlayCount
    };

    virtual ~IconCache() = default;

    /// An icon of the library: by its name, or by its id when the name is null.
    int mlGetIconIndex(WfIconID id, e_overlay overlay, const wchar_t* name, int sizeCode);

    /// Looks the icon of a file up and enters it into the cache. Extension and path are in lower case.
    int mlGetFileIconIndex(const std::wstring& extension, const std::wstring& path, e_overlay overlay, ViewID view,
                           std::wstring* typeName = nullptr);

    /// A copy of a file's small icon, from the cache when that knows it; empty when there is none.
    UniqueIcon moCopySmallIcon(const std::wstring& fileName);

    /// Empty when the list cannot be created.
    boost::shared_ptr<IconImageList> moGetImageList(int pixelSize);

    /// Loads the library beside this module, having Windows Installer restore it when it is missing.
    bool mbLoadIconLibrary();

private:
    struct IconData : RefObj
    {
        explicit IconData(IconCache& cache) : moCache(cache) { moIndices.fill(kNoImage); }
        ~IconData() override;

        IconCache& moCache;
        std::array<int, kOverlayCount> moIndices;
        std::wstring moTypeName;
        bool mbHasClass = false;
        bool mbLibraryIcon = false; ///< The indices belong to the library's icon, and outlive this record.
    };

    using ViewData = std::map<std::wstring, RefPtr<IconData>>;

    void mvLoadBuiltIns();
    int mlLoadIcon(WfIconID id, e_overlay overlay, RefPtr<IconData> record, const wchar_t* name, int sizeCode);
    UniqueIcon moLoadLibraryIcon(WfIconID id, const wchar_t* name, int sizeCode) const;
    int mlGetVariant(e_overlay overlay, IconData& record);
    int mlAddOverlay(e_overlay overlay, IconData& record);
    int mlAddImages(HICON smallIcon, int smallSizeCode, HICON largeIcon);
    bool mbSetImage(int index, int pixelSize, HICON icon);

    int mlGetSmallIconIndex(const std::wstring& fileName);
    RefPtr<IconData> moFindInOtherViews(const std::wstring& path, ViewID view) const;
    RefPtr<IconData> moAddFileRecord(const std::wstring& extension, const std::wstring& path, ViewID view);
    void mvShowAsUnknown(IconData& record);

    // A record frees its images as it goes, so the lists are declared before the records.
    utility::CCriticalSection moLock;
    std::map<int, boost::shared_ptr<IconImageList>> moImageLists;
    std::map<WfIconID, RefPtr<IconData>> moIconsById;
    std::map<std::wstring, RefPtr<IconData>> moIconsByExtension;
    std::map<std::wstring, RefPtr<IconData>> moFirstIconByExtension;
    std::map<ViewID, ViewData> moViews;
    UniqueModule moLibrary;
    int mlIconCount = 0;
    int mlDisplayDepth = 0;
    bool mbBuiltInsLoaded = false;
};
