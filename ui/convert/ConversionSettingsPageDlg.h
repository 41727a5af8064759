#pragma once

#include "platform/ui/ComboBox.h"
#include "ui/common/ImageListXP.h"
#include "ui/convert/ConfsTemplateDlg.h"
#include "ui/convert/OutputPath.h"
#include "ui/convert/PageTabs.h"
#include "ui/convert/SettingsLayout.h"
#include "ui/convert/SheetsTemplateDlg.h"
#include "ui/convert/ThemeAndViewsDlg.h"
#include "ui/convert/UnconvertedValues.h"

/// From the host: asks the user whether an incomplete choice of views may be left. The result 1 means no.
inline constexpr UINT kAskToLeaveMessage = WM_USER + 101;
/// From the host: the result is the index of the selected item of the format list.
inline constexpr UINT kGetFormatIndexMessage = WM_USER + 102;
/// To the parent, at launch: the format has changed, and the page's height may have.
inline constexpr UINT kFormatChangedMessage = WM_USER + 103;

/// The format of a convert task, what is output and which versions of referenced files are used. In setup mode it
/// offers everything; in launch mode it shrinks to what the administrator has left to the user.
class CConversionSettingsPageDlg : public CStackedPageDlg, private BlobCallback
{
public:
    /// The task object is the configuration in setup mode and the instance in launch mode.
    CConversionSettingsPageDlg(IZvrVault5* vault, IUnknown* task, bool launchMode);
    ~CConversionSettingsPageDlg() override;

    /// For a page whose window exists. `fileKinds` has the bits of a launch's selection, and is 0 at setup. A launch
    /// page whose load has failed offers nothing, and answers its save with that failure.
    HRESULT mlLoad(IUnknown* task, int fileKinds);

    /// The failure that ended the reading of the task's values, or S_OK.
    HRESULT mlGetLoadFailure() const { return mlLoadResult; }

    /// Fails, with nothing written, once the window is gone.
    HRESULT mlSave(IUnknown* task);

    /// Whether a launch has anything to ask.
    bool mbUserCanChange() const;

    /// Once loaded: a box over `owner`, when the page shows a default in the place of a stored value that could not be
    /// converted. At launch, what the user is not shown of those is never written, and a format that the user chooses
    /// tells in the same way of the defaults that it shows first.
    void mvTellShownDefaults(HWND owner);

    /// With its dot; that of PDF while the format is left to the user.
    std::wstring moGetFormatExtension() const;

protected:
    void mvExchangeData(DataExchange& exchange) override;
    void mvInitControls() override;
    void mvOnCommand(int id, int code) override;
    LRESULT mlOnNotify(NMHDR& notification) override;
    LRESULT mlOnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // ConversionSettingsPageDlg.cpp
    void mvOnBlobChanged(Blob& blob) override;
    void mvFillFormatCombo();
    void mvAddFormatItem(e_outputFormat format);
    void mvAddGroups();
    e_outputFormat mlGetFormat() const;
    void mvOnFormatChosen();
    void mvOnFormatChanged();
    void mvArrange();
    void mvOnConversionOptions() const;
    void mvOnPdfTabChanging(LRESULT& keepTab) const;

    // ConversionSettingsValues.cpp
    void mvLoadValues(IUnknown* task);
    void mvWithholdUnseen();
    HRESULT mlTakeUntoldDefault();
    bool mbLoadFormat(IUnknown* task);
    void mvShowSourceRefs(long flags) const;
    long mlReadSourceRefs() const;
    void mvSaveFormatOptions(IUnknown* task) const;
    void mvSaveOutputPath(IUnknown* task, const std::wstring& secondPath) const;

    ComPtr<IZvrVault5> moVault;
    ComPtr<IUnknown> moTask;
    bool mbLaunchMode;
    int mlFileKinds = 0;
    OpenChoices moOpenChoices;
    HRESULT mlLoadResult = S_OK;
    UnconvertedValues moUnconverted;

    Blob moOutputPath{0};
    PathCardVariables moCardVariables;
    ComboBoxEx moFormats;
    ImageListXP moFormatIcons;

    CConfsTemplateDlg moConfsPage;
    CSheetsTemplateDlg moSheetsPage;
    CAsmTemplateDlg moAsmPage;
    CPartTemplateDlg moPartPage;
    PageTabs moContentTabs;
    PageTabs mo3dPdfTabs;
};
