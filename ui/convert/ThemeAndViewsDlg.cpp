/*
 * Drives the assembly and part pages for 3D PDF with one class, where a Kind table supplies the
 * control ids and task variable names. mvInitControls sets defaults, mvLoad lays the task's values
 * over them, and mvSave reads the controls back. The check boxes hold their own state, while the
 * chosen views live in mlSelectedViews, which mvSelectViews keeps in step with the buttons. At
 * launch the stored permission bits decide which groups are shown and which values may be written.
 */
#include "ui/convert/ThemeAndViewsDlg.h"

#include "core/task/TaskValues.h"
#include "platform/win/Text.h"
#include "res/ConvertDialogs.h"
#include "ui/common/IconLibrary.h"
#include "ui/common/VaultPathField.h"

#include <utility>

namespace
{
// CThemeAndViewsDlg holds its Kind by reference, so a table must outlive the dialog, as these
// constants do.
constexpr CThemeAndViewsDlg::Kind kAssembly{
    .mlTemplate = IDD_ASM_PAGE,
    .moThemeVariable = L"Asm3DPDFThemePath",
    .moChecksVariable = L"AsmThemeAndViewsChecks",
    .moViewsVariable = L"AsmPrimaryViews",
    .mlThemeBox = IDC_ASM_THEME_BOX,
    .mlThemeLabel = IDC_ASM_THEME_LABEL,
    .mlTheme = IDC_ASM_THEME,
    .mlThemeMenu = IDC_ASM_THEME_MENU,
    .mlThemeExample = IDC_ASM_THEME_EXAMPLE,
    .mlThemeAllow = IDC_ASM_THEME_ALLOW,
    .mlViewsBox = IDC_ASM_VIEWS_BOX,
    .mlViewsLabel = IDC_ASM_VIEWS_LABEL,
    .ml3dViews = IDC_ASM_3D_VIEWS,
    .mlPrimaryViews = IDC_ASM_PRIMARY_VIEWS,
    .mlFirstViewButton = IDC_ASM_VIEW_TOP,
    .mlViewsAllow = IDC_ASM_VIEWS_ALLOW,
};

constexpr CThemeAndViewsDlg::Kind kPart{
    .mlTemplate = IDD_PART_PAGE,
    .moThemeVariable = L"Part3DPDFThemePath",
    .moChecksVariable = L"PartThemeAndViewsChecks",
    .moViewsVariable = L"PartPrimaryViews",
    .mlThemeBox = IDC_PART_THEME_BOX,
    .mlThemeLabel = IDC_PART_THEME_LABEL,
    .mlTheme = IDC_PART_THEME,
    .mlThemeMenu = IDC_PART_THEME_MENU,
    .mlThemeExample = IDC_PART_THEME_EXAMPLE,
    .mlThemeAllow = IDC_PART_THEME_ALLOW,
    .mlViewsBox = IDC_PART_VIEWS_BOX,
    .mlViewsLabel = IDC_PART_VIEWS_LABEL,
    .ml3dViews = IDC_PART_3D_VIEWS,
    .mlPrimaryViews = IDC_PART_PRIMARY_VIEWS,
    .mlFirstViewButton = IDC_PART_VIEW_TOP,
    .mlViewsAllow = IDC_PART_VIEWS_ALLOW,
};

// In the order of the buttons' ids.
constexpr CThemeAndViewsDlg::View kViews[] = {
    {16, L"PNG_VIEW_ORIENT_TOP", L"PNG_VIEW_TOP", 501},
    {4, L"PNG_VIEW_ORIENT_FRONT", L"PNG_VIEW_FRONT", 502},
    {32, L"PNG_VIEW_ORIENT_BOTTOM", L"PNG_VIEW_BOTTOM", 503},
    {128, L"PNG_VIEW_ORIENT_RIGHT", L"PNG_VIEW_RIGHT", 504},
    {256, L"PNG_VIEW_ORIENT_ISOMETRIC", L"PNG_VIEW_ISOMETRIC", 505},
    {512, L"PNG_VIEW_ORIENT_DIMETRIC", L"PNG_VIEW_DIMETRIC", 506},
    {1024, L"PNG_VIEW_ORIENT_TRIMETRIC", L"PNG_VIEW_TRIMETRIC", 507},
    {64, L"PNG_VIEW_ORIENT_LEFT", L"PNG_VIEW_LEFT", 508},
    {8, L"PNG_VIEW_ORIENT_BACK", L"PNG_VIEW_BACK", 509},
};

constexpr wchar_t kLayoutName[] = L"AsmPartTemplateDlg";
constexpr wchar_t kThemeFile[] = L"theme.xml";
constexpr int kMargin = 2;

// The view buttons are in two groups: this one enables and disables them, and kViewsGroup moves
// and shows them with their box.
constexpr int kViewButtonsGroup = 1;
constexpr int kViewsGroup = 2;
constexpr int kThemeGroup = 4;

// Bits of the checks variable
constexpr long kMayChangeTheme = 1;
constexpr long kPrimaryViews = 2;
constexpr long k3dViews = 4;
constexpr long kMayChangeViews = 8;

bool gbIsSeparator(wchar_t character)
{
    return character == L'\\' || character == L'/';
}

// Adds a separator only where one is needed: "D:\Themes" and "D:\Themes\" both give
// "D:\Themes\theme.xml". An empty folder gives the bare file name, which goGetThemeFolder turns
// back into an empty folder.
std::wstring goMakeThemePath(const std::wstring& typedFolder)
{
    const std::wstring folder = goTrimRight(typedFolder);
    return folder + (folder.empty() || gbIsSeparator(folder.back()) ? L"" : L"\\") + kThemeFile;
}

/// Without the file name that goMakeThemePath puts at the end, however a task spells it. A folder may hold the same
/// name in its own, and a file of another name is taken for a folder.
std::wstring goGetThemeFolder(const std::wstring& path)
{
    const std::wstring trimmed = goTrimRight(path);
    const std::wstring_view file = kThemeFile;
    if (trimmed.size() < file.size() ||
        !gbEqualNoCase(std::wstring_view(trimmed).substr(trimmed.size() - file.size()), file))
        return path;
    const size_t folderSize = trimmed.size() - file.size();
    // The name must be a whole path component. "C:\A\THEME.XML" gives "C:\A\", but "mytheme.xml"
    // comes back unchanged, as the character before the match is no separator.
    return folderSize == 0 || gbIsSeparator(trimmed[folderSize - 1]) ? trimmed.substr(0, folderSize) : path;
}
} // namespace

CAsmTemplateDlg::CAsmTemplateDlg(IZvrVault5* vault, bool launchMode) : CThemeAndViewsDlg(kAssembly, vault, launchMode)
{
}

CPartTemplateDlg::CPartTemplateDlg(IZvrVault5* vault, bool launchMode) : CThemeAndViewsDlg(kPart, vault, launchMode) {}

CThemeAndViewsDlg::CThemeAndViewsDlg(const Kind& kind, IZvrVault5* vault, bool launchMode)
    : CStackedPageDlg(kind.mlTemplate, kLayoutName, kMargin), moKind(kind), moVault(vault), mbLaunchMode(launchMode)
{
}

CThemeAndViewsDlg::~CThemeAndViewsDlg()
{
    // The window is destroyed here, while the members that serve it, such as moTheme and the
    // button bitmaps, still exist.
    mvDestroy();
}

void CThemeAndViewsDlg::mvLoad(IUnknown* task)
{
    // As on the page that holds this one, a value that cannot be converted takes its default.
    moUnconverted.mvClear();
    moStoredTheme = moUnconverted.moFind(task, moKind.moThemeVariable, goToText);
    moTheme.mvSetText(goGetThemeFolder(moStoredTheme.value_or(L"")));
    // As the control holds it, with the vault's root already put as the placeholder.
    moLoadedFolder = moTheme.moGetText();

    HRESULT unconvertibleChecks = S_OK;
    // Without a stored value the defaults from mvInitControls stay, mlLaunchChecks remains 0 and
    // nothing is open to the user.
    if (const auto stored = goFindTaskValue(task, moKind.moChecksVariable, glToLong, &unconvertibleChecks))
    {
        const long checks = *stored;
        mvShowChecks(checks);
        // Keeps the two permission bits alone: checks of 11 (1 + 2 + 8) leave 9, so both theme and
        // views are open.
        mlLaunchChecks = checks & (kMayChangeTheme | kMayChangeViews);
        mbOpenToUser = mlLaunchChecks != 0;
        if (mbLaunchMode)
            mvArrangeForLaunch(checks);
    }
    const long views = moUnconverted.moFind(task, moKind.moViewsVariable, glToLong).value_or(0);
    // Follows mvShowChecks, because mvSelectViews drops the views if the "Primary Views" box is
    // not checked yet.
    mvSelectViews(views);
    // Checks that cannot be read do not tell whether the views were wanted, so the views are kept for the save, and
    // shown once "Primary Views" is checked. The macro ignores them until then.
    if (FAILED(unconvertibleChecks))
        mlSelectedViews = views;
    moUnconverted.mvNote(moKind.moChecksVariable, unconvertibleChecks);
}

void CThemeAndViewsDlg::mvSave(IUnknown* task) const
{
    const long checks = mlReadChecks();
    moUnconverted.mvWrite(task, moKind.moThemeVariable, goTextVariant(moGetThemePath()));
    moUnconverted.mvWrite(task, moKind.moChecksVariable, _variant_t(checks));
    moUnconverted.mvWrite(task, moKind.moViewsVariable, _variant_t(mlSelectedViews));
}

// Checks that cannot be converted leave nothing of the page to the user.
void CThemeAndViewsDlg::mvWithholdUnseen(bool tabOffered)
{
    // Earlier decisions are cleared first, as this runs again whenever the tab is offered or
    // withdrawn.
    moUnconverted.mvWithholdNone();
    moUnconverted.mvWithhold(!tabOffered || !(mlLaunchChecks & kMayChangeTheme), {moKind.moThemeVariable});
    // The checks go with the views, since the same number also says which kinds of view are
    // wanted.
    moUnconverted.mvWithhold(!tabOffered || !(mlLaunchChecks & kMayChangeViews),
                             {moKind.moChecksVariable, moKind.moViewsVariable});
}

// A path that the user left alone goes back as the task has it: the run takes it as it stands, whatever it is called.
std::wstring CThemeAndViewsDlg::moGetThemePath() const
{
    const std::wstring folder = moTheme.moGetText();
    // Rebuilding the path would change one with another file name: "C:\T\custom.xml" is shown as a
    // folder, and would be saved as "C:\T\custom.xml\theme.xml".
    if (moStoredTheme && folder == moLoadedFolder)
        return *moStoredTheme;
    return goMakeThemePath(folder);
}

bool CThemeAndViewsDlg::mbViewsIncomplete() const
{
    const long checks = mlReadChecks();
    // Once primary views are checked, "3D Views" no longer counts: checks of 6 without a chosen
    // view are incomplete, while 4 alone is complete.
    return (checks & kPrimaryViews) ? mlSelectedViews == 0 : !(checks & k3dViews);
}

void CThemeAndViewsDlg::mvExchangeData(DataExchange& exchange)
{
    moTheme.mvDDX_Control(exchange, moKind.mlTheme);
}

void CThemeAndViewsDlg::mvInitControls()
{
    gvAddVaultPathPattern(moTheme);
    moTheme.mvRegisterCallback(this);

    mvAddControls(kThemeGroup, {moKind.mlThemeBox, moKind.mlThemeLabel, moKind.mlTheme, moKind.mlThemeMenu,
                                moKind.mlThemeExample, moKind.mlThemeAllow});
    mvAddControls(kViewsGroup, {moKind.mlViewsBox, moKind.mlViewsLabel, moKind.ml3dViews, moKind.mlPrimaryViews,
                                moKind.mlViewsAllow});
    mvAddViewButtons();

    // The defaults add up to 13: both permissions and the 3D views. Primary views are off, so the
    // call below disables the view buttons and gives them their first images.
    mvShowChecks(kMayChangeTheme | k3dViews | kMayChangeViews);
    mvSelectViews(0);
}

void CThemeAndViewsDlg::mvOnCommand(int id, int code)
{
    if (code != BN_CLICKED)
        return;
    if (id == moKind.mlThemeMenu)
        gvShowVaultPathMenu(moItem(id), moItem<RichEdit>(moKind.mlTheme));
    else if (id == moKind.mlPrimaryViews)
        mvSelectViews(mlSelectedViews);
    else if (const auto button = moViewButtons.find(id); button != moViewButtons.end())
        mvSelectViews(mlSelectedViews ^ button->second.moView.mlBit);
}

void CThemeAndViewsDlg::mvOnBlobChanged(Blob& blob)
{
    // The example is made from the text as it was entered, before the vault's root in it is
    // collapsed.
    moItem(moKind.mlThemeExample).mvSetText(goMakeVaultPathExample(blob, moVault));
    gvCollapseVaultPath(blob, moVault);
}

void CThemeAndViewsDlg::mvAddViewButtons()
{
    // The ids are counted up from the first button, so they must be consecutive in the resources
    // and in the order of kViews. A gap would tie a view to the wrong control.
    int id = moKind.mlFirstViewButton;
    for (const View& view : kViews)
    {
        moViewButtons[id] = {view};
        mvAddControl(kViewButtonsGroup, id);
        mvAddControl(kViewsGroup, id);
        mbAddToolTip(id, goTranslate({view.mlToolTip, L"View", kLayoutName}).c_str());
        // With this style a button draws the bitmap it gets through BM_SETIMAGE in place of its
        // text.
        moItem(id).mvAddStyle(BS_BITMAP);
        ++id;
    }
}

void CThemeAndViewsDlg::mvShowChecks(long checks) const
{
    moItem(moKind.mlThemeAllow).mvCheck(checks & kMayChangeTheme);
    moItem(moKind.mlPrimaryViews).mvCheck(checks & kPrimaryViews);
    moItem(moKind.ml3dViews).mvCheck(checks & k3dViews);
    moItem(moKind.mlViewsAllow).mvCheck(checks & kMayChangeViews);
}

long CThemeAndViewsDlg::mlReadChecks() const
{
    const auto bitOf = [this](int id, long bit) { return moItem(id).mbIsChecked() ? bit : 0; };
    return bitOf(moKind.mlThemeAllow, kMayChangeTheme) | bitOf(moKind.mlPrimaryViews, kPrimaryViews) |
           bitOf(moKind.ml3dViews, k3dViews) | bitOf(moKind.mlViewsAllow, kMayChangeViews);
}

void CThemeAndViewsDlg::mvArrangeForLaunch(long checks)
{
    // The boxes are shortened before stacking, because mvStackGroups takes the bottom edge of each
    // box as the end of its group. They now end above the place of the permission boxes.
    mvEndBoxBelow(moKind.mlThemeBox, moKind.mlThemeExample);
    mvEndBoxBelow(moKind.mlViewsBox, moKind.mlFirstViewButton);
    mvStackGroups({{kThemeGroup, moKind.mlThemeBox, moKind.mlThemeBox, (checks & kMayChangeTheme) != 0},
                   {kViewsGroup, moKind.mlViewsBox, moKind.mlViewsBox, (checks & kMayChangeViews) != 0}});
    // Comes after mvStackGroups, which shows every control of a shown group and would bring the
    // permission boxes back.
    mbShowCtrl(moKind.mlThemeAllow, false);
    mbShowCtrl(moKind.mlViewsAllow, false);
}

// No view stays chosen while "Primary Views" is unchecked.
void CThemeAndViewsDlg::mvSelectViews(long views)
{
    const bool wanted = moItem(moKind.mlPrimaryViews).mbIsChecked();
    // The choice is cleared here, not just greyed out, so mvSave writes 0 for the views while the
    // box is unchecked.
    mlSelectedViews = wanted ? views : 0;
    mvEnableGroup(kViewButtonsGroup, wanted);

    for (auto& [id, button] : moViewButtons)
    {
        const View& view = button.moView;
        const wchar_t* name = (mlSelectedViews & view.mlBit) ? view.moChosenImage : view.moImage;
        // A button copies each image that it is given, and not every system frees the copy that this replaces.
        if (std::exchange(button.moShownName, name) == name)
            continue;
        UniqueBitmap image = ghLoadIconLibraryPng(name, kSmallImageCode);
        moItem(id).mlSend(BM_SETIMAGE, IMAGE_BITMAP, image.get());
        // The previous bitmap is released by this assignment, after the button has been given the
        // new one.
        button.moShownImage = std::move(image);
    }
}
