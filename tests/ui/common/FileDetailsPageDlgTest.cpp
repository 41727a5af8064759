/*
 * Checks the page that lists a task's files, by writing the task's variables as small XML lists,
 * opening the page on them and reading the cells back. The kind of task and whether it has
 * finished decide the columns and which of the two lists is read. The fixture holds the vault
 * files that the entries refer to, and each page is opened under the same parent window. Other
 * tests cover state that outlives a page, namely the system's icon lists and the column widths in
 * the registry, and then failing calls, a very long list and pictures of the layout.
 */
#include "ui/common/FileDetailsPageDlg.h"

#include "core/util/SettingsLight.h"
#include "platform/win/ScopeGuard.h"
#include "platform/win/Text.h"
#include "res/CommonDialogs.h"
#include "tests/support/ui/PageTest.h"
#include "ui/common/SystemIcons.h"

#include <chrono>
#include <filesystem>

using testing::ElementsAre;

namespace
{
// Builds one entry of a task's file list. The extra text holds the output path in a convert's list
// and the printer in a print's. Values go in unescaped, so they must not contain XML markup such
// as "&" or "<".
std::wstring goListEntry(const standin::File& file, long version, const wchar_t* configuration = L"",
                         const std::wstring& extra = L"")
{
    return goFormat(L"<sel><doc_id>%ld</doc_id><path>%s</path><ver>%ld</ver><conf>%s</conf><extra>%s</extra></sel>",
                    file.mlId, file.moPath.c_str(), version, configuration, extra.c_str());
}

ListView goList(const Control& page)
{
    return ListView(goItem(page, IDC_DETAILS_LIST).mhHandle());
}

// Reads the icon index of a single cell. The structure starts zeroed, so a query that fails reads
// as image 0 and not as kNoImage.
int glCellImage(const Control& page, int row, int column)
{
    LVITEMW cell{};
    cell.mask = LVIF_IMAGE;
    cell.iItem = row;
    cell.iSubItem = column;
    goList(page).mlSend(LVM_GETITEMW, 0, &cell);
    return cell.iImage;
}

class DetailsPage : public PageTest
{
protected:
    // The member below has already stored this drawing once, so this makes its second version.
    // That is why the tests expect "1/2" and "2/2".
    DetailsPage() { moStore(L"Frame.vxtdrw", "second version"); }

    void mvSetList(const wchar_t* variable, const std::wstring& entries)
    {
        moTask.mvSet(variable, L"<sels>" + entries + L"</sels>");
    }

    // The kind goes both into the task's variable and to the page, and the two have to agree. The
    // caller owns the page, which must outlive any use of its controls.
    std::unique_ptr<CFileDetailsPageDlg> moOpen(e_taskKind kind, bool finished)
    {
        moTask.mvSet(L"__type", static_cast<long>(kind));
        auto page = std::make_unique<CFileDetailsPageDlg>(moVaultObject, moTaskInstance, kind, finished);
        mvShow(*page);
        return page;
    }

    standin::File& moDrawing = moStore(L"Frame.vxtdrw");
    standin::File& moPart = moStore(L"Parts\\bracket.vxtprt");
};
} // namespace

TEST_F(DetailsPage, TheColumnsFollowTheKindOfAFinishedTask)
{
    mvSetList(L"__selection_list", goListEntry(moDrawing, 1, L"Sheet1", L"Plotter"));
    // The two lists differ in sheet, version and extra text, so a row shows which list it came
    // from. Version 0 stands for the current one and is shown as "2/2".
    mvSetList(L"__output_list", goListEntry(moDrawing, 0, L"Sheet2", L"C:\\Frame.pdf"));
    const std::wstring& root = moVault.moRoot();
    const struct
    {
        e_taskKind mlKind;
        bool mbFinished;
        std::wstring moTitles;
        std::wstring moRow;
    } cases[] = {
        {kConvertTask, true, L"Source File|Configuration|Version|Found in|Output File",
         L"Frame.vxtdrw|Sheet2|2/2|" + root + L"|C:\\Frame.pdf"},
        {kPrintTask, true, L"File Name|Configuration|Printer|Version|Found in",
         L"Frame.vxtdrw|Sheet1|Plotter|1/2|" + root},
        {kScriptTask, true, L"File Name|Version|Found in", L"Frame.vxtdrw|1/2|" + root},
        {kConvertTask, false, L"File Name|Version|Found in", L"Frame.vxtdrw|1/2|" + root},
    };
    for (const auto& expected : cases)
    {
        const auto page = moOpen(expected.mlKind, expected.mbFinished);
        EXPECT_EQ(goJoin(goItemTexts(*page, IDC_DETAILS_LIST), L"|"), expected.moTitles);
        EXPECT_THAT(goRowTexts(*page, IDC_DETAILS_LIST), ElementsAre(expected.moRow));
    }
}

// Rows run against the order of the list, so the drawing, entered last, is row 0. For the removed
// part the current version is a dash: 7 gives "7/-", while 0 and -1 both give "-1/-".
TEST_F(DetailsPage, TheLastFileComesFirstAndOneThatTheVaultHasLostHasNoCurrentVersion)
{
    mvSetList(L"__selection_list",
              goListEntry(moPart, 7) + goListEntry(moPart, 0) + goListEntry(moPart, -1) + goListEntry(moDrawing, 2));
    moVault.mvRemoveFile(moPart, true);
    const auto page = moOpen(kScriptTask, false);
    for (const auto& [row, version] : {std::pair{0, L"2/2"}, {1, L"-1/-"}, {2, L"-1/-"}, {3, L"7/-"}})
        EXPECT_EQ(goList(*page).moGetCellText(row, 1), version);
}

TEST_F(DetailsPage, ItsIconsJoinTheSystemsOnlyOnce)
{
    mvSetList(L"__selection_list", goListEntry(moPart, 1) + goListEntry(moDrawing, 1, L"", L"Plotter"));
    // The first page may add its icons to the system's list, so the count is taken only after it
    // has been opened and painted.
    moOpen(kPrintTask, true)->mvRepaint();
    const int imageCount = ImageList_GetImageCount(ghGetSystemIcons());

    const auto page = moOpen(kPrintTask, true);
    EXPECT_EQ(ImageList_GetImageCount(ghGetSystemIcons()), imageCount);
    EXPECT_EQ(glCellImage(*page, 0, 0), glGetSystemIconIndex(L".vxtdrw"));
    EXPECT_EQ(glCellImage(*page, 0, 1), kNoImage);
    EXPECT_GE(glCellImage(*page, 0, 2), 0);
    // The part comes second and has no printer, so its printer cell has no icon. The folder icon
    // in column 4 directly follows the printer icon in the list.
    EXPECT_EQ(glCellImage(*page, 1, 2), kNoImage);
    EXPECT_EQ(glCellImage(*page, 0, 4), glCellImage(*page, 0, 2) + 1);

    // Without the small-icon flag the shell returns its large list. The file-attributes flag means
    // that no file named "a" has to exist.
    const auto largeIcons = [] {
        SHFILEINFOW info{};
        return SHGetFileInfoW(L"a", 0, &info, sizeof(info), SHGFI_SYSICONINDEX | SHGFI_USEFILEATTRIBUTES);
    };
    // One index serves both the small and the large list, so they have to stay the same length.
    EXPECT_EQ(ImageList_GetImageCount(reinterpret_cast<HIMAGELIST>(largeIcons())), imageCount);
}

TEST_F(DetailsPage, FailuresLeaveTheListEmptyAndMissingIconsDoNotMatter)
{
    // No icons are found under this folder. The row still appears, only without an image in its
    // folder column.
    gvSetRegistryText(HKEY_LOCAL_MACHINE, kProductKey, L"Location", moFolder.moPath());
    mvSetList(L"__selection_list", goListEntry(moPart, 1));
    EXPECT_EQ(glCellImage(*moOpen(kScriptTask, true), 0, 2), kNoImage);

    for (const char* call :
         {"IZvrTaskInstance::mlGetVariable", "IZvrVault5::mlGetRootFolderPath", "IZvrUtilityFactory::mlCreateUtility"})
    {
        // Clears the failure of the previous round, so that a single call fails at a time.
        moVault.moCalls.mvReset();
        moVault.moCalls.mvFail(call);
        EXPECT_EQ(goList(*moOpen(kScriptTask, true)).mlGetRowCount(), 0) << call;
    }

    moVault.moCalls.mvReset();
    // One entry without the expected elements empties the whole list, including the valid entry
    // before it.
    mvSetList(L"__selection_list", goListEntry(moPart, 1) + L"<sel>text</sel>");
    EXPECT_EQ(goList(*moOpen(kScriptTask, true)).mlGetRowCount(), 0);
}

TEST_F(DetailsPage, EachKindRemembersItsOwnColumnWidths)
{
    // Measured before any widths are written, as the value to expect where a stored one cannot be
    // used.
    const int initialWidth = goList(*moOpen(kConvertTask, false)).mlGetColumnWidth(1);
    Registry key(HKEY_CURRENT_USER, kAddInKey, KEY_ALL_ACCESS);
    // The second text is not a number, and the fourth is one more than the page has columns.
    key.mbSetStringList(L"Col_Conv", {L"50", L"wide", L"70", L"80"});
    {
        const auto page = moOpen(kConvertTask, false);
        EXPECT_EQ(goList(*page).mlGetColumnWidth(2), 70);
        EXPECT_NE(goList(*moOpen(kPrintTask, false)).mlGetColumnWidth(2), 70);
        goList(*page).mvSetColumnWidth(2, 123);
        // The new width has to reach a second page while the first is still open, so it cannot
        // wait for the first to close.
        EXPECT_EQ(goList(*moOpen(kConvertTask, false)).mlGetColumnWidth(2), 123) << "beside the earlier page";
        moParent.mvDestroy();
    }
    Texts widths;
    key.mbGetStringList(L"Col_Conv", widths);
    // The unusable text has been replaced by the column's initial width, and the surplus fourth
    // entry is gone.
    EXPECT_THAT(widths, ElementsAre(L"50", std::to_wstring(initialWidth), L"123"));
}

TEST_F(DetailsPage, TenThousandRowsOpenAndSortAtOnce)
{
    std::wstring entries;
    // 7919 shares no factor with 10,000, so each number from 0 to 9,999 occurs once, in scattered
    // order: 0, 7919, 5838 and so on. Padding to five digits makes the order of the texts that of
    // the numbers, so after sorting, row 5,000 must show 05000.
    for (int number = 0; number < 10'000; ++number)
        entries += goListEntry(moPart, 1, L"", goFormat(L"C:\\%05d.pdf", number * 7919 % 10'000));
    mvSetList(L"__output_list", entries);

    const auto start = std::chrono::steady_clock::now();
    const auto page = moOpen(kConvertTask, true);
    // Scrolls sideways, so that the header of the last column is in view for the click.
    goList(*page).mlSend(LVM_SCROLL, 10'000);
    gvClickHeader(*page, IDC_DETAILS_LIST, 4);
    for (const int row : {0, 1, 5'000, 9'999})
        EXPECT_EQ(goList(*page).moGetCellText(row, 4), goFormat(L"C:\\%05d.pdf", row));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

TEST_F(DetailsPage, Picture)
{
    // The page shows paths, so this vault lies in a folder whose name is the same every time.
    const std::filesystem::path root = L"C:\\Engineering";
    std::filesystem::create_directory(root);
    standin::Vault vault(root);
    standin::File& part = vault.moStoreFile(L"Parts\\bracket.vxtprt", "part");
    standin::File& drawing = vault.moStoreFile(L"Frame.vxtdrw", "drawing");
    // Declared after the vault and its files, so it runs while they still exist, also when the
    // test leaves early.
    const ScopeGuard remove([&] {
        vault.mvRemoveFile(part, true);
        vault.mvRemoveFile(drawing, true);
        std::filesystem::remove_all(root);
    });
    mvSetList(L"__selection_list", goListEntry(part, 1) + goListEntry(drawing, 1, L"Sheet1", L"Plotter"));
    mvSetList(L"__output_list", goListEntry(part, 1, L"Default", root / L"PDF\\bracket.pdf") +
                                    goListEntry(drawing, 1, L"Sheet1", root / L"PDF\\Frame.pdf"));

    for (const auto& [kind, name] : {std::pair{kScriptTask, L"details-page"},
                                     {kConvertTask, L"details-page-converted"},
                                     {kPrintTask, L"details-page-printed"}})
    {
        moTask.mvSet(L"__type", static_cast<long>(kind));
        CFileDetailsPageDlg page(standin::goMakeVaultObject(vault), moTaskInstance, kind, true);
        mvShow(page);
        // The converted and printed pages have five columns instead of three, so they are drawn
        // wider and lower: a width of 400 becomes 700. The parent then has to show the page again
        // at its new size.
        if (const RECT size = page.moGetRect(); kind != kScriptTask)
        {
            page.mvResize(glWidth(size) * 7 / 4, glHeight(size) / 2);
            moParent.mvShowPage(page);
        }
        EXPECT_EQ(goLayoutFaults(page), "");
        gvTakePicture(page, name);
    }
}
