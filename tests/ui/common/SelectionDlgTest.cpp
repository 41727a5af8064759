#include "ui/common/SelectionDlg.h"

#include "core/task/HostErrorText.h"
#include "platform/win/Text.h"
#include "res/CommonDialogs.h"
#include "tests/support/Translations.h"
#include "tests/support/ui/PageTest.h"

using testing::ElementsAre;

namespace
{
class SelectionDialog : public PageTest
{
protected:
    SelectionDialog()
    {
        for (const wchar_t* path : {L"bracket.vxtprt", L"Frame.vxtasm", L"Drawings\\Frame.vxtdrw", L"notes.txt"})
            moStore(path);
    }

    void mvAddFiles(const Control& dialog, const Texts& paths)
    {
        moVault.moBrowseForFiles = [this, paths](const standin::FileBrowserRequest& request) {
            moRequest = request;
            return paths;
        };
        gvClick(dialog, IDC_SELECTION_ADD_FILES);
    }

    void mvAddFolder(const Control& dialog, const std::wstring& path)
    {
        moVault.moBrowseForFolder = [path](HWND, const std::wstring& title) {
            EXPECT_EQ(title, L"Please select a folder:");
            return path;
        };
        gvClick(dialog, IDC_SELECTION_ADD_FOLDER);
    }

    std::vector<standin::SelectedItem> moGetSelection()
    {
        standin::Selection selection;
        EXPECT_EQ(moDialog.mlGetSelection(selection.moInOut()), S_OK);
        return selection.moItems();
    }

    standin::SelectedItem moItem(const std::wstring& path) { return standin::goSelectItem(moVault, path); }

    CSelectionDlg moDialog{moVaultObject, L"Convert to PDF"};
    standin::FileBrowserRequest moRequest{};
};
} // namespace

TEST_F(SelectionDialog, ThePickedFilesAndFoldersBecomeRecordsInTheOrderOfTheirPaths)
{
    moStore(L"bracket.vxtprt", "second version");
    EXPECT_EQ(
        mlRun(moDialog,
              [&](const Control& dialog) {
                  EXPECT_EQ(dialog.moGetText(), L"Select Files and Folders for Convert to PDF");
                  mvAddFiles(dialog, {moPath(L"bracket.vxtprt"), moPath(L"unknown.txt"), moPath(L"Frame.vxtasm")});
                  mvAddFiles(dialog, {moPath(L"Frame.vxtasm")});
                  mvAddFiles(dialog, {});
                  mvAddFolder(dialog, moPath(L"Drawings"));
                  mvAddFolder(dialog, L"");
                  EXPECT_THAT(goRowTexts(dialog, IDC_SELECTION_LIST),
                              ElementsAre(L"\\bracket.vxtprt", L"\\Frame.vxtasm", L"\\Drawings"));
                  gvClick(dialog, IDOK);
              }),
        IDOK);
    EXPECT_THAT(moGetSelection(), ElementsAre(moItem(L"Drawings"), moItem(L"Frame.vxtasm"), moItem(L"bracket.vxtprt")));

    EXPECT_EQ(moRequest.mlOptions, 10);
    EXPECT_EQ(moRequest.moTitle, L"Select Files");
    EXPECT_TRUE(
        moRequest.moFilter.starts_with(L"Vextor Files (*.vxtasm;*.vxtprt;*.vxtdrw)|*.vxtasm; *.vxtprt; *.vxtdrw|"));
    EXPECT_TRUE(moRequest.moFilter.ends_with(L"|*.emn; *.brd; *.bdf; *.idb|Rhino (*.3dm)|*.3dm|All files (*.*)|*.*||"));
    EXPECT_EQ(goSplit(moRequest.moFilter, L"|").size(), 2 * 29U);
}

TEST_F(SelectionDialog, TheRootComesOffInAnyCaseAndIsItselfARow)
{
    moVault.mbRootEndsInBackslash = true;
    mlRun(moDialog, [&](const Control& dialog) {
        mvAddFiles(dialog, {goToLower(moPath(L"notes.txt")), moPath(L"notes.txt")});
        mvAddFolder(dialog, moVault.moRoot());
        EXPECT_THAT(goRowTexts(dialog, IDC_SELECTION_LIST), ElementsAre(L"\\notes.txt", L"\\"));
        gvClick(dialog, IDOK);
    });
    EXPECT_THAT(moGetSelection(), ElementsAre(moItem(moVault.moRoot()), moItem(L"notes.txt")));
}

TEST_F(SelectionDialog, SelectedRowsAreRemovedAndAnEmptyListIsRefused)
{
    mlRun(moDialog, [&](const Control& dialog) {
        mvAddFiles(dialog, {moPath(L"bracket.vxtprt"), moPath(L"Frame.vxtasm"), moPath(L"notes.txt")});
        EXPECT_FALSE(goItem(dialog, IDC_SELECTION_REMOVE).mbIsEnabled());
        gvSelectRows(dialog, IDC_SELECTION_LIST, {0, 2});
        gvPressKey(VK_DELETE);
        EXPECT_THAT(goRowTexts(dialog, IDC_SELECTION_LIST), ElementsAre(L"\\Frame.vxtasm"));

        gvSelectRows(dialog, IDC_SELECTION_LIST, {0});
        gvClick(dialog, IDC_SELECTION_REMOVE);
        EXPECT_FALSE(goItem(dialog, IDC_SELECTION_REMOVE).mbIsEnabled());
        moPopUps.mvExpectMessage(L"Please select at least one folder or file.");
        gvClick(dialog, IDOK);

        mvAddFiles(dialog, {moPath(L"notes.txt")});
        gvClick(dialog, IDOK);
    });
    EXPECT_THAT(moGetSelection(), ElementsAre(moItem(L"notes.txt")));
}

TEST_F(SelectionDialog, AFailingVaultCallIsShownAndKeepsWhatWasAddedBefore)
{
    moVault.moCalls.mvFail("IZvrVault5::mlGetFileFromPath", E_ZVR_PERMISSION_DENIED, L"Frame.vxtasm");
    moVault.moCalls.mvFail("IZvrVault5::mlBrowseForFolder", E_FAIL);
    const int ending = mlRun(moDialog, [&](const Control& dialog) {
        moPopUps.mvExpectMessage(goGetHostErrorText(E_ZVR_PERMISSION_DENIED));
        mvAddFiles(dialog, {moPath(L"bracket.vxtprt"), moPath(L"Frame.vxtasm"), moPath(L"notes.txt")});
        moPopUps.mvExpectMessage(goGetHostErrorText(E_FAIL));
        mvAddFolder(dialog, moPath(L"Drawings"));
        EXPECT_THAT(goRowTexts(dialog, IDC_SELECTION_LIST), ElementsAre(L"\\bracket.vxtprt"));
        gvClick(dialog, IDCANCEL);
    });
    EXPECT_EQ(ending, IDCANCEL);

    CSelectionDlg withoutVault(nullptr, L"");
    EXPECT_EQ(glGuard([&] { withoutVault.mlRunModal(moParent.mhHandle()); }), E_POINTER);
}

TEST_F(SelectionDialog, ItsTemplateIsTranslatedAndItsHelpOpensFromThisModule)
{
    const ScopedTranslations translations("VXTaskAddIn|SelectionDlg|215|Entfernen");
    CSelectionDlg withoutTaskName(moVaultObject, L"");
    mlRun(withoutTaskName, [&](const Control& dialog) {
        EXPECT_EQ(dialog.moGetText(), L"Select Files and Folders for Task");
        EXPECT_EQ(goItem(dialog, IDC_SELECTION_REMOVE).moGetText(), L"Entfernen");
        moPopUps.mvExpectMessage(L"Help topic SelectionDlg of VXTaskAddIn");
        gvClick(dialog, kHelpButtonId);
        gvClick(dialog, IDCANCEL);
    });
}

TEST_F(SelectionDialog, Picture)
{
    mlRun(moDialog, [&](const Control& dialog) {
        mvAddFiles(dialog, {moPath(L"Frame.vxtasm"), moPath(L"Drawings\\Frame.vxtdrw"), moPath(L"notes.txt")});
        mvAddFolder(dialog, moPath(L"Drawings"));
        gvSelectRows(dialog, IDC_SELECTION_LIST, {1});
        EXPECT_EQ(goLayoutFaults(dialog), "");
        gvTakePicture(dialog, L"selection-dialog");
        gvClick(dialog, IDCANCEL);
    });
}
