#include "ui/common/IconCache.h"

#include "platform/sdk/Quillet.h"
#include "platform/win/Text.h"
#include "ui/common/CIcon.h"
#include "ui/common/FileTypeIcons.h"

#include <boost/make_shared.hpp>

#include <shlobj.h>

#include <mutex>

namespace
{
struct NamedIcon
{
    WfIconID mlId;
    const wchar_t* moName;
};

constexpr NamedIcon kUnknownIcon{851, L"PNG_UNKNOWN"};
constexpr NamedIcon kSharedIcon{124, L"PNG_OVERLAY_SHARED"};
constexpr NamedIcon kLinkIcon{130, L"PNG_LINK"};
constexpr NamedIcon kLinkArrowIcon{986, L"PNG_OVERLAY_LNK_ARROW"};
constexpr NamedIcon kIgnoredStateIcon{314, L"PNG_IGNORE_PREV_STATE_PARAM"};

constexpr NamedIcon kBuiltInIcons[] = {
    {127, L"PNG_UNKNOWN"},
    {121, L"PNG_FOLDER_VAULT"},
    {126, L"PNG_FOLDER_VAULT"},
    {122, L"PNG_FOLDER_GRAY"},
    {123, L"PNG_OPEN_FOLDER_GRAY"},
    {125, L"PNG_FOLDER_OFFLINE"},
    {120, L"PNG_OPEN_OFFLINE"},
    kSharedIcon,
    {128, L"PNG_COMPUTER"},
    kLinkIcon,
    kLinkArrowIcon,
    {131, L"PNG_WORKFLOW"},
    kIgnoredStateIcon,
};

constexpr wchar_t kShortcutExtension[] = L"lnk";

NamedIcon goGetOverlayIcon(IconCache::e_overlay overlay)
{
    switch (overlay)
    {
    case IconCache::kSharedOverlay:
        return kSharedIcon;
    case IconCache::kLinkOverlay:
        return kLinkIcon;
    case IconCache::kLinkArrowOverlay:
        return kLinkArrowIcon;
    default:
        return kIgnoredStateIcon;
    }
}

int glGetPixelSize(int sizeCode)
{
    return CDPIHelper::get().getDesiredBitmapImageSz(sizeCode);
}

int glGetDisplayDepth()
{
    constexpr int kLowestDepth = 4;
    const Unique<HDC, &DeleteDC> display(CreateICW(L"DISPLAY", nullptr, nullptr, nullptr));
    return display ? GetDeviceCaps(display.get(), BITSPIXEL) : kLowestDepth;
}

template <class Map>
typename Map::mapped_type goFindRecord(const Map& records, const typename Map::key_type& key)
{
    const auto found = records.find(key);
    return found == records.end() ? nullptr : found->second;
}
} // namespace

IconCache::IconData::~IconData()
{
    if (mbLibraryIcon)
        return;
    for (const auto& [pixelSize, list] : moCache.moImageLists)
    {
        for (const int index : moIndices)
            list->mvFree(index);
    }
}

int IconCache::mlGetIconIndex(WfIconID id, e_overlay overlay, const wchar_t* name, int sizeCode)
{
    const std::lock_guard hold(moLock);
    if (!std::exchange(mbBuiltInsLoaded, true))
        mvLoadBuiltIns();

    const RefPtr<IconData> record = goFindRecord(moIconsById, id);
    if (record && record->moIndices.at(overlay) != kNoImage)
        return record->moIndices[overlay];
    return mlLoadIcon(id, overlay, record, name, sizeCode);
}

int IconCache::mlGetFileIconIndex(const std::wstring& extension, const std::wstring& path, e_overlay overlay,
                                  ViewID view, std::wstring* typeName)
{
    const std::lock_guard hold(moLock);
    RefPtr<IconData> record = moFindInOtherViews(path, view);
    if (record)
        moViews[view][path] = record;
    else
        record = moAddFileRecord(extension, path, view);

    if (typeName)
        *typeName = record->moTypeName;
    return mlGetVariant(overlay, *record);
}

UniqueIcon IconCache::moCopySmallIcon(const std::wstring& fileName)
{
    const std::lock_guard hold(moLock);
    const int index = mlGetSmallIconIndex(goToLower(fileName));
    const auto list = moGetImageList(glGetPixelSize(kSmallImageCode));
    if (!list || list->mlGetImage(index) == kNoImage)
        return nullptr;
    return UniqueIcon(ImageList_GetIcon(list->mhHandle(), list->mlGetImage(index), ILD_NORMAL));
}

boost::shared_ptr<IconImageList> IconCache::moGetImageList(int pixelSize)
{
    const std::lock_guard hold(moLock);
    if (auto known = goFindRecord(moImageLists, pixelSize))
        return known;

    if (moImageLists.empty())
        mlDisplayDepth = glGetDisplayDepth();
    const auto list = boost::make_shared<IconImageList>(pixelSize, mlDisplayDepth);
    if (!list->mhHandle())
        return nullptr;
    return moImageLists[pixelSize] = list;
}

bool IconCache::mbLoadIconLibrary()
{
    if (!moLibrary)
        moLibrary = goLoadOrRestoreIconLibrary();
    return moLibrary != nullptr;
}

void IconCache::mvLoadBuiltIns()
{
    // Asked once for all of them: each attempt on a missing library is a request to Windows Installer.
    if (!mbLoadIconLibrary())
        return;
    for (const NamedIcon& icon : kBuiltInIcons)
        mlLoadIcon(icon.mlId, kNoOverlay, nullptr, icon.moName, kSmallImageCode);
}

int IconCache::mlLoadIcon(WfIconID id, e_overlay overlay, RefPtr<IconData> record, const wchar_t* name, int sizeCode)
{
    if (!mbLoadIconLibrary())
        return kNoImage;

    const int smallSizeCode = name ? sizeCode : kSmallImageCode;
    const UniqueIcon smallIcon = moLoadLibraryIcon(id, name, smallSizeCode);
    const UniqueIcon largeIcon = moLoadLibraryIcon(id, name, kLargeImageCode);
    const int index = smallIcon && largeIcon ? mlAddImages(smallIcon.get(), smallSizeCode, largeIcon.get()) : kNoImage;
    if (index == kNoImage)
        return kNoImage;

    if (!record)
        record = moIconsById[id] = goMakeRef<IconData>(*this);
    record->moIndices[kNoOverlay] = index;
    record->mbLibraryIcon = true;
    return mlGetVariant(overlay, *record);
}

UniqueIcon IconCache::moLoadLibraryIcon(WfIconID id, const wchar_t* name, int sizeCode) const
{
    if (name)
        return ghLoadIconLibraryPngIcon(name, sizeCode);
    if (gbIsPngImageId(id))
        return ghLoadIconLibraryIcon(id);
    const int size = glGetPixelSize(sizeCode);
    return UniqueIcon(static_cast<HICON>(LoadImageW(moLibrary.get(), MAKEINTRESOURCEW(id), IMAGE_ICON, size, size, 0)));
}

int IconCache::mlGetVariant(e_overlay overlay, IconData& record)
{
    const int known = record.moIndices.at(overlay);
    return known != kNoImage || overlay == kNoOverlay ? known : mlAddOverlay(overlay, record);
}

int IconCache::mlAddOverlay(e_overlay overlay, IconData& record)
{
    const NamedIcon overlayIcon = goGetOverlayIcon(overlay);
    const int overlayIndex = mlGetIconIndex(overlayIcon.mlId, kNoOverlay, overlayIcon.moName, kSmallImageCode);
    const int baseIndex = record.moIndices[kNoOverlay];
    if (baseIndex == kNoImage || overlayIndex == kNoImage)
        return kNoImage;

    const int index = mlIconCount++;
    for (const auto& [pixelSize, list] : moImageLists)
    {
        const CIcon icon(list->mhHandle(), list->mlGetImage(baseIndex), list->mlGetImage(overlayIndex));
        if (!icon.mhGetIcon() || !list->mbSetIcon(index, icon.mhGetIcon()))
            return kNoImage;
    }
    return record.moIndices[overlay] = index;
}

int IconCache::mlAddImages(HICON smallIcon, int smallSizeCode, HICON largeIcon)
{
    const int index = mlIconCount++;
    const bool added = mbSetImage(index, glGetPixelSize(kLargeImageCode), largeIcon) &&
                       mbSetImage(index, glGetPixelSize(smallSizeCode), smallIcon);
    return added ? index : kNoImage;
}

bool IconCache::mbSetImage(int index, int pixelSize, HICON icon)
{
    const auto list = moGetImageList(pixelSize);
    return list && list->mbSetIcon(index, icon);
}

int IconCache::mlGetSmallIconIndex(const std::wstring& fileName)
{
    const std::wstring extension = goGetTypeExtension(fileName).value_or(L"");
    if (extension.empty())
        return mlGetIconIndex(kUnknownIcon.mlId, kNoOverlay, kUnknownIcon.moName, kSmallImageCode);

    RefPtr<IconData> known = goFindRecord(moIconsByExtension, extension);
    if (!known)
        known = goFindRecord(moViews[kListView], fileName);
    return known ? known->moIndices[kNoOverlay] : mlGetFileIconIndex(extension, fileName, kNoOverlay, kListView);
}

RefPtr<IconCache::IconData> IconCache::moFindInOtherViews(const std::wstring& path, ViewID view) const
{
    for (const auto& [other, records] : moViews)
    {
        if (other != view && records.contains(path))
            return records.at(path);
    }
    return nullptr;
}

RefPtr<IconCache::IconData> IconCache::moAddFileRecord(const std::wstring& extension, const std::wstring& path,
                                                       ViewID view)
{
    FileTypeIcons icons;
    const bool found = glGetFileTypeIcons(path, icons) != kNoIcons;

    const auto record = goMakeRef<IconData>(*this);
    record->moTypeName = icons.moTypeName;
    record->mbHasClass = icons.mbHasClass;
    if (extension == kShortcutExtension || (icons.mlFlags & (GIL_PERINSTANCE | GIL_DONTCACHE)))
        moViews[view][path] = record;
    else
        moIconsByExtension[extension] = record;
    moFirstIconByExtension.try_emplace(extension, record);

    if (found)
        record->moIndices[kNoOverlay] =
            mlAddImages((icons.moSmall ? icons.moSmall : icons.moLarge).get(), kSmallImageCode,
                        (icons.moLarge ? icons.moLarge : icons.moSmall).get());
    else
        mvShowAsUnknown(*record);
    return record;
}

void IconCache::mvShowAsUnknown(IconData& record)
{
    record.mbLibraryIcon = true;
    for (int overlay = kNoOverlay; overlay < kOverlayCount; ++overlay)
        record.moIndices[overlay] =
            mlGetIconIndex(kUnknownIcon.mlId, static_cast<e_overlay>(overlay), kUnknownIcon.moName, kSmallImageCode);
}
