#pragma once

#include "core/task/OutputFormatTable.h"
#include "platform/com/ComPtr.h"
#include "platform/sdk/Vault.h"
#include "ui/common/StrWndDlg.h"

#include <array>
#include <memory>

class CConvOpDlg;

/// The formats that have an option dialog, in the order in which their options are saved.
inline constexpr std::array kFormatsWithOptions = {
    kFormatPdf,  kFormatOvisto,    kFormatVrml, kFormatAcis, kFormatParasolid, kFormatParasolidBinary,
    kFormatIges, kFormatStep,      kFormatStl,  kFormatTif,  kFormatPhotoshop, kFormatDwg,
    kFormatDxf,  kFormatOvistoHtml};

bool gbHasOptionDialog(long format);

/// The frame around a format's option dialog, with OK, Cancel, Reset All and Help. When mlRunModal ends with IDOK, all
/// the format's options have been written to the task.
class CAdvancedConvOpDlg : public CStrWndDlg
{
public:
    /// `formatText` is the format's entry in the format list, and gives the title.
    CAdvancedConvOpDlg(IUnknown* task, long format, std::wstring formatText, IZvrVault5* vault);
    ~CAdvancedConvOpDlg() override;

    /// Writes the format's options again without opening a window: stored values are kept, and missing ones, and ones
    /// that cannot be converted, get their defaults. A failure shows the host's text over `owner`: after a failed read
    /// nothing is written, after a failed write the later options are not. A stored value that is out of range only
    /// shows its message, and leaves the format's options as they are. Nothing is raised, so the caller goes on with
    /// its own values. A launch shows no option, so `unseen` leaves a format with a value that cannot be converted as
    /// it is, without a word.
    void mvSaveWithoutUI(HWND owner, bool unseen = false);

private:
    void mvInitControls() override;
    void mvOnCommand(int id, int code) override;
    void mvOnOK() override;
    LRESULT mlOnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    /// Null for a format that has no option dialog.
    std::unique_ptr<CConvOpDlg> moCreateConvOpDlg() const;
    void mvEmbedOptions();

    long mlFormat;
    std::unique_ptr<CConvOpDlg> moOptions;
    ComPtr<IUnknown> moTask;
    ComPtr<IZvrVault5> moVault;
    std::wstring moFormatText;
};
