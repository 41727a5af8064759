#include "ui/convert/ConversionSettingsPageDlg.h"

#include "platform/ui/MessageBox.h"
#include "res/ConvertDialogs.h"
#include "ui/common/AdministrationCaption.h"
#include "ui/common/IconLibrary.h"
#include "ui/convert/FormatTraits.h"
#include "ui/convert/options/CAdvancedConvOpDlg.h"

namespace
{
constexpr int kMargin = 7;

constexpr int kFormatGroup = 1;
constexpr int kPathGroup = 2;
constexpr int kContentGroup = 3;
constexpr int k3dPdfGroup = 4;
constexpr int kSourceRefsGroup = 5;

constexpr e_outputFormat kListedFormats[] = {
    kFormat3dPdf,   kFormat3dXml, kFormatAcis, kFormatIllustrator, kFormatPdf,        kFormatPhotoshop,
    kFormatUlvanta, kFormatDxf,   kFormatDwg,  kFormatOvisto,      kFormatOvistoHtml, kFormatHcg,
    kFormatHsf,     kFormatIges,  kFormatJpeg, kFormatXaml,        kFormatParasolid,  kFormatParasolidBinary,
    kFormatStep,    kFormatStl,   kFormatTif,  kFormatVdafs,       kFormatVrml,
};

constexpr WfIconID k3dPdfIcon = 822;

constexpr PageTabs::Label kConfsTab{{55, L"Configurations"}, L"PNG_CONFIG_SELECTED"};
constexpr PageTabs::Label kSheetsTab{{56, L"Sheets"}, L"PNG_SHEET"};
constexpr PageTabs::Label kAssemblyTab{{147, L"Assembly"}, L"PNG_ASSEMBLY"};
constexpr PageTabs::Label kPartTab{{146, L"Part"}, L"PNG_PART"};

constexpr TranslatedText kConfirmNoViews{186,
                                         L"Are you sure you don't want to specify view(s) to publish at this time?"};

// A copy: the shell's own list belongs to the whole process, and nothing may be added to it.
UniqueIcon goLoadFormatIcon(e_outputFormat format)
{
    if (format == kFormat3dPdf)
        return ghLoadIconLibraryIcon(k3dPdfIcon);
    const std::wstring extension = goGetFormatExtension(format);
    if (extension.empty())
        return nullptr;
    return UniqueIcon(ImageList_GetIcon(ghGetSystemIcons(), glGetSystemIconIndex(extension.c_str()), ILD_NORMAL));
}
} // namespace

CConversionSettingsPageDlg::CConversionSettingsPageDlg(IZvrVault5* vault, IUnknown* task, bool launchMode)
    : CStackedPageDlg(IDD_CONVERSION_SETTINGS_PAGE, L"ConversionSettingsPageDlg", kMargin), moVault(vault),
      moTask(task), mbLaunchMode(launchMode), moConfsPage(launchMode), moSheetsPage(launchMode),
      moAsmPage(vault, launchMode), moPartPage(vault, launchMode),
      moContentTabs({moConfsPage, kConfsTab}, {moSheetsPage, kSheetsTab}),
      mo3dPdfTabs({moAsmPage, kAssemblyTab}, {moPartPage, kPartTab})
{
}

CConversionSettingsPageDlg::~CConversionSettingsPageDlg()
{
    mvDestroy();
}

bool CConversionSettingsPageDlg::mbUserCanChange() const
{
    return gbIsWorthAsking(moOpenChoices, mlGetFormat(), mlFileKinds);
}

std::wstring CConversionSettingsPageDlg::moGetFormatExtension() const
{
    const e_outputFormat format = mlGetFormat();
    return format == kFormatPromptUser ? L".pdf" : goGetFormatExtension(format);
}

void CConversionSettingsPageDlg::mvExchangeData(DataExchange& exchange)
{
    moOutputPath.mvDDX_Control(exchange, IDC_OUTPUT_PATH);
    exchange.mvControl(IDC_FORMAT, moFormats);
    exchange.mvControl(IDC_CONTENT_TABS, moContentTabs);
    exchange.mvControl(IDC_3DPDF_TABS, mo3dPdfTabs);
}

void CConversionSettingsPageDlg::mvInitControls()
{
    mvFillFormatCombo();
    moCardVariables.mvRead(moVault);
    moCardVariables.mvOffer(moOutputPath);
    moOutputPath.mvRegisterCallback(this);
    moItem(IDC_REFS_LATEST).mvCheck(true);

    moContentTabs.mvCreatePages();
    mo3dPdfTabs.mvCreatePages();
    mvAddGroups();
    mvArrange();
}

void CConversionSettingsPageDlg::mvOnCommand(int id, int code)
{
    if (id == IDC_FORMAT && code == CBN_SELCHANGE)
        mvOnFormatChosen();
    else if (id == IDC_FORMAT_OPTIONS && code == BN_CLICKED)
        mvOnConversionOptions();
    else if (id == IDC_OUTPUT_PATH_MENU && code == BN_CLICKED)
        moOutputPath.mbShowMenu(id, nullptr);
}

LRESULT CConversionSettingsPageDlg::mlOnNotify(NMHDR& notification)
{
    const bool is3dPdf = notification.idFrom == IDC_3DPDF_TABS;
    LRESULT result = 0;
    if (notification.code == TCN_SELCHANGING && is3dPdf)
        mvOnPdfTabChanging(result);
    else if (notification.code == TCN_SELCHANGE)
        (is3dPdf ? mo3dPdfTabs : moContentTabs).mvShowSelectedPage();
    return result;
}

LRESULT CConversionSettingsPageDlg::mlOnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == kAskToLeaveMessage)
    {
        NMHDR leaving{mo3dPdfTabs.mhHandle(), IDC_3DPDF_TABS, TCN_SELCHANGING};
        return mlOnNotify(leaving);
    }
    if (message == kGetFormatIndexMessage)
        return moFormats.mlGetSelection();
    return CStackedPageDlg::mlOnMessage(message, wParam, lParam);
}

void CConversionSettingsPageDlg::mvOnBlobChanged(Blob& blob)
{
    gvFollowOutputPath(blob, moItem(IDC_OUTPUT_PATH_EXAMPLE), moVault, *this);
}

void CConversionSettingsPageDlg::mvFillFormatCombo()
{
    moFormatIcons.mbCreateSmall();
    moFormats.mvSetImageList(moFormatIcons.mhHandle());
    if (!mbLaunchMode)
        mvAddFormatItem(kFormatPromptUser);
    for (const e_outputFormat format : kListedFormats)
        mvAddFormatItem(format);
    moFormats.mvSelect(0);
}

void CConversionSettingsPageDlg::mvAddFormatItem(e_outputFormat format)
{
    moFormats.mlAdd(goGetOutputFormatName(format), format, moFormatIcons.mlAdd(goLoadFormatIcon(format).get()));
}

void CConversionSettingsPageDlg::mvAddGroups()
{
    mvAddControls(kFormatGroup, {IDC_FORMAT_LABEL, IDC_FORMAT, IDC_FORMAT_OPTIONS});
    mvAddControls(kPathGroup, {IDC_OUTPUT_PATH_LABEL, IDC_OUTPUT_PATH, IDC_OUTPUT_PATH_MENU, IDC_OUTPUT_PATH_EXAMPLE});
    mvAddControl(kContentGroup, IDC_CONTENT_TABS);
    mvAddControl(k3dPdfGroup, IDC_3DPDF_TABS);
    mvAddControls(kSourceRefsGroup, {IDC_REFS_BOX, IDC_REFS_AS_BUILT, IDC_REFS_LATEST});
    if (mbLaunchMode)
    {
        mbShowCtrl(IDC_REFS_ALLOW, false);
        mvEndBoxBelow(IDC_REFS_BOX, IDC_REFS_LATEST);
    }
    else
        mvAddControl(kSourceRefsGroup, IDC_REFS_ALLOW);
}

// Raises once the window is gone.
e_outputFormat CConversionSettingsPageDlg::mlGetFormat() const
{
    return static_cast<e_outputFormat>(moItem<ComboBox>(IDC_FORMAT).mlGetSelectedData());
}

void CConversionSettingsPageDlg::mvOnFormatChosen()
{
    mvOnFormatChanged();
    if (mbLaunchMode)
        mvTellShownDefaults(GetAncestor(mhHandle(), GA_ROOT));
}

void CConversionSettingsPageDlg::mvOnFormatChanged()
{
    const e_outputFormat format = mlGetFormat();
    moSheetsPage.mvSetFormat(format);
    moConfsPage.mvSetFormat(format);
    mvArrange();
    mbEnableCtrl(IDC_FORMAT_OPTIONS, gbHasOptionDialog(format));
    if (mbLaunchMode)
    {
        mvWithholdUnseen();
        mvOnBlobChanged(moOutputPath);
        Control(GetParent(mhHandle())).mlSend(kFormatChangedMessage);
    }
}

void CConversionSettingsPageDlg::mvArrange()
{
    const SettingsLayout layout =
        mbLaunchMode ? goGetLaunchLayout(moOpenChoices, mlGetFormat(), mlFileKinds) : goGetSetupLayout(mlGetFormat());
    moContentTabs.mvOffer(layout.mbConfsTab, layout.mbSheetsTab);
    mo3dPdfTabs.mvOffer(layout.mbAssemblyTab, layout.mbPartTab);

    // The setup page keeps one size for all formats, since its host is not told of a change.
    if (mbLaunchMode)
    {
        moContentTabs.mvFitToPages();
        mo3dPdfTabs.mvFitToPages();
    }
    mvStackGroups({{kFormatGroup, IDC_FORMAT_LABEL, IDC_FORMAT_OPTIONS, layout.mbFormatRow},
                   {kPathGroup, IDC_OUTPUT_PATH_LABEL, IDC_OUTPUT_PATH_EXAMPLE, layout.mbPathRow},
                   {kContentGroup, IDC_CONTENT_TABS, IDC_CONTENT_TABS, layout.mbConfsTab || layout.mbSheetsTab},
                   {k3dPdfGroup, IDC_3DPDF_TABS, IDC_3DPDF_TABS, layout.mbAssemblyTab || layout.mbPartTab},
                   {kSourceRefsGroup, IDC_REFS_BOX, IDC_REFS_BOX, layout.mbSourceRefs}});
    moContentTabs.mvShowSelectedPage();
    mo3dPdfTabs.mvShowSelectedPage();
}

void CConversionSettingsPageDlg::mvOnConversionOptions() const
{
    const e_outputFormat format = mlGetFormat();
    if (gbHasOptionDialog(format))
        CAdvancedConvOpDlg(moTask, format, goGetOutputFormatName(format), moVault).mlRunModal(mhHandle());
}

void CConversionSettingsPageDlg::mvOnPdfTabChanging(LRESULT& keepTab) const
{
    const bool incomplete = (moAsmPage.mbIsShown() && moAsmPage.mbViewsIncomplete()) ||
                            (moPartPage.mbIsShown() && moPartPage.mbViewsIncomplete());
    keepTab = incomplete && glMessageBox(mhHandle(), goTranslate(kConfirmNoViews), MB_YESNO | MB_ICONQUESTION,
                                         goTranslate(kAdministrationCaption)) == IDNO;
}
