// The print dialog's window.

#include "ui/print/PrintUIDlg.h"

#include "core/task/HostErrorText.h"
#include "platform/com/Variant.h"
#include "platform/sdk/Quillet.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/UpDown.h"
#include "platform/win/ScopeGuard.h"
#include "res/PrintDialogs.h"
#include "ui/common/IconLibrary.h"
#include "ui/print/PrintVariables.h"

namespace
{
constexpr TranslatedText kMarginsTitle{15, L"Margins"};
constexpr TranslatedText kFilesTitle{16, L"Files"};

/// In pixels at 96 DPI.
constexpr SIZE kSmallestSize{500, 540};

struct IconButton
{
    int mlId;
    const wchar_t* moIcon;
    TranslatedText moToolTip;
};

constexpr IconButton kVersionButtons[] = {
    {IDC_PRINT_AS_BUILT, L"PNG_REF_AS_BUILT", {123, L"Referenced version", L"TS", L"RefDlg"}},
    {IDC_PRINT_LATEST, L"PNG_REF_LATEST", {124, L"Latest version", L"TS", L"RefDlg"}},
};

ComPtr<IXRefTreeListCtrl> goCreateTreeControl()
{
    ComPtr<IUnknown> control;
    // The control is created as a plain IUnknown and put into its running state by OleRun before
    // its own interface is asked for.
    glCheck(CoCreateInstance(CLSID_XRefTreeListCtrl, nullptr, CLSCTX_ALL, IID_PPV_ARGS(&control)));
    glCheck(OleRun(control));
    return goQuery<IXRefTreeListCtrl>(control, E_NOINTERFACE);
}
} // namespace

// The command and the caller's array are held by reference and must outlive the dialog. The extra
// object may yield no task instance, which mvInitControls checks.
PrintUIDlg::PrintUIDlg(const ZvrCmd& command, SAFEARRAY*& files, bool show)
    : CDllDlg(IDD_PRINT_DIALOG, L"PrintUIDlg", goTryQuery<IZvrTaskInstance>(command.moExtra)), moCommand(command),
      moCommandFiles(files), mbShow(show), moMarginsTab(moInstance)
{
}

PrintUIDlg::~PrintUIDlg()
{
    // The window goes while the members are still alive, since its messages and the tree's
    // callbacks use them. A base class destructor would come too late for that.
    mvDestroy();
}

void PrintUIDlg::mvInitControls()
{
    mvInitButtons();
    if (!moInstance)
    {
        glMessageBox(mhHandle(), L"Failed to get IZvrTaskInstance ptr from ZvrCmd", MB_OK, L"");
        return mvEnd(IDCANCEL);
    }

    moTabs = moItem<TabControl>(IDC_PRINT_TABS);
    moPrinters = moItem<ComboBoxEx>(IDC_PRINT_PRINTER);
    moPapers = moItem<ComboBoxEx>(IDC_PRINT_PAPER);
    mvInitImages();
    // Must come before mbCreateTree: the tree's first refresh reads the version button and the
    // number of copies.
    mvFillControls();

    const bool withMargins = moMarginsTab.mbIsNeeded();
    // The tabs go in by the order of the Tab enum, because mvShowSelectedTab compares the selected
    // index with FilesTab.
    moTabs.mvInsert(FilesTab, goTranslate(kFilesTitle));
    if (withMargins)
        moTabs.mvInsert(MarginsTab, goTranslate(kMarginsTitle));
    if (!mbCreateTree())
        return mvEnd(IDCANCEL);

    const auto spin = moItem<UpDown>(IDC_PAPER_SCALE_SPIN);
    spin.mvSetRange(0, kLargestScalePercent);
    spin.mvSetBuddy(moItem(IDC_PAPER_SCALE));

    if (mbShow)
        return mvPrepareForShowing(withMargins);
    // Nobody can correct what is refused, so the launch goes on with what the task has.
    std::ignore = mbReadInput();
    // An unseen launch ends here, within the initialisation, so the anchors, the Tab key bridge
    // and the margins page are not set up for it.
    mvEnd(IDOK);
}

void PrintUIDlg::mvInitButtons()
{
    moItem(IDOK).mvSetText(goTranslate(kPrint));
    for (const IconButton& button : kVersionButtons)
    {
        // BM_SETIMAGE does not hand the icon over to the button, so moIcons keeps it for as long
        // as the dialog lives.
        moIcons.push_back(ghLoadIconLibraryPngIcon(button.moIcon, kSmallImageCode));
        moItem(button.mlId).mlSend(BM_SETIMAGE, IMAGE_ICON, moIcons.back().get());
        mbAddToolTip(button.mlId, goTranslate(button.moToolTip).c_str());
    }
}

void PrintUIDlg::mvInitImages()
{
    moIcons.push_back(ghLoadIconLibraryPngIcon(L"PNG_PRINT", kSmallImageCode));
    mlSend(WM_SETICON, ICON_SMALL, moIcons.back().get());

    moImages.mbCreate(CDPIHelper::get().getDesiredBitmapImageSize(kSmallImageCode), 2, 1);
    // The order must match the Image enum: the printer picture is 0 and the paper picture is 1.
    moImages.mlAddPngIcon(L"PNG_PRINT", kSmallImageCode);
    moImages.mlAddPngIcon(L"PNG_FILE", kSmallImageCode);
    moPrinters.mvSetImageList(moImages.mhHandle());
    moPapers.mvSetImageList(moImages.mhHandle());
}

// The refresh calls back for the root items, which builds the list of files.
bool PrintUIDlg::mbCreateTree()
{
    RECT place = moItem(IDC_PRINT_TREE_PLACE).moGetRect();
    // The tree becomes a child of the tab control, so the placeholder's rectangle is turned from
    // the dialog's coordinates into the tab control's. A RECT passes as two points.
    MapWindowPoints(mhHandle(), moTabs.mhHandle(), reinterpret_cast<POINT*>(&place), 2);

    // One guard covers creation, window and first refresh, so a failure in reading the files also
    // ends up in the message below and closes the dialog.
    const HRESULT result = glGuard([&] {
        moTree = goCreateTreeControl();
        long window = 0;
        glCheck(moTree->mlCreateWindow(glToHostWindow(moTabs.mhHandle()), place.left, place.top, place.right,
                                       place.bottom, this, Bstr(moGetLayoutName()), &window));
        // Wrapped as a Control so that the dialog can anchor, show, hide and focus the tree like
        // its own controls.
        moTreeWindow = Control(ghFromHostWindow(window));
        return moTree->mlRefresh();
    });
    if (FAILED(result))
        glMessageBox(mhHandle(), L"Could not create the IXRefTreeListCtrl control.\n" + goGetHostErrorText(result),
                     MB_OK | MB_ICONERROR, L"Print Task");
    return SUCCEEDED(result);
}

void PrintUIDlg::mvPrepareForShowing(bool withMargins)
{
    moTabKey.mvAttach(moTabs.mhHandle());
    // The anchors are set here, and the margins page adds its own below, before the change of size
    // that makes them work.
    mvAnchorControls();
    if (withMargins)
        mvCreateMarginsTab();
    mvTellUnreadSettings();

    // The anchors take hold at a change of size.
    const RECT place = moGetRect();
    // Setting the same size again would send no WM_SIZE. So the window loses a pixel on each side,
    // 600 by 640 becoming 598 by 638, and then gets its old place back.
    mvPlace({place.left + 1, place.top + 1, place.right - 1, place.bottom - 1});
    mvPlace(place);
    moGrip.mvCreateIn(*this);
}

void PrintUIDlg::mvAnchorControls()
{
    mvFixCtrls({IDC_PRINT_TABS, IDC_PRINT_TREE_PLACE}, kAnchorAll);
    mvFixCtrls({IDC_PRINT_VERSION_LABEL, IDC_PRINT_AS_BUILT, IDC_PRINT_LATEST}, kAnchorTop | kAnchorRight);
    mvFixCtrls({IDC_PRINT_ORIENTATION_GROUP, IDC_PAPER_PORTRAIT, IDC_PAPER_LANDSCAPE, IDC_PRINT_PRINTER_LABEL,
                IDC_PRINT_PAPER_LABEL, IDC_PRINT_SCALE_LABEL, IDC_PAPER_SCALE, IDC_PAPER_SCALE_SPIN,
                IDC_PAPER_PERCENT_SIGN, IDC_PRINT_COPIES_LABEL, IDC_PRINT_COPIES},
               kAnchorLeft | kAnchorBottom);
    mvFixCtrls({IDC_PRINT_PRINTER, IDC_PRINT_PAPER, IDC_PRINT_TOTAL}, kAnchorLeft | kAnchorRight | kAnchorBottom);
    mvFixCtrls({IDOK, IDCANCEL, kHelpButtonId}, kAnchorRight | kAnchorBottom);
    // Anchored within the tab control, its parent, and not within the dialog like the others.
    mvFixCtrl(moTreeWindow.mhHandle(), kAnchorAll, moTabs.mhHandle());
}

void PrintUIDlg::mvCreateMarginsTab()
{
    // Unlike the tree, this page is a child of the dialog itself, so its place and its anchors are
    // relative to the dialog.
    moMarginsTab.mvCreate(mhHandle());
    moTabs.mvHoldPage(moMarginsTab);
    moMarginsTab.mvPlace(moTabs.moGetPageRect());
    mvFixCtrl(moMarginsTab.mhHandle(), kAnchorAll);
}

void PrintUIDlg::mvOnOK()
{
    // The tab has told the user of what it could not write, and does not hold up the printing.
    std::ignore = moMarginsTab.mbReadInput();
    CDllDlg::mvOnOK();
}

void PrintUIDlg::mvOnCommand(int id, int code)
{
    // The refresh comes back through mlGetRootPosition, which lists the files anew for the chosen
    // version. The user's checks survive, because mvRebuild carries them over by file and
    // configuration.
    if ((id == IDC_PRINT_AS_BUILT || id == IDC_PRINT_LATEST) && code == BN_CLICKED)
        glCheck(moTree->mlRefresh());
    else if (id == IDC_PRINT_PAPER && code == CBN_SELCHANGE)
        mvSelectPrinterForPaper();
    else if (id == IDC_PRINT_COPIES && code == EN_CHANGE)
        mvUpdateTotal();
}

LRESULT PrintUIDlg::mlOnNotify(NMHDR& notification)
{
    if (notification.hwndFrom == moTabs.mhHandle() && notification.code == TCN_SELCHANGE)
        mvShowSelectedTab();
    return 0;
}

void PrintUIDlg::mvShowSelectedTab()
{
    const bool files = moTabs.mlGetSelection() == FilesTab;
    const Control& shown = files ? moTreeWindow : moMarginsTab;
    const Control& hidden = files ? moMarginsTab : moTreeWindow;
    // The new page is shown and focused before the old one is hidden, so that the focus is not
    // left on a hidden window.
    shown.mvShow(true);
    shown.mvFocus();
    hidden.mvShow(false);
}

void PrintUIDlg::mvOnSize()
{
    CDllDlg::mvOnSize();
    // The grip has no anchor, and follows the corner by hand after the base has dealt with the new
    // size.
    moGrip.mvMoveToCorner();
}

LRESULT PrintUIDlg::mlOnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_ERASEBKGND)
        return mlEraseAroundPage(reinterpret_cast<HDC>(wParam));

    // The base answers first, so that the smallest size set below is the one that stands. It grows
    // with the screen's scaling: at 150 percent, 500 by 540 becomes 750 by 810.
    const LRESULT result = CDllDlg::mlOnMessage(message, wParam, lParam);
    if (message == WM_GETMINMAXINFO)
    {
        const CDPIHelper& screen = CDPIHelper::get();
        reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = {screen.scaleX(kSmallestSize.cx),
                                                                 screen.scaleX(kSmallestSize.cy)};
    }
    return result;
}

// The shown page paints all of itself, and would flicker while the dialog is resized.
LRESULT PrintUIDlg::mlEraseAroundPage(HDC device)
{
    // The excluded area must not outlast this erasing, or later drawing through the same device
    // context would be clipped too.
    const ScopeGuard restore([device, state = SaveDC(device)] { RestoreDC(device, state); });
    // Falls back to the margins page when the tree is hidden. If that is not shown either, nothing
    // is excluded and the whole background is erased.
    const Control& page = moTreeWindow.mbIsShown() ? moTreeWindow : moMarginsTab;
    if (RECT place; page.mbIsShown() && GetWindowRect(page.mhHandle(), &place))
    {
        // GetWindowRect answers in screen coordinates, while the clipping works in the dialog's
        // client coordinates.
        MapWindowPoints(HWND_DESKTOP, mhHandle(), reinterpret_cast<POINT*>(&place), 2);
        ExcludeClipRect(device, place.left, place.top, place.right, place.bottom);
    }
    return mlDefault(WM_ERASEBKGND, reinterpret_cast<WPARAM>(device), 0);
}
