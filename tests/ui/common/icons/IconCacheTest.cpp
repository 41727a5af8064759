/*
 * The tests ask the icon cache and the file type lookup for icons and compare what comes back by
 * index, by drawn pixels or by the number of images in the 16-pixel list. The fixture points
 * HKEY_CLASSES_ROOT at an empty key, so a type has just the class, name and icon that a test
 * registers. The program also plays the COM server: one test registers the running module for the
 * handler class, and the lookup then reaches IconHandler through the exported DllGetClassObject.
 * The handler takes its behaviour from the file name given to Load, so Load has to come before
 * GetIconLocation.
 */
#include "ui/common/IconCache.h"

#include "platform/com/ClassFactory.h"
#include "platform/win/Module.h"
#include "tests/support/Folders.h"
#include "tests/support/PrivateRegistry.h"
#include "ui/common/FileTypeIcons.h"
#include "ui/common/IconExtractors.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
// Written both as the type's icon handler and as the key under CLSID, which must agree for the
// lookup to get from one to the other.
constexpr wchar_t kHandlerClass[] = L"{0D6A51F3-8B27-4C94-A1E0-52F7C39B6D48}";
constexpr int kPrinterIcon = 257;

std::wstring goLibraryPath()
{
    return goBuiltPath(LR"(programs\vault\Pictavo.dll)");
}

/// Behaves as the name of the file that it is asked about tells it to.
struct IconHandler : ComObject<IExtractIconW, IPersistFile>
{
    // The end of the path decides the outcome. "drawn.cog" makes the handler draw its icon itself,
    // "broken.cog" fails to load, and other names load and are answered with a place in the
    // library.
    STDMETHODIMP Load(LPCOLESTR path, DWORD) override
    {
        mbDrawsItself = std::wstring_view(path).ends_with(L"drawn.cog");
        return std::wstring_view(path).ends_with(L"broken.cog") ? E_FAIL : S_OK;
    }

    STDMETHODIMP GetIconLocation(UINT, LPWSTR location, UINT size, int* index, UINT* flags) override
    {
        // lstrcpynW cuts the text to the caller's buffer, terminator included. With
        // GIL_NOTFILENAME the "*" is no path, so the icon has to come from Extract.
        lstrcpynW(location, mbDrawsItself ? L"*" : goLibraryPath().c_str(), size);
        *index = kPrinterIcon;
        *flags = mbDrawsItself ? GIL_NOTFILENAME | GIL_PERINSTANCE : GIL_PERCLASS;
        return S_OK;
    }

    // release() gives the icon up to the caller, who has to destroy it. The small icon's handle is
    // not written.
    STDMETHODIMP Extract(LPCWSTR, UINT, HICON* largeIcon, HICON*, UINT) override
    {
        *largeIcon = ghLoadIconLibraryIcon(kPrinterIcon).release();
        return S_OK;
    }

    // IPersistFile has to be implemented whole, but Load is the one method of it that does any
    // work here.
    STDMETHODIMP GetClassID(CLSID*) override { return E_NOTIMPL; }
    STDMETHODIMP IsDirty() override { return E_NOTIMPL; }
    STDMETHODIMP Save(LPCOLESTR, BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP SaveCompleted(LPCOLESTR) override { return E_NOTIMPL; }
    STDMETHODIMP GetCurFile(LPOLESTR*) override { return E_NOTIMPL; }

    // Set by Load and read by GetIconLocation.
    bool mbDrawsItself = false;
};

/// Has an empty HKEY_CLASSES_ROOT, which COM itself does not see.
class Icons : public testing::Test
{
protected:
    // The members are constructed before this body runs, so the private registry is there before
    // the Classes key is created, and moTemporary already has a path.
    Icons()
    {
        HKEY classes = nullptr;
        RegCreateKeyW(HKEY_CURRENT_USER, L"Classes", &classes);
        // The temporary UniqueKey closes its handle at the end of this statement. The override
        // lasts until the destructor lifts it.
        RegOverridePredefKey(HKEY_CLASSES_ROOT, UniqueKey(classes).get());
        // Windows looks at TMP first when it is asked for the temporary folder, so a test can see
        // which files a lookup leaves there.
        SetEnvironmentVariableW(L"TMP", moTemporary.moPath().c_str());
    }

    // A null key restores the real HKEY_CLASSES_ROOT. This body runs before the members are
    // destroyed, so the override is gone before the private registry is.
    ~Icons() override { RegOverridePredefKey(HKEY_CLASSES_ROOT, nullptr); }

    // A null value name writes the default value of the key, which is where a type's class, name
    // and icon are read from.
    static void mzvRegister(const std::wstring& key, const std::wstring& text)
    {
        gvSetRegistryText(HKEY_CLASSES_ROOT, key, nullptr, text);
    }

    /// The pixels of a logical icon, over white.
    std::vector<COLORREF> moDraw(int index, int size)
    {
        const Unique<HDC, &DeleteDC> context(CreateCompatibleDC(nullptr));
        const UniqueBitmap canvas(CreateBitmap(size, size, 1, 32, nullptr));
        SelectObject(context.get(), canvas.get());
        // White shows wherever an icon is transparent, so undrawn pixels of different icons
        // compare equal.
        PatBlt(context.get(), 0, 0, size, size, WHITENESS);
        const auto list = moCache.moGetImageList(size);
        // The index is a logical one, the same for all sizes, and mlGetImage turns it into the
        // position within this list.
        EXPECT_TRUE(ImageList_Draw(list->mhHandle(), list->mlGetImage(index), context.get(), 0, 0, ILD_TRANSPARENT));

        std::vector<COLORREF> pixels;
        // Row by row from the top left: at size 16, pixel 17 is column 1 of row 1.
        for (int pixel = 0; pixel < size * size; ++pixel)
            pixels.push_back(GetPixel(context.get(), pixel % size, pixel / size));
        return pixels;
    }

    int mlLibraryIcon(WfIconID id, const wchar_t* name, IconCache::e_overlay overlay = IconCache::kNoOverlay)
    {
        return moCache.mlGetIconIndex(id, overlay, name, kSmallImageCode);
    }

    // Counts images, not logical indexes, so the growth between two calls tells whether a request
    // reused an image.
    int mlSmallImageCount() { return moCache.moGetImageList(16)->mlGetCount(); }

    // Declared before the cache, so it is constructed first and destroyed after it.
    PrivateRegistry moRegistry;
    TempFolder moFolder;
    TempFolder moTemporary;
    IconCache moCache;
};
} // namespace

// This program is itself the module of the icon handler.
extern "C" __declspec(dllexport) HRESULT WINAPI DllGetClassObject(REFCLSID, REFIID id, void** answer)
{
    // The class id is ignored, so whichever class the registry leads to this module gets the icon
    // handler. The factory's own QueryInterface answers for the interface asked for.
    return goCreateObject<ClassFactory<IconHandler>>()->QueryInterface(id, answer);
}

// 126 is asked for before 121 and still gets the higher index, so these two indexes do not depend
// on the order of the requests. Both calls pass the same name, so the id tells the pictures apart.
// An id and a name that are both unknown give kNoImage.
TEST_F(Icons, EachIdHasOneIndexThatHoldsInBothSizes)
{
    EXPECT_EQ(mlLibraryIcon(126, L"PNG_FOLDER_VAULT"), 2);
    EXPECT_EQ(mlLibraryIcon(121, L"PNG_FOLDER_VAULT"), 1);
    EXPECT_EQ(mlLibraryIcon(9999, L"PNG_NO_SUCH_PICTURE"), kNoImage);
    for (const WfIconID id : {kPrinterIcon, 442})
    {
        // A second request must return the same index. The picture must also differ from that of
        // the index below it in both lists, which would fail if one list had missed an entry.
        const int index = mlLibraryIcon(id, nullptr);
        EXPECT_EQ(mlLibraryIcon(id, nullptr), index);
        for (const int size : {16, 32})
            EXPECT_NE(moDraw(index, size), moDraw(index - 1, size));
    }
}

TEST_F(Icons, AnOverlayCoversOnlyWhatItDraws)
{
    constexpr COLORREF kWhite = RGB(255, 255, 255);
    const auto folder = moDraw(mlLibraryIcon(121, L"PNG_FOLDER_VAULT"), 32);
    for (const auto& [overlay, overlayId] : {std::pair{IconCache::kSharedOverlay, 124},
                                             {IconCache::kLinkOverlay, 130},
                                             {IconCache::kIgnoredStateOverlay, 314},
                                             {IconCache::kLinkArrowOverlay, 986}})
    {
        const int index = mlLibraryIcon(121, L"PNG_FOLDER_VAULT", overlay);
        // A combination is built once, and the same id with the same overlay gives the same index
        // again.
        EXPECT_EQ(mlLibraryIcon(121, L"PNG_FOLDER_VAULT", overlay), index);

        const auto combined = moDraw(index, 32);
        const auto above = moDraw(mlLibraryIcon(overlayId, nullptr), 32);
        int fromFolder = 0;
        int fromOverlay = 0;
        for (size_t pixel = 0; pixel < combined.size(); ++pixel)
        {
            // Pixels that are alike in the folder and the overlay prove nothing and are left out.
            // Where the overlay is white and the folder is not, a combined pixel in the folder's
            // colour counts for the folder. Where the overlay has drawn another colour, a combined
            // pixel in that colour counts for the overlay.
            fromFolder += combined[pixel] == folder[pixel] && folder[pixel] != above[pixel];
            fromOverlay += combined[pixel] == above[pixel] && folder[pixel] != above[pixel] && above[pixel] != kWhite;
        }
        // Of the 1024 pixels, enough must come from either picture to rule out that one of them
        // replaced the other.
        EXPECT_GT(fromFolder, 100) << overlayId;
        EXPECT_GT(fromOverlay, 20) << overlayId;
        // The corner stays transparent, so combining has not filled the background with a colour.
        EXPECT_EQ(combined.front(), kWhite);
    }
}

// Cog has its own name and icon. Nut has no name, and its missing icon file sends the lookup on to
// the icon of its CLSID. "%1" stands for the file itself, hence GIL_PERINSTANCE for the library.
// Key has a class but no usable icon, and the class of ".pin" has no key, so both fall back to
// kIconsOfFile. The dot in "C:\a.b\c" belongs to a folder and makes no extension.
TEST_F(Icons, TheRegistryNamesATypeAndItsIcon)
{
    // A negative number after the comma is a resource id, not a position in the file.
    const std::wstring printer = goLibraryPath() + L",-257";
    mzvRegister(L".cog", L"Cog");
    mzvRegister(L"Cog", L"Cog Wheel");
    mzvRegister(L"Cog\\DefaultIcon", printer);
    mzvRegister(L".nut", L"Nut");
    mzvRegister(L"Nut\\DefaultIcon", L"C:\\missing.dll,3");
    mzvRegister(L"Nut\\CLSID", L"{nut}");
    mzvRegister(L"CLSID\\{nut}\\DefaultIcon", goLibraryPath());
    mzvRegister(L".dll", L"Library");
    mzvRegister(L"Library\\DefaultIcon", L"%1");
    mzvRegister(L".pin", L"Classless");
    mzvRegister(L".key", L"Key");
    mzvRegister(L"Key\\DefaultIcon", L"C:\\missing.dll,3");
    // The name is already taken in the temporary folder. The lookup for "a.pin" must leave this
    // file alone and must not leave a "1.pin" behind.
    moTemporary.moWrite(L"0.pin", "somebody else's");

    const struct
    {
        std::wstring moPath;
        e_iconSearch mlResult;
        const wchar_t* moTypeName;
        bool mbHasClass;
        UINT mlFlags;
    } cases[] = {
        {L"a.cog", kIconsOfType, L"Cog Wheel", true, 0},
        {L"a.nut", kIconsOfType, L"NUT File", true, 0},
        {goLibraryPath(), kIconsOfFile, L"DLL File", true, GIL_PERINSTANCE},
        {L"a.key", kIconsOfFile, L"KEY File", true, 0},
        {L"a.pin", kIconsOfFile, L"PIN File", false, 0},
        {L"C:\\a.b\\c", kNoIcons, L"", false, 0},
    };
    for (const auto& expected : cases)
    {
        SCOPED_TRACE(expected.moTypeName);
        FileTypeIcons icons;
        EXPECT_EQ(glGetFileTypeIcons(expected.moPath, icons), expected.mlResult);
        // The two sizes come together or not at all.
        EXPECT_EQ(icons.moSmall && icons.moLarge, expected.mlResult != kNoIcons);
        EXPECT_EQ(icons.moTypeName, expected.moTypeName);
        EXPECT_EQ(icons.mbHasClass, expected.mbHasClass);
        EXPECT_EQ(icons.mlFlags, expected.mlFlags);
    }
    EXPECT_TRUE(std::filesystem::exists(moTemporary.moPath(L"0.pin")));
    EXPECT_FALSE(std::filesystem::exists(moTemporary.moPath(L"1.pin")));
}

// ".vxtprt" has the same class as ".cog", yet its flags stay 0 because the handler is not asked.
// The handler's own flags come through for the files that it answers for, and a failed Load ends
// in GIL_DONTCACHE.
TEST_F(Icons, AnIconHandlerIsAskedExceptForTheCadApplicationsFiles)
{
    mzvRegister(L".cog", L"Cog");
    mzvRegister(L".vxtprt", L"Cog");
    mzvRegister(L"Cog\\shellex\\IconHandler", kHandlerClass);
    // The server is the running program itself, so loading it by this path yields the module that
    // is already in memory.
    mzvRegister(std::wstring(L"CLSID\\") + kHandlerClass + L"\\InProcServer32", goModulePath(nullptr));
    // Compared again at the end, as asking a handler must not move the current folder of the
    // process.
    const std::filesystem::path currentFolder = std::filesystem::current_path();

    const struct
    {
        std::wstring moPath;
        e_iconSearch mlResult;
        UINT mlFlags;
    } cases[] = {
        {moFolder.moWrite(L"located.cog", ""), kIconsOfType, GIL_PERCLASS},
        {moFolder.moWrite(L"drawn.cog", ""), kIconsOfType, GIL_NOTFILENAME | GIL_PERINSTANCE},
        {moFolder.moWrite(L"broken.cog", ""), kNoIcons, GIL_DONTCACHE},
        {moFolder.moPath(L"missing.cog"), kNoIcons, GIL_PERCLASS},
        {moFolder.moWrite(L"part.vxtprt", ""), kNoIcons, 0},
    };
    for (const auto& expected : cases)
    {
        SCOPED_TRACE(expected.moPath);
        FileTypeIcons icons;
        // The extension can be dereferenced unchecked because all the paths in the table have one.
        EXPECT_EQ(glGetRegisteredTypeIcons(*goGetTypeExtension(expected.moPath), expected.moPath, icons),
                  expected.mlResult);
        EXPECT_EQ(icons.mlFlags, expected.mlFlags);
    }
    EXPECT_EQ(std::filesystem::current_path(), currentFolder);
}

// The third name is the first in other case, so three requests stand for two files. A type with a
// common icon adds one image for them, and ".lnk" and the "%1" type add one for each file.
TEST_F(Icons, FilesShareTheIconOfTheirTypeUnlessEachHasItsOwn)
{
    mzvRegister(L".dll", L"Library");
    mzvRegister(L"Library\\DefaultIcon", L"%1");
    for (const auto& [extension, imagesForThreeRequests] : {std::pair{L".cog", 1}, {L".lnk", 2}, {L".dll", 2}})
    {
        const int before = mlSmallImageCount();
        for (const std::wstring name : {L"C:\\a", L"C:\\b", L"c:\\A"})
            EXPECT_TRUE(moCache.moCopySmallIcon(name + extension));
        EXPECT_EQ(mlSmallImageCount() - before, imagesForThreeRequests) << extension;
    }

    std::wstring typeName;
    const int before = mlSmallImageCount();
    // The same link under a lower-case path and for a given view must find the image that the
    // copies above made, so the count stays as it was.
    EXPECT_GE(moCache.mlGetFileIconIndex(L"lnk", L"c:\\a.lnk", IconCache::kNoOverlay, IconCache::ViewID{1}, &typeName),
              0);
    EXPECT_EQ(mlSmallImageCount(), before);
    EXPECT_EQ(typeName, L"LNK File");
}

// "readme" has no extension and gets the same index as the library's unknown icon with the same
// overlay.
TEST_F(Icons, AFileWithoutAnIconGetsTheUnknownOneAndAListOutlivesItsCache)
{
    auto cache = std::make_unique<IconCache>();
    const int unknown = cache->mlGetFileIconIndex(L"", L"readme", IconCache::kLinkOverlay, IconCache::kListView);
    EXPECT_EQ(unknown, cache->mlGetIconIndex(851, IconCache::kLinkOverlay, L"PNG_UNKNOWN", kSmallImageCode));
    const int typed = cache->mlGetFileIconIndex(L"cog", L"a.cog", IconCache::kNoOverlay, IconCache::kListView);
    const auto list = cache->moGetImageList(16);
    // Read before the cache goes, because afterwards the list answers kNoImage for this index.
    const int freedImage = list->mlGetImage(typed);

    // The list is still held here and keeps the library's icon, while the image of the file type
    // is given back. The next icon that is set takes over the freed position.
    cache.reset();
    EXPECT_NE(list->mlGetImage(unknown), kNoImage);
    EXPECT_EQ(list->mlGetImage(typed), kNoImage);
    ASSERT_TRUE(list->mbSetIcon(typed + 1, ghLoadIconLibraryIcon(kPrinterIcon).get()));
    EXPECT_EQ(list->mlGetImage(typed + 1), freedImage);
}
