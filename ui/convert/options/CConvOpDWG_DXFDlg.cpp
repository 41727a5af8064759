#include "ui/convert/options/CConvOpDWG_DXFDlg.h"

#include "platform/ui/MessageBox.h"
#include "platform/win/Text.h"
#include "res/OptionDialogs.h"
#include "ui/common/AdministrationCaption.h"
#include "ui/common/VaultPathField.h"

#include <algorithm>

namespace
{
constexpr wchar_t kGeometry[] = L"SheetMetalGeometry";
constexpr wchar_t kHiddenEdges[] = L"SheetMetalHiddenEdges";
constexpr wchar_t kBendLines[] = L"SheetMetalBendLines";
constexpr wchar_t kSketches[] = L"SheetMetalSketches";
constexpr wchar_t kMergeCoplanar[] = L"SheetMetalMergeCoplanar";
constexpr wchar_t kLibraryFeatures[] = L"SheetMetalLibraryFeatures";
constexpr wchar_t kFormingTools[] = L"SheetMetalFormingTools";
constexpr wchar_t kBoundingBox[] = L"SheetMetalBoundingBox";
constexpr wchar_t kSheetMetalOptions[] = L"SheetMetalOptions";
constexpr wchar_t kMapFilePath[] = L"MapFilePath";
constexpr wchar_t kMergeDistance[] = L"Dxf_End_Point_Merging";

constexpr ListItem kVersions[] = {{0, L"R12"},        {1, L"R13"},        {2, L"R14"},
                                  {3, L"R2000-2002"}, {4, L"R2004-2006"}, {5, L"R2007-2009"},
                                  {6, L"R2010"},      {7, L"R2013"},      {8, L"R2018"}};
constexpr ListItem kFonts[] = {{0, L"AutoCAD STANDARD only"}, {1, L"TrueType"}};
constexpr ListItem kLineStyles[] = {{0, L"AutoCAD Standard Styles"}, {1, L"Vextor Custom Styles"}};

const OptionTable kDxfTable{
    IDD_DXF_OPTIONS,
    L"ConvOpDWG_DXFDlg",
    {
        {kGeometry, VT_I4, 1, CheckBox{IDC_DXF_GEOMETRY}},
        {kHiddenEdges, VT_I4, 1, CheckBox{IDC_DXF_HIDDEN_EDGES}},
        {kBendLines, VT_I4, 1, CheckBox{IDC_DXF_BEND_LINES}},
        {kSketches, VT_I4, 1, CheckBox{IDC_DXF_SKETCHES}},
        {kMergeCoplanar, VT_I4, 0},
        {kLibraryFeatures, VT_I4, 1, CheckBox{IDC_DXF_LIBRARY_FEATURES}},
        {kFormingTools, VT_I4, 1, CheckBox{IDC_DXF_FORMING_TOOLS}},
        {kBoundingBox, VT_I4, 1, CheckBox{IDC_DXF_BOUNDING_BOX}},
        {L"EnableMapFile", VT_I4, 0, CheckBox{IDC_DXF_USE_MAP}},
        {L"SheetMetalExportAs", VT_I4, 0, RadioButtons{{IDC_DXF_SINGLE_FILE, 0}, {IDC_DXF_SEPARATE_FILES, 1}}},
        {kMapFilePath, VT_LPWSTR, L""},
        {L"Dxf_Version", VT_I4, 3, DropList{IDC_DXF_VERSION, kVersions}},
        {L"Dxf_Font", VT_I4, 0, DropList{IDC_DXF_FONTS, kFonts}},
        {L"Dxf_Line_Style", VT_I4, 0, DropList{IDC_DXF_LINE_STYLES, kLineStyles}},
        {L"Dxf_Enable_Endpoint_Merging", VT_BOOL, 0, CheckBox{IDC_DXF_MERGE}},
        {L"Dxf_High_Quality", VT_BOOL, 0, CheckBox{IDC_DXF_HIGH_QUALITY}},
        {kMergeDistance, VT_LPWSTR, L""},
        {L"Dxf_Splines_Export", VT_I4, 0, RadioButtons{{IDC_DXF_AS_SPLINES, 0}, {IDC_DXF_AS_POLYLINES, 1}}},
        {kSheetMetalOptions, VT_I4, 0}, // computed whenever the options are bound
    },
    {
        {{IDC_DXF_HIDDEN_EDGES, IDC_DXF_LIBRARY_FEATURES, IDC_DXF_FORMING_TOOLS}, {IDC_DXF_GEOMETRY}},
        {{IDC_DXF_MAP_FILE, IDC_DXF_MAP_MENU}, {IDC_DXF_USE_MAP}},
        {{IDC_DXF_HIGH_QUALITY, IDC_DXF_MERGE_DISTANCE}, {IDC_DXF_MERGE}},
    },
};

/// What a flat pattern can show, and its bit in "SheetMetalOptions".
struct Entity
{
    const wchar_t* moOption;
    int mlCheckBox;
    int mlBit;
    bool mbNeedsGeometry = false;
};

constexpr Entity kEntities[] = {
    {kGeometry, IDC_DXF_GEOMETRY, 0},
    {kHiddenEdges, IDC_DXF_HIDDEN_EDGES, 1, true},
    {kBendLines, IDC_DXF_BEND_LINES, 2},
    {kSketches, IDC_DXF_SKETCHES, 3},
    {kLibraryFeatures, IDC_DXF_LIBRARY_FEATURES, 5, true},
    {kFormingTools, IDC_DXF_FORMING_TOOLS, 6, true},
    {kBoundingBox, IDC_DXF_BOUNDING_BOX, 11},
};

// Set while the option is off: stored tasks have it that way round.
constexpr int kMergeCoplanarOffBit = 4;

constexpr size_t kLongestTypedText = 255;
constexpr int kNoListIndex = -1;

constexpr int kSectionGroup = IDC_DXF_SECTION_COLLAPSED;
constexpr int kCollapsedIconKey = 308;
constexpr int kExpandedIconKey = 304;
constexpr int kCollapsedHeaderDeadWidth = 8;
constexpr int kGapBeforeTitle = 6;

constexpr TranslatedText kSectionTitle{493, L"DWG\\DXF conversion of Sheet-Metal Flat-Pattern"};
constexpr TranslatedText kSelectAnEntity{192, L"Please select at least one entity to proceed with conversion."};

UniqueFont goCreateBoldFont()
{
    constexpr int kPoints = 8;
    return UniqueFont(CreateFontW(CDPIHelper::get().getOrdivoLogFontHeight(kPoints), 0, 0, 0, FW_BOLD, FALSE, FALSE,
                                  FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                  FF_SWISS, L"Segoe UI"));
}

// A stored text that is longer than what can be typed is shown and saved whole.
int glGetTextLimit(const std::wstring& text)
{
    return static_cast<int>(std::max(kLongestTypedText, text.size()));
}
} // namespace

CConvOpDWG_DXFDlg::CConvOpDWG_DXFDlg(IUnknown* task)
    : CConvOpDlg(kDxfTable, task), moBoldFont(goCreateBoldFont()), moIcons(goMakeRef<IconsManager>()),
      moCollapsedHeader([this] { mvOnHeaderClicked(true); }, kCollapsedHeaderDeadWidth),
      moExpandedHeader([this] { mvOnHeaderClicked(false); }, 0)
{
}

void CConvOpDWG_DXFDlg::mvBindOptions(OptionMap& options, bool reset)
{
    CConvOpDlg::mvBindOptions(options, reset);
    moValue<int>(kSheetMetalOptions) = mlComputeSheetMetalOptions();
}

int CConvOpDWG_DXFDlg::mlComputeSheetMetalOptions()
{
    int bits = moValue<int>(kMergeCoplanar) ? 0 : 1 << kMergeCoplanarOffBit;
    for (const Entity& entity : kEntities)
    {
        if (moValue<int>(entity.moOption) && (!entity.mbNeedsGeometry || moValue<int>(kGeometry)))
            bits |= 1 << entity.mlBit;
    }
    return bits;
}

bool CConvOpDWG_DXFDlg::mbValidate(HWND owner)
{
    const auto isChosen = [this](const Entity& entity) {
        return moItem(entity.mlCheckBox).mbIsChecked() && moItem(entity.mlCheckBox).mbIsEnabled();
    };
    if (!mbExists() || std::ranges::any_of(kEntities, isChosen))
        return true;
    glMessageBox(owner, goTranslate(kSelectAnEntity), MB_OK | MB_ICONEXCLAMATION, goTranslate(kAdministrationCaption));
    return false;
}

void CConvOpDWG_DXFDlg::mvInitControls()
{
    gvAddVaultPathPattern(moMapFile);
    moMapFile.mvRegisterCallback(this);
    for (const int id :
         {IDC_DXF_VERSION_LABEL, IDC_DXF_FONTS_LABEL, IDC_DXF_LINE_STYLES_LABEL, IDC_DXF_MAP_BOX, IDC_DXF_MERGING_BOX,
          IDC_DXF_MERGE, IDC_DXF_HIGH_QUALITY, IDC_DXF_SPLINES_BOX, IDC_DXF_AS_SPLINES, IDC_DXF_AS_POLYLINES})
        moItem(id).mvSetFont(moBoldFont.get());
    mvFixCtrls({IDC_DXF_MAP_BOX, IDC_DXF_MAP_FILE, IDC_DXF_MAP_EXAMPLE, IDC_DXF_MERGING_BOX, IDC_DXF_SPLINES_BOX,
                IDC_DXF_SECTION_COLLAPSED, IDC_DXF_SECTION_EXPANDED, IDC_DXF_SECTION_BOX},
               kAnchorLeft | kAnchorTop | kAnchorRight);
    mvFixCtrl(IDC_DXF_MAP_MENU, kAnchorTop | kAnchorRight);
    mvInitSection();
}

void CConvOpDWG_DXFDlg::mvExchangeData(DataExchange& exchange)
{
    CConvOpDlg::mvExchangeData(exchange);
    moMapFile.mvDDX_Control(exchange, IDC_DXF_MAP_FILE);
    exchange.mvControl(IDC_DXF_SECTION_COLLAPSED, moCollapsedHeader);
    exchange.mvControl(IDC_DXF_SECTION_EXPANDED, moExpandedHeader);

    auto& distance = moValue<std::wstring>(kMergeDistance);
    exchange.mvText(IDC_DXF_MERGE_DISTANCE, distance);
    exchange.moItem(IDC_DXF_MERGE_DISTANCE).mlSend(EM_SETLIMITTEXT, glGetTextLimit(distance));
}

void CConvOpDWG_DXFDlg::mvUpdateControls()
{
    CConvOpDlg::mvUpdateControls();
    mvShowMapFile();

    // A list that was stored without a choice shows its default, and stays so stored until the user chooses.
    for (const Option& option : kDxfTable.moOptions)
    {
        const auto* list = std::get_if<DropList>(&option.moControl);
        if (list && moValue<int>(option.moName) == kNoListIndex)
            mvSelectComboItem(list->mlId, std::get<int>(option.moDefault));
    }
}

void CConvOpDWG_DXFDlg::mvShowMapFile()
{
    const std::wstring pattern = moValue<std::wstring>(kMapFilePath);
    moItem<RichEdit>(IDC_DXF_MAP_FILE).mvSetLimit(glGetTextLimit(pattern));
    moMapFile.mvSetText(pattern);
}

void CConvOpDWG_DXFDlg::mvOnBlobChanged(Blob& blob)
{
    moItem(IDC_DXF_MAP_EXAMPLE).mvSetText(goMakeVaultPathExample(blob, moVault));
    gvCollapseVaultPath(blob, moVault);
    moValue<std::wstring>(kMapFilePath) = blob.moGetText();
}

void CConvOpDWG_DXFDlg::mvShowMapFileMenu() const
{
    if (moItem(IDC_DXF_USE_MAP).mbIsChecked())
        gvShowVaultPathMenu(moItem(IDC_DXF_MAP_MENU), moItem<RichEdit>(IDC_DXF_MAP_FILE));
}

void CConvOpDWG_DXFDlg::mvOnCommand(int id, int code)
{
    if (id == IDC_DXF_MAP_MENU && code == BN_CLICKED)
        mvShowMapFileMenu();
    else
        CConvOpDlg::mvOnCommand(id, code);
}

// Alt+V opens the menu. A hot key is taken from every program, so it is held only while this dialog is in front.
void CConvOpDWG_DXFDlg::mvOnHostActivated(bool active)
{
    UnregisterHotKey(mhHandle(), IDC_DXF_MAP_MENU);
    if (active)
        RegisterHotKey(mhHandle(), IDC_DXF_MAP_MENU, MOD_ALT, 'V');
}

void CConvOpDWG_DXFDlg::mvOnDestroy()
{
    mvOnHostActivated(false);
}

LRESULT CConvOpDWG_DXFDlg::mlOnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_HOTKEY)
        return CConvOpDlg::mlOnMessage(message, wParam, lParam);
    mvShowMapFileMenu();
    return 0;
}

void CConvOpDWG_DXFDlg::mvInitSection()
{
    for (const Entity& entity : kEntities)
        mvAddControl(kSectionGroup, entity.mlCheckBox);
    mvAddControls(kSectionGroup, {IDC_DXF_ENTITIES_LABEL, IDC_DXF_BODIES_LABEL, IDC_DXF_SINGLE_FILE,
                                  IDC_DXF_SEPARATE_FILES, IDC_DXF_SECTION_EXPANDED, IDC_DXF_SECTION_BOX});
    mvInitHeader(moCollapsedHeader, kCollapsedIconKey, L"PNG_TREE_COLLAPSED");
    mvInitHeader(moExpandedHeader, kExpandedIconKey, L"PNG_TREE_EXPANDED");
    mvShowSection(false);
}

void CConvOpDWG_DXFDlg::mvInitHeader(SectionHeader& header, int iconKey, const wchar_t* iconName)
{
    const SIZE size = CDPIHelper::get().getDesiredBitmapImageSize(kSmallImageCode);
    header.mvSetIcon(goTrim(goTranslate(kSectionTitle)), moIcons->mhGetIcon(iconKey, iconName), size.cx, size.cy,
                     IconStatic::kNoIconOffset, size.cx + kGapBeforeTitle, moBoldFont.get());
}

void CConvOpDWG_DXFDlg::mvShowSection(bool expanded)
{
    mvShowGroup(kSectionGroup, expanded);
    const RECT frame = moGetCtrlPos(IDC_DXF_SECTION_BOX);
    moCollapsedHeader.mvMove(frame.left, frame.top);
    moCollapsedHeader.mvShow(!expanded);
    mvResize(glWidth(moGetRect()), expanded ? frame.bottom : moCollapsedHeader.moGetRect().bottom);
}

// The host grows and shrinks with the dialog.
void CConvOpDWG_DXFDlg::mvOnHeaderClicked(bool expand)
{
    const Control host(GetParent(mhHandle()));
    const int margin = glHeight(host.moGetRect()) - glHeight(moGetRect());
    mvShowSection(expand);
    host.mvResize(glWidth(host.moGetRect()), margin + glHeight(moGetRect()));
    host.mvRepaint();
}
