#include "standin/host/PageWindows.h"

#include "platform/com/ComError.h"
#include "platform/ui/MessageBox.h"
#include "standin/host/HostWindows.h"

#include <algorithm>
#include <utility>

namespace standin
{
namespace
{
/// A launch page tells its parent with this that its size may have changed.
constexpr UINT kPageSizeNotice = WM_USER + 103;

struct Anchor
{
    int mlId;
    RECT moFollows; ///< 1 for each edge that moves with the window's right or bottom edge
};

constexpr Anchor kAnchors[] = {
    {IDC_HOST_PAGE_LIST, {0, 0, 0, 1}},
    {IDC_HOST_PAGE_AREA, {0, 0, 1, 1}},
    {IDC_HOST_RULE, {0, 1, 1, 1}},
    {IDC_HOST_NOTICE, {0, 1, 1, 1}},
    {IDOK, {1, 1, 1, 1}},
    {IDCANCEL, {1, 1, 1, 1}},
};
} // namespace

void PageWindow::mvOnInitDialog()
{
    moClientRect = moGetClientRect();
    mvOpen();
}

void PageWindow::mvPlacePage(const Control& page) const
{
    const Control area = moItem(IDC_HOST_PAGE_AREA);
    const RECT rect = area.moGetRect();
    SetWindowPos(page.mhHandle(), area.mhHandle(), rect.left, rect.top, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
}

void PageWindow::mvResizeArea(int width, int height) const
{
    const RECT area = moItem(IDC_HOST_PAGE_AREA).moGetRect();
    const SIZE growth = {width - glWidth(area), height - glHeight(area)};
    RECT window = moGetRect();
    window.right += growth.cx;
    window.bottom += growth.cy;
    if (!mbIsShown())
        OffsetRect(&window, -growth.cx / 2, -growth.cy / 2);
    mvPlace(window);
}

void PageWindow::mvOnSize()
{
    const RECT before = std::exchange(moClientRect, moGetClientRect());
    const int right = moClientRect.right - before.right;
    const int down = moClientRect.bottom - before.bottom;
    for (const auto& [id, follows] : kAnchors)
    {
        const Control control(GetDlgItem(mhWindow, id));
        if (!control.mbExists())
            continue;
        const RECT rect = control.moGetRect();
        control.mvPlace({rect.left + follows.left * right, rect.top + follows.top * down,
                         rect.right + follows.right * right, rect.bottom + follows.bottom * down});
    }
    mvRepaint();
}

void PageWindow::mvOnCommandFailed(HRESULT failure)
{
    glMessageBox(mhWindow, goDescribeError(failure).moText, MB_OK | MB_ICONERROR, moGetText());
}

SetupWindow::SetupWindow(Host& host) : PageWindow(IDD_HOST_SETUP, host) {}

void SetupWindow::mvOpen()
{
    mvSetText(moHost.moConfiguration.moName + L" - Task Setup");
    glCheck(moHost.moOpenSetup(mhWindow).mlResult);

    moList = moItem<ListView>(IDC_HOST_PAGE_LIST);
    moList.mvAddExtendedStyle(LVS_EX_FULLROWSELECT);
    moList.mvAddColumn({}, glWidth(moList.moGetClientRect()));
    RECT largest{};
    for (const SetupPage& record : moHost.moConfiguration.moPages)
    {
        const Control& page = moPages.emplace_back(record.mhWindow);
        const RECT size = page.moGetClientRect();
        UnionRect(&largest, &largest, &size);
        mvPlacePage(page);
        moList.mlAddRow(record.moTitle, I_IMAGENONE);
    }
    mvResizeArea(glWidth(largest), glHeight(largest));
    mvSelectPage(0);
}

// The arrow keys go on from the row that has the focus.
void SetupWindow::mvSelectPage(int index) const
{
    LVITEMW row{};
    row.state = row.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    moList.mlSend(LVM_SETITEMSTATE, index, &row);
}

LRESULT SetupWindow::mlOnNotify(NMHDR& notification)
{
    if (notification.idFrom == IDC_HOST_PAGE_LIST && notification.code == LVN_ITEMCHANGED)
    {
        if (const int row = moList.mlGetFirstSelected(); row >= 0)
            mvShowPage(row);
    }
    return 0;
}

void SetupWindow::mvShowPage(int index) const
{
    for (const Control& page : moPages)
        page.mvShow(&page == &moPages[index]);
}

void SetupWindow::mvOnOK()
{
    const Reply reply = moHost.moPressSetupButton(kOkButton);
    if (reply.mbCancel)
    {
        const std::vector<SetupPage>& pages = moHost.moConfiguration.moPages;
        if (const auto page = std::ranges::find(pages, reply.moText, &SetupPage::moTitle); page != pages.end())
            mvSelectPage(static_cast<int>(page - pages.begin()));
        moItem(IDC_HOST_NOTICE).mvSetText(goDescribeRefusal(reply.moText));
    }
    if (gbIsAccepted(reply))
        mvEnd(IDOK);
}

void SetupWindow::mvOnCancel()
{
    moHost.moPressSetupButton(kCancelButton);
    mvEnd(IDCANCEL);
}

LaunchWindow::LaunchWindow(Host& host, Selection& selection) : PageWindow(IDD_HOST_LAUNCH, host), moSelection(selection)
{
}

void LaunchWindow::mvOpen()
{
    const Reply reply = moHost.moOpenLaunch(mhWindow, moSelection);
    if (!gbIsAccepted(reply))
        return mvEnd(IDCANCEL);
    if (!reply.mhPage)
        return mvEnd(IDOK);

    mvSetText(moHost.moInstance.moName + L" - " + reply.moText);
    moPage = Control(reply.mhPage);
    mvPlacePage(moPage);
    mvFitToPage();
    moPage.mvShow(true);
}

LRESULT LaunchWindow::mlOnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The first notices come while the page is loading, before it has been handed over.
    if (message == kPageSizeNotice && moPage.mbExists())
        mvFitToPage();
    return PageWindow::mlOnMessage(message, wParam, lParam);
}

void LaunchWindow::mvFitToPage() const
{
    const RECT page = moPage.moGetRect();
    mvResizeArea(glWidth(page), glHeight(page));
}

void LaunchWindow::mvOnOK()
{
    if (gbIsAccepted(moHost.moPressLaunchButton(kOkButton)))
        mvEnd(IDOK);
}

void LaunchWindow::mvOnCancel()
{
    moHost.moPressLaunchButton(kCancelButton);
    mvEnd(IDCANCEL);
}

DetailsWindow::DetailsWindow(Host& host) : PageWindow(IDD_HOST_DETAILS, host) {}

void DetailsWindow::mvOpen()
{
    const Reply reply = moHost.moOpenDetails(mhWindow);
    glCheck(reply.mlResult);
    mvSetText(moHost.moInstance.moName + L" - " + reply.moText);
    moPage = Control(reply.mhPage);
    mvPlacePage(moPage);
    mvOnSize();
    moPage.mvShow(true);
}

void DetailsWindow::mvOnSize()
{
    PageWindow::mvOnSize();
    moPage.mvPlace(moItem(IDC_HOST_PAGE_AREA).moGetRect());
}
} // namespace standin
