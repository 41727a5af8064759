/*
 * Edits a list in which each row pairs a destination card variable with the source that fills it.
 * The list control itself holds the data: mvSetRow writes a row, moGetRow reads it back, and
 * mlSave joins what it reads into one stored text. mvInitControls must come before mlLoad, since
 * it reads the variable ids and makes the images that rows need. A change of selection copies the
 * row into the controls below, and a change in one of those is written back to the row. Until
 * mlLoad has succeeded the page is locked, and a locked page saves nothing.
 */
#include "ui/convert/FileCardPageDlg.h"

#include "core/task/TaskValues.h"
#include "core/task/Translation.h"
#include "platform/sdk/Quillet.h"
#include "platform/win/Text.h"
#include "res/ConvertDialogs.h"
#include "ui/common/IconLibrary.h"

#include <algorithm>

namespace
{
// A card variable has no entry among these, as it is listed under its own name; mvLoadImages gives
// that type its image separately.
struct SourceType
{
    e_fileCardSource mlType;
    TranslatedText moName;
    const wchar_t* moImage; ///< null for the folder icon, which has a number instead
};

// In the order of the source list.
constexpr SourceType kSourceTypes[] = {
    {kSourceFileName, {23, L"Source File Name"}, L"PNG_FILE"},
    {kSourceFilePath, {81, L"Source File Path"}, nullptr},
    {kSourceConfiguration, {82, L"Source Configuration"}, L"PNG_CONFIG_SELECTED"},
    {kSourceRevision, {83, L"Source Revision Number"}, L"PNG_CHECK_MARK"},
    {kSourceLatestRevision, {194, L"Source Latest Revision Number"}, L"PNG_LATEST_REVISION"},
    {kSourceVersion, {84, L"Source Version Number"}, L"PNG_VERSION_NUMBER"},
    {kSourceWorkflowState, {85, L"Source Workflow State"}, L"PNG_WORKFLOW"},
    {kConversionTime, {86, L"Conversion Date and Time"}, L"PNG_DATE_TIME"},
    {kFreeText, {87, L"Free Text"}, L"PNG_FILE_MODIFIED"},
};

constexpr WfIconID kFolderIcon = 122;
constexpr wchar_t kCardVariableImage[] = L"PNG_ALL_CARD";

// The CAD application keeps these for itself.
constexpr std::wstring_view kInternalVariables[] = {L"_VX_Last_Saved_With_", L"_VX_Detailing_Mode_",
                                                    L"_VX_Last_Open_Time_", L"_VX_LDR_Mode_"};

constexpr int kSelectedRowGroup = 0;

constexpr int kSourceColumn = 0;
constexpr int kDestinationColumn = 1;
constexpr TranslatedText kSourceTitle{80, L"Source"};
constexpr TranslatedText kDestinationTitle{79, L"Destination Variable"};

bool gbIsInternal(const std::wstring& variable)
{
    return std::ranges::any_of(kInternalVariables, [&](auto internal) { return gbEqualNoCase(variable, internal); });
}
} // namespace

CFileCardPageDlg::CFileCardPageDlg(IZvrVault5* vault)
    : CStrWndDlg(IDD_FILE_CARD_PAGE, L"FileCardPageDlg"), moVault(vault)
{
}

CFileCardPageDlg::~CFileCardPageDlg()
{
    // Not left to the base class: after this destructor the members are gone and virtual calls no
    // longer reach this class's handlers.
    mvDestroy();
    CDPIHelper::deleteInstance();
}

HRESULT CFileCardPageDlg::mlLoad(IUnknown* task)
{
    _variant_t stored;
    const HRESULT result = glReadTaskValue(task, kFileCardDataVariable, &stored);
    // The page is still locked from mvInitControls here, so a later mlSave leaves the stored list
    // untouched.
    if (FAILED(result))
        return result;
    // Editing is allowed only after this loop. A stored value that raises here therefore leaves
    // the page locked as well.
    for (const FileCardLine& line : goParseFileCardLines(goToText(stored), moVariableIds))
        mlAddRow(line);
    // Without the complete set of variables the rows are shown but stay locked.
    mvAllowEditing(mbHasAllVariables);
    return result;
}

HRESULT CFileCardPageDlg::mlSave(IUnknown* task)
{
    return glGuard([&] {
        // Looked up ahead of the test below, so that a page whose window is gone fails; the other
        // way round, a locked page would report success.
        const int rowCount = moItem<ListView>(IDC_CARD_LIST).mlGetRowCount();
        if (!mbEditable)
            return S_OK;

        const auto configuration = goQuery<IZvrTaskConfig>(task);
        std::wstring stored;
        // The rows are joined in list order, and an empty list is stored as empty text.
        for (int row = 0; row < rowCount; ++row)
        {
            const FileCardLine line = moGetRow(row);
            stored += goFormatFileCardLine(line);
            mvEnsureCardValue(configuration, line.moDestination);
            // Such a row names two variables. One that fills "Title" from "Author" needs a value
            // for both.
            if (line.mlSource == kSourceCardVariable)
                mvEnsureCardValue(configuration, line.moText);
        }
        return glWriteTaskValue(task, kFileCardDataVariable, goTextVariant(stored));
    });
}

std::wstring CFileCardPageDlg::moGetSourceTypeName(e_fileCardSource type)
{
    const auto* source = std::ranges::find(kSourceTypes, type, &SourceType::mlType);
    return source == std::end(kSourceTypes) ? std::wstring() : goTranslate(source->moName);
}

void CFileCardPageDlg::mvExchangeData(DataExchange& exchange)
{
    exchange.mvControl(IDC_CARD_LIST, moList);
    exchange.mvControl(IDC_CARD_DESTINATION, moDestinations);
    exchange.mvControl(IDC_CARD_SOURCE, moSources);
    exchange.mvControl(IDC_CARD_FREE_TEXT, moFreeText);
}

void CFileCardPageDlg::mvInitControls()
{
    mvAddControls(kSelectedRowGroup, {IDC_CARD_DESTINATION, IDC_CARD_SOURCE, IDC_CARD_FREE_TEXT, IDC_CARD_REMOVE});
    mvEnableGroup(kSelectedRowGroup, false);
    mvAllowEditing(false);
    // The images and the variables must be there before mvFillChoices, which looks up an image for
    // each item and lists the variables by name.
    mvLoadImages();
    mvAddColumns();
    mbHasAllVariables = SUCCEEDED(mlGetVaultVariables());
    mvFillChoices();
}

void CFileCardPageDlg::mvOnCommand(int id, int code)
{
    const bool isChoice = id == IDC_CARD_DESTINATION || id == IDC_CARD_SOURCE;
    if (id == IDC_CARD_ADD && code == BN_CLICKED)
        mvOnAdd();
    else if (id == IDC_CARD_REMOVE && code == BN_CLICKED)
        mvOnRemove();
    else if ((isChoice && code == CBN_SELCHANGE) || (id == IDC_CARD_FREE_TEXT && code == EN_CHANGE))
        mvEditSelectedRow(id);
}

LRESULT CFileCardPageDlg::mlOnNotify(NMHDR& notification)
{
    if (notification.idFrom == IDC_CARD_LIST && notification.code == LVN_ITEMCHANGED)
    {
        const auto& change = reinterpret_cast<const NMLISTVIEW&>(notification);
        // The exclusive or keeps the bits that differ. Selecting a row gives 0 ^ 2 = 2 and passes;
        // a row that only gains the focus gives 0 ^ 1 = 1, which has no selection bit, and is
        // skipped.
        if ((change.uOldState ^ change.uNewState) & LVIS_SELECTED)
            mvShowSelectedRow();
    }
    return 0;
}

void CFileCardPageDlg::mvLoadImages()
{
    moImages.mbCreateSmall();
    for (const SourceType& source : kSourceTypes)
    {
        moImagesByType[source.mlType] = source.moImage ? moImages.mlAddPngIcon(source.moImage, kSmallImageCode)
                                                       : moImages.mlAdd(ghLoadIconLibraryIcon(kFolderIcon).get());
    }
    moImagesByType[kSourceCardVariable] = moImages.mlAddPngIcon(kCardVariableImage, kSmallImageCode);

    moList.mvSetImageList(moImages.mhHandle());
    moDestinations.mvSetImageList(moImages.mhHandle());
    moSources.mvSetImageList(moImages.mhHandle());
}

// A type that has no entry, or whose image could not be made, is shown without an image.
int CFileCardPageDlg::mlGetImage(e_fileCardSource type) const
{
    const auto image = moImagesByType.find(type);
    return image == moImagesByType.end() || image->second == kNoImage ? I_IMAGENONE : image->second;
}

void CFileCardPageDlg::mvAddColumns() const
{
    constexpr int kSpareWidth = 10;
    // Two equal columns share what is left after the spare width: a list 410 wide gives (410 - 10)
    // / 2 = 200 for each.
    const int width = (glWidth(moList.moGetRect()) - kSpareWidth) / 2;
    moList.mvAddColumn(goTranslate(kSourceTitle), width);
    moList.mvAddColumn(goTranslate(kDestinationTitle), width);
    moList.mvAddExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_SUBITEMIMAGES);
}

HRESULT CFileCardPageDlg::mlGetVaultVariables()
{
    return glReadCardVariableIds(moVault, moVariableIds);
}

void CFileCardPageDlg::mvFillChoices() const
{
    mvFilterInternalVariables(moDestinations);
    for (const SourceType& source : kSourceTypes)
        mvAddSourceItem(moSources, source.mlType, {});
    mvFilterInternalVariables(moSources);
}

// Only the choices are filtered. moVariableIds keeps the internal names, so mvEnsureCardValue
// still finds the id for a stored row that uses one.
void CFileCardPageDlg::mvFilterInternalVariables(const ComboBoxEx& choices) const
{
    for (const auto& [name, id] : moVariableIds)
    {
        if (!gbIsInternal(name))
            mvAddSourceItem(choices, kSourceCardVariable, name);
    }
}

// The type goes along as the item's data. All card variables share kSourceCardVariable there, so
// mvShowSelectedRow has to find them by text and can find only the other sources by data.
void CFileCardPageDlg::mvAddSourceItem(const ComboBoxEx& choices, e_fileCardSource type, const std::wstring& name) const
{
    choices.mlAdd(type == kSourceCardVariable ? name : moGetSourceTypeName(type), type, mlGetImage(type));
}

// Changes that the save would not store are not offered.
void CFileCardPageDlg::mvAllowEditing(bool allowed)
{
    // mlSave goes by this flag, not by the state of the controls.
    mbEditable = allowed;
    mbEnableCtrl(IDC_CARD_LIST, allowed);
    mbEnableCtrl(IDC_CARD_ADD, allowed);
}

int CFileCardPageDlg::mlAddRow(const FileCardLine& line) const
{
    const int row = moList.mlAddRow({}, I_IMAGENONE);
    mvSetRow(row, line);
    return row;
}

// The type is kept as the row's data because the source cell may show a translated label, from
// which the type could not be read back.
void CFileCardPageDlg::mvSetRow(int row, const FileCardLine& line) const
{
    const std::wstring source = gbHasText(line.mlSource) ? line.moText : moGetSourceTypeName(line.mlSource);
    moList.mvSetRowData(row, line.mlSource);
    moList.mvSetCell(row, kSourceColumn, source, mlGetImage(line.mlSource));
    moList.mvSetCell(row, kDestinationColumn, line.moDestination, mlGetImage(kSourceCardVariable));
}

FileCardLine CFileCardPageDlg::moGetRow(int row) const
{
    const auto type = static_cast<e_fileCardSource>(moList.mlGetRowData(row));
    // The source cell counts as text only where gbHasText says so; for the other types it holds
    // just the label from mvSetRow, which must not reach the stored list.
    return {moList.moGetCellText(row, kDestinationColumn), type,
            gbHasText(type) ? moList.moGetCellText(row, kSourceColumn) : std::wstring()};
}

// The mapping works without these values, so their failures do not count.
void CFileCardPageDlg::mvEnsureCardValue(IZvrTaskConfig* task, const std::wstring& variable) const
{
    const auto known = moVariableIds.find(variable);
    _variant_t value;
    // S_FALSE alone leads on to the write. A value that exists is kept, and after a failed read
    // nothing is overwritten.
    if (known == moVariableIds.end() || task->mlGetCardValue(known->second, &value) != S_FALSE)
        return;
    value = goTextVariant({});
    task->mlSetCardValue(known->second, &value);
}

void CFileCardPageDlg::mvOnAdd() const
{
    // If an older row above stayed selected, mlGetFirstSelected would return that one, and the
    // edits meant for the new row would go there.
    moList.mvSelectRow(-1, false);
    const int row = mlAddRow({moDestinations.moGetItemText(0), kFreeText, {}});
    // The selection change comes back through mlOnNotify, where mvShowSelectedRow enables the
    // controls. The focus is set after that, since a disabled control cannot take it.
    moList.mvSelectRow(row);
    moList.mlSend(LVM_ENSUREVISIBLE, row);
    moDestinations.mvFocus();
}

void CFileCardPageDlg::mvOnRemove()
{
    // The button is about to be disabled, and would leave the keyboard dead if it kept the focus.
    moList.mvFocus();
    moList.mvDeleteRow(moList.mlGetFirstSelected());
    mvShowSelectedRow();
}

void CFileCardPageDlg::mvShowSelectedRow()
{
    const int row = moList.mlGetFirstSelected();
    const FileCardLine line = row < 0 ? FileCardLine() : moGetRow(row);
    // This switches the free text box along with the rest of the group, so the mvEnable below,
    // which narrows it to free text rows, has to come later.
    mvEnableGroup(kSelectedRowGroup, row >= 0);
    moDestinations.mvSelect(moDestinations.mlFindText(line.moDestination));
    moSources.mvSelect(line.mlSource == kSourceCardVariable ? moSources.mlFindText(line.moText)
                                                            : moSources.mlFindData(line.mlSource));
    moFreeText.mvSetText(line.mlSource == kFreeText ? line.moText : std::wstring());
    moFreeText.mvEnable(line.mlSource == kFreeText);
}

// Only the control that changed is read: a row may name an internal variable, which neither list can show.
void CFileCardPageDlg::mvEditSelectedRow(int changedControl) const
{
    const int row = moList.mlGetFirstSelected();
    if (row < 0)
        return;

    FileCardLine line = moGetRow(row);
    if (changedControl == IDC_CARD_DESTINATION)
        line.moDestination = moDestinations.moGetItemText(moDestinations.mlGetSelection());
    if (changedControl == IDC_CARD_SOURCE)
    {
        line.mlSource = static_cast<e_fileCardSource>(moSources.mlGetSelectedData());
        // For a source that is no card variable this is only the item's label. mvSetRow ignores it
        // for types without text, and for free text it is replaced below.
        line.moText = moSources.moGetItemText(moSources.mlGetSelection());
        if (line.mlSource != kFreeText)
            moFreeText.mvSetText({});
        moFreeText.mvEnable(line.mlSource == kFreeText);
    }
    // Rows of other types keep their text here, even when mvShowSelectedRow empties the box and so
    // causes a change message.
    if (line.mlSource == kFreeText)
        line.moText = moFreeText.moGetText();
    // Written last: emptying the box above can re-enter this method while the row still has its
    // old source, and this call then settles the row.
    mvSetRow(row, line);
}
