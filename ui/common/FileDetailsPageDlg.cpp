#include "ui/common/FileDetailsPageDlg.h"

#include "core/task/Translation.h"
#include "core/util/SettingsLight.h"
#include "res/CommonDialogs.h"
#include "ui/common/SystemIcons.h"

#include <algorithm>

namespace
{
constexpr WfIconID kPrinterIcon = 257;
constexpr wchar_t kFolderIcon[] = L"PNG_FOLDER_VAULT";

struct Column
{
    DetailsField mlField;
    TranslatedText moTitle;
    int mlTenths; ///< Of the list's width.
};

constexpr Column kSourceFile{DetailsField::FileName, {116, L"Source File"}, 3};
constexpr Column kFileName{DetailsField::FileName, {117, L"File Name"}, 3};
constexpr Column kConfiguration{DetailsField::Configuration, {118, L"Configuration"}, 3};
constexpr Column kPrinter{DetailsField::Printer, {119, L"Printer"}, 3};
constexpr Column kVersion{DetailsField::Version, {120, L"Version"}, 1};
constexpr Column kFoundIn{DetailsField::Folder, {121, L"Found in"}, 6};
constexpr Column kOutputFile{DetailsField::OutputFile, {122, L"Output File"}, 8};

std::vector<Column> goGetColumns(e_taskKind kind, bool finished)
{
    if (finished && kind == kConvertTask)
        return {kSourceFile, kConfiguration, kVersion, kFoundIn, kOutputFile};
    if (finished && kind == kPrintTask)
        return {kFileName, kConfiguration, kPrinter, kVersion, kFoundIn};
    return {kFileName, kVersion, kFoundIn};
}

const wchar_t* goGetWidthsValueName(e_taskKind kind)
{
    switch (kind)
    {
    case kConvertTask:
        return L"Col_Conv";
    case kPrintTask:
        return L"Col_Print";
    case kScriptTask:
        return L"Col_General";
    default:
        return L"Col_NA";
    }
}

std::vector<std::wstring> goGetWidths(const ListView& list)
{
    std::vector<std::wstring> widths;
    for (int column = 0; column < list.mlGetColumnCount(); ++column)
        widths.push_back(std::to_wstring(list.mlGetColumnWidth(column)));
    return widths;
}

void gvSetWidths(const ListView& list, const std::vector<std::wstring>& widths)
{
    const auto count = std::min(list.mlGetColumnCount(), static_cast<int>(widths.size()));
    for (int column = 0; column < count; ++column)
    {
        wchar_t* end = nullptr;
        const auto width = static_cast<short>(std::wcstol(widths[column].c_str(), &end, 10));
        if (end != widths[column].c_str() && width >= 0)
            list.mvSetColumnWidth(column, width);
    }
}
} // namespace

CFileDetailsPageDlg::CFileDetailsPageDlg(IZvrVault5* vault, IZvrTaskInstance* instance, e_taskKind kind, bool finished)
    : CStrWndDlg(IDD_DETAILS_PAGE, L""), moInstance(instance), moVault(vault), mlKind(kind), mbFinished(finished)
{
}

CFileDetailsPageDlg::~CFileDetailsPageDlg()
{
    mvDestroy();
}

void CFileDetailsPageDlg::mvUpdateLayout()
{
    mvUpdateFixedCtrls();
    mvFlushWindowSize(true);
}

void CFileDetailsPageDlg::mvExchangeData(DataExchange& exchange)
{
    exchange.mvControl(IDC_DETAILS_LIST, moList);
}

void CFileDetailsPageDlg::mvInitControls()
{
    moList.moView().mvAddExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_SUBITEMIMAGES);
    mvFixCtrl(IDC_DETAILS_LIST, kAnchorAll);
    mvAddColumns();

    moList.moView().mvSetImageList(ghGetSystemIcons());
    moColumnLayout.mlPrinterIcon = glGetLibrarySystemIcon(kPrinterIcon);
    moColumnLayout.mlFolderIcon = glGetLibrarySystemIcon(kFolderIcon);

    mvFillList();
    mvFlushWindowSize(false);
    mvPersistColumnWidths(Persist::Load);
    moHeader.mvAttach(ListView_GetHeader(moList.mhHandle()));
}

void CFileDetailsPageDlg::mvOnSize()
{
    mvUpdateLayout();
}

void CFileDetailsPageDlg::mvOnDestroy()
{
    mvPersistColumnWidths(Persist::Save);
}

// A later page of the same kind may open while this one is still shown, and it takes its widths from what is stored.
std::optional<LRESULT> CFileDetailsPageDlg::ColumnHeader::moOnReflectedNotify(NMHDR& notification)
{
    if (notification.code == HDN_ITEMCHANGEDW || notification.code == HDN_ITEMCHANGEDA)
    {
        // The two forms differ only in the texts, which are not read here.
        const HDITEMW* column = reinterpret_cast<NMHEADERW&>(notification).pitem;
        if (column && (column->mask & HDI_WIDTH) != 0)
            moPage.mvPersistColumnWidths(Persist::Save);
    }
    return std::nullopt;
}

void CFileDetailsPageDlg::mvAddColumns()
{
    const int listWidth = glWidth(moList.moGetRect());
    for (const Column& column : goGetColumns(mlKind, mbFinished))
    {
        moColumnLayout.moColumns.push_back(column.mlField);
        moList.moView().mvAddColumn(goTranslate(column.moTitle), listWidth * column.mlTenths / 10);
    }
}

void CFileDetailsPageDlg::mvFillList()
{
    std::vector<ZvrManager::File> files;
    if (FAILED(glGuard([&] { return mlReadFiles(files); })))
        return;
    for (const ZvrManager::File& file : files)
        moList.mvInsertItem(goMakeRef<FileDetailsRow>(moColumnLayout, file).get(), 0);
    moList.mvUpdateItemCount();
}

HRESULT CFileDetailsPageDlg::mlReadFiles(std::vector<ZvrManager::File>& files) const
{
    ZvrManager manager;
    glCheck(ZvrManager::mvReadFileLists(moInstance, files, mbFinished));
    glCheck(manager.mlInit(moVault, kUnknownTask, false));
    return manager.mlReadVersionsGot(files);
}

void CFileDetailsPageDlg::mvPersistColumnWidths(Persist direction) const
{
    Registry key;
    bool create = true;
    key.mlOpenKey(HKEY_CURRENT_USER, kAddInKey, direction == Persist::Save ? KEY_WRITE : KEY_READ, &create);

    std::vector<std::wstring> widths;
    if (direction == Persist::Save)
        key.mbSetStringList(goGetWidthsValueName(mlKind), goGetWidths(moList.moView()));
    else if (key.mbGetStringList(goGetWidthsValueName(mlKind), widths))
        gvSetWidths(moList.moView(), widths);
}
