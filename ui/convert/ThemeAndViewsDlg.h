#pragma once

#include "platform/sdk/Quillet.h"
#include "platform/sdk/Vault.h"
#include "platform/win/Handles.h"
#include "ui/convert/StackedPageDlg.h"
#include "ui/convert/UnconvertedValues.h"

#include <map>
#include <optional>
#include <string>

/// What the two 3D PDF pages share: the folder of the theme, and the views to publish. At launch it shows only what is
/// left to the user.
class CThemeAndViewsDlg : public CStackedPageDlg, private BlobCallback
{
public:
    struct Kind
    {
        int mlTemplate;

        const wchar_t* moThemeVariable;
        const wchar_t* moChecksVariable;
        const wchar_t* moViewsVariable;

        int mlThemeBox;
        int mlThemeLabel;
        int mlTheme;
        int mlThemeMenu;
        int mlThemeExample;
        int mlThemeAllow;

        int mlViewsBox;
        int mlViewsLabel;
        int ml3dViews;
        int mlPrimaryViews;
        int mlFirstViewButton;
        int mlViewsAllow;
    };

    struct View
    {
        long mlBit;
        const wchar_t* moImage;
        const wchar_t* moChosenImage;
        int mlToolTip;
    };

    ~CThemeAndViewsDlg() override;

    // Failures are raised.
    void mvLoad(IUnknown* task);
    void mvSave(IUnknown* task) const;

    bool mbUserCanChange() const { return mbOpenToUser; }

    /// At launch, each time the page's tab is offered or not: what the user is not shown of what could not be converted
    /// is not written.
    void mvWithholdUnseen(bool tabOffered);
    /// The failure of the first value that could not be converted and whose default the page shows, unless it has been
    /// told; S_OK when there is none. What is shown counts as told from then on.
    HRESULT mlTakeUntoldDefault() { return moUnconverted.mlTakeUntold(); }

    /// No kind of view is checked, or primary views are and none of them is chosen.
    bool mbViewsIncomplete() const;

protected:
    CThemeAndViewsDlg(const Kind& kind, IZvrVault5* vault, bool launchMode);

    void mvExchangeData(DataExchange& exchange) override;
    void mvInitControls() override;
    void mvOnCommand(int id, int code) override;

private:
    struct ViewButton
    {
        View moView;
        const wchar_t* moShownName = nullptr;
        UniqueBitmap moShownImage{};
    };

    void mvOnBlobChanged(Blob& blob) override;
    void mvAddViewButtons();
    void mvShowChecks(long checks) const;
    long mlReadChecks() const;
    void mvArrangeForLaunch(long checks);
    void mvSelectViews(long views);
    std::wstring moGetThemePath() const;

    const Kind& moKind;
    std::map<int, ViewButton> moViewButtons; ///< by control id
    long mlSelectedViews = 0;
    Blob moTheme{0};
    std::optional<std::wstring> moStoredTheme; ///< as the task held it at the load
    std::wstring moLoadedFolder;
    ComPtr<IZvrVault5> moVault;
    bool mbLaunchMode;
    bool mbOpenToUser = false;
    long mlLaunchChecks = 0; ///< what the user may change at launch
    UnconvertedValues moUnconverted;
};

/// The "Assembly" tab of the conversion settings page.
class CAsmTemplateDlg : public CThemeAndViewsDlg
{
public:
    CAsmTemplateDlg(IZvrVault5* vault, bool launchMode);
};

/// The "Part" tab of the conversion settings page.
class CPartTemplateDlg : public CThemeAndViewsDlg
{
public:
    CPartTemplateDlg(IZvrVault5* vault, bool launchMode);
};
