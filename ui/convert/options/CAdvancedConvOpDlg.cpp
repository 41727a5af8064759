#include "ui/convert/options/CAdvancedConvOpDlg.h"

#include "core/task/Translation.h"
#include "platform/win/Text.h"
#include "res/OptionDialogs.h"
#include "ui/common/HostErrorBox.h"
#include "ui/convert/options/CConvOpDWG_DXFDlg.h"
#include "ui/convert/options/CConvOpSTLDlg.h"
#include "ui/convert/options/DocumentFormatDialogs.h"
#include "ui/convert/options/ModelFormatDialogs.h"

#include <algorithm>

namespace
{
constexpr wchar_t kLayoutName[] = L"AdvancedConvOpDlg";
constexpr int kLeastWidth = 480;
constexpr TranslatedText kTitle{22, L"Advanced Scripting Options (%s)"};

template <class OptionDialog>
std::unique_ptr<CConvOpDlg> goCreate(IUnknown* task, [[maybe_unused]] long format)
{
    if constexpr (std::is_constructible_v<OptionDialog, IUnknown*, long>)
        return std::make_unique<OptionDialog>(task, format);
    else
        return std::make_unique<OptionDialog>(task);
}

struct FormatDialog
{
    long mlFormat;
    std::unique_ptr<CConvOpDlg> (*moCreate)(IUnknown* task, long format);
    const wchar_t* moHelpTopic;
};

constexpr FormatDialog kFormatDialogs[] = {
    {kFormatAcis, goCreate<CConvOpACISDlg>, L"ConvOpACISDlg"},
    {kFormatPdf, goCreate<CConvOpPDFDlg>, L"ConvOpPDFDlg"},
    {kFormatPhotoshop, goCreate<CConvOpTifPsdDlg>, L"ConvOpTifPsdDlg"},
    {kFormatTif, goCreate<CConvOpTifPsdDlg>, L"ConvOpTifPsdDlg"},
    {kFormatDxf, goCreate<CConvOpDWG_DXFDlg>, L"ConvOpDWG_DXFDlg"},
    {kFormatDwg, goCreate<CConvOpDWG_DXFDlg>, L"ConvOpDWG_DXFDlg"},
    {kFormatOvisto, goCreate<CConvOpOvistoDlg>, L"ConvOpOvistoDlg"},
    {kFormatOvistoHtml, goCreate<CConvOpOvistoDlg>, L"ConvOpOvistoDlg"},
    {kFormatIges, goCreate<CConvOpIGESDlg>, L"ConvOpIGESDlg"},
    {kFormatParasolid, goCreate<CConvOpParasolidDlg>, L"ConvOpParasolidDlg"},
    {kFormatParasolidBinary, goCreate<CConvOpParasolidDlg>, L"ConvOpParasolidDlg"},
    {kFormatStep, goCreate<CConvOpSTEPDlg>, L"ConvOpStepDlg"},
    {kFormatStl, goCreate<CConvOpSTLDlg>, L"ConvOpSTLDlg"},
    {kFormatVrml, goCreate<CConvOpVRMLDlg>, L"ConvOpVRMLDlg"},
};
static_assert(std::ranges::is_permutation(kFormatDialogs, kFormatsWithOptions, {}, &FormatDialog::mlFormat));

const FormatDialog* goFindDialog(long format)
{
    const FormatDialog* found = std::ranges::find(kFormatDialogs, format, &FormatDialog::mlFormat);
    return found == std::end(kFormatDialogs) ? nullptr : found;
}

const wchar_t* goGetHelpTopic(long format)
{
    const FormatDialog* dialog = goFindDialog(format);
    return dialog ? dialog->moHelpTopic : kLayoutName;
}

// What stands before the file patterns: "STL" of "STL (*.stl)".
std::wstring goGetShortName(const std::wstring& formatText)
{
    const size_t patterns = formatText.find(L'(');
    return patterns == std::wstring::npos ? std::wstring() : goTrim(formatText.substr(0, patterns));
}
} // namespace

bool gbHasOptionDialog(long format)
{
    return goFindDialog(format) != nullptr;
}

CAdvancedConvOpDlg::CAdvancedConvOpDlg(IUnknown* task, long format, std::wstring formatText, IZvrVault5* vault)
    : CStrWndDlg(IDD_OPTION_HOST, kLayoutName), mlFormat(format), moTask(task), moVault(vault),
      moFormatText(std::move(formatText))
{
}

CAdvancedConvOpDlg::~CAdvancedConvOpDlg()
{
    mvDestroy();
}

std::unique_ptr<CConvOpDlg> CAdvancedConvOpDlg::moCreateConvOpDlg() const
{
    const FormatDialog* dialog = goFindDialog(mlFormat);
    if (!dialog)
        return nullptr;
    auto options = dialog->moCreate(moTask, mlFormat);
    options->mvSetVault(moVault);
    return options;
}

// A format whose stored values could not be read writes nothing, so that its defaults do not replace them. A value that
// cannot be converted is written with its default, which the user is told of.
void CAdvancedConvOpDlg::mvSaveWithoutUI(HWND owner, bool unseen)
{
    const auto options = moCreateConvOpDlg();
    if (!options)
        return;
    const HRESULT result = glGuard([&] {
        options->mvLoadOptions(false);
        if (FAILED(options->mlGetUnconvertible()))
        {
            if (unseen)
                return;
            gvShowHostError(owner, options->mlGetUnconvertible());
        }
        options->mvSaveOptions(owner);
    });
    if (FAILED(result))
        gvShowHostError(owner, result);
}

void CAdvancedConvOpDlg::mvInitControls()
{
    mvSetText(goTranslate(kTitle, goGetShortName(moFormatText)));
    mvFixCtrls({IDOK, IDCANCEL, IDC_OPTION_HELP}, kAnchorRight | kAnchorBottom);
    mvFixCtrl(IDC_OPTION_RESET, kAnchorLeft | kAnchorBottom);

    moOptions = moCreateConvOpDlg();
    if (moOptions)
        mvEmbedOptions();
}

void CAdvancedConvOpDlg::mvEmbedOptions()
{
    if (!moOptions->mbCreate(mhHandle()))
    {
        mvEnd(IDCANCEL);
        return;
    }
    // The top of the z-order is the start of the tab order.
    SetWindowPos(moOptions->mhHandle(), HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);

    const RECT host = moGetRect();
    const RECT placeholder = moItem(IDC_OPTION_PLACEHOLDER).moGetRect();
    const RECT options = moOptions->moGetRect();
    mvResize(std::max(glWidth(host) - glWidth(placeholder) + glWidth(options), CDPIHelper::get().scaleX(kLeastWidth)),
             glHeight(host) - glHeight(placeholder) + glHeight(options));
    // The frame's least width may be more than the options need.
    moOptions->mvResize(glWidth(moGetClientRect()), glHeight(options));
}

void CAdvancedConvOpDlg::mvOnCommand(int id, int /*code*/)
{
    if (id == IDC_OPTION_RESET && moOptions)
        moOptions->mvLoadOptions(true);
    else if (id == IDC_OPTION_HELP)
        mzbShowHelp(nullptr, goGetHelpTopic(mlFormat), kTextModule);
}

// A failed write leaves by its exception, which is shown: the dialog stays open, with the user's choices.
void CAdvancedConvOpDlg::mvOnOK()
{
    if (moOptions)
        moOptions->mvOnOK();
    if (!moOptions || !moOptions->mbValidationFailed())
        mvEnd(IDOK);
}

LRESULT CAdvancedConvOpDlg::mlOnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_ACTIVATE && moOptions && moOptions->mbExists())
        moOptions->mvOnHostActivated(LOWORD(wParam) != WA_INACTIVE);
    return CStrWndDlg::mlOnMessage(message, wParam, lParam);
}
