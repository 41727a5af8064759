// An administrator's setup of a task: making its pages, and saving them.

#include "core/addin/CVXTaskAddIn.h"
#include "core/addin/Pages.h"
#include "ui/common/HostErrorBox.h"

namespace
{
// The host gives these their meaning.
constexpr long kTaskFlags = 23;
constexpr long kMenuFlags = 0x4001;

constexpr TranslatedText kDefaultMenuText{138, L"Execute Script"};

/// An array of ZvrSetupPageItem, for the host to own.
template <class... Pages>
SAFEARRAY* goDescribePages(IZvrAddIn5* addIn, const Pages&... pages)
{
    SafeArrayWrapper<ZvrSetupPageItem> records;
    records.mvCreateRecords(sizeof...(pages));
    size_t index = 0;
    const auto describe = [&](const auto& page) {
        records[index++] = {goAllocBstr(goGetTitle(page)), glToHostWindow(page.mhHandle()),
                            goQuery<IUnknown>(addIn).Detach()};
    };
    (describe(pages), ...);
    return records.moDetach();
}

/// Takes the pages that exist through a step, up to the first that does not answer S_OK, whose title it gives.
template <class Step, class... Pages>
HRESULT glForEachPage(Step step, std::wstring& refusingTitle, const std::unique_ptr<Pages>&... pages)
{
    HRESULT result = S_OK;
    const auto take = [&](auto* page) {
        if (!page || result != S_OK)
            return;
        result = glGuard([&] { return step(*page); });
        if (result != S_OK)
            refusingTitle = goGetTitle(*page);
    };
    (take(pages.get()), ...);
    return result;
}

template <class... Pages>
HRESULT glSavePages(IZvrTaskConfig* configuration, std::wstring& refusingTitle, const Pages&... pages)
{
    return glForEachPage([&](auto& page) { return page.mlSave(configuration); }, refusingTitle, pages...);
}

/// The host then keeps its dialog open, on the page of that title. A page that failed to save refuses too, or the host
/// would close as if the settings were saved. A page that refused its input has said why; a failure is told here,
/// unless the user has just seen its text.
void gvRefuseSetup(ZvrCmd& command, const std::wstring& title, HRESULT reason, HWND owner)
{
    if (FAILED(reason))
        gvShowRefusalError(owner, reason);
    command.mbCancel = VARIANT_TRUE;
    gvAssignBstr(command.moText, title);
}
} // namespace

template <class Page, class... Arguments>
std::unique_ptr<Page> CVXTaskAddIn::moCreatePage(HWND parent, IZvrTaskConfig* configuration, Arguments&&... arguments)
{
    auto page = std::make_unique<Page>(std::forward<Arguments>(arguments)...);
    page->mvCreate(parent);
    mvNoteLoad(page->mlLoad(configuration), goGetTitle(*page));
    return page;
}

// The page is shown as far as it was filled, whatever the result. A failure that a load returns is a read that failed,
// whatever its code: a page does without a value that it cannot convert, or raises it.
void CVXTaskAddIn::mvNoteLoad(HRESULT result, const std::wstring& title)
{
    if (FAILED(result) && !moFailedLoad)
        moFailedLoad = {result, title};
}

HRESULT CVXTaskAddIn::mlOnTaskSetup(IZvrVault5* vault, ZvrCmd& command)
{
    const auto configuration = goQuery<IZvrTaskConfig>(command.moExtra);
    HWND parent = ghFromHostWindow(command.mlParentWindow);
    if (!IsWindow(parent))
        return E_INVALIDARG;

    // Before anything can fail, or this task's "OK" would save the pages of the previous one.
    mvDestroyPages();
    moFailedLoad.reset();
    glCheck(configuration->mlSetTaskFlags(kTaskFlags));
    glCheck(mlReadTaskKind(configuration, false));
    mlSetupKind = mlTaskKind;

    moMenuCommandPage = moCreatePage<CMenuCommandDlg>(parent, configuration, mlSetupKind);
    switch (mlSetupKind)
    {
    case kConvertTask:
        return configuration->mlSetSetupPages(moCreateConvertPages(parent, vault, configuration));
    case kPrintTask:
        return configuration->mlSetSetupPages(moCreatePrintPages(parent, vault, configuration));
    default:
        return configuration->mlSetSetupPages(moCreateScriptPage(parent, configuration));
    }
}

SAFEARRAY* CVXTaskAddIn::moCreateConvertPages(HWND parent, IZvrVault5* vault, IZvrTaskConfig* configuration)
{
    constexpr int kNoFiles = 0;
    auto settings = std::make_unique<CConversionSettingsPageDlg>(vault, configuration, false);
    settings->mvCreate(parent);
    mvNoteLoad(settings->mlLoad(configuration, kNoFiles), goGetTitle(*settings));
    // The option dialogs tell the same when they open.
    settings->mvTellShownDefaults(parent);
    moSettingsPage = std::move(settings);

    moFileCardPage = moCreatePage<CFileCardPageDlg>(parent, configuration, vault);
    moOutputPage = moCreatePage<COutputFileDetailsPageDlg>(parent, configuration, vault, configuration, mlSetupKind,
                                                           *moSettingsPage);
    return goDescribePages(this, *moMenuCommandPage, *moSettingsPage, *moFileCardPage, *moOutputPage);
}

SAFEARRAY* CVXTaskAddIn::moCreatePrintPages(HWND parent, IZvrVault5* vault, IZvrTaskConfig* configuration)
{
    moPrinterPage = moCreatePage<CPrinterDlg>(parent, configuration);
    moPaperSizePage = moCreatePage<CPaperSizeDlg>(parent, configuration);
    moMarginsPage = moCreatePage<CMarginsDlg>(parent, configuration);
    moFilesPage = moCreatePage<CFilesDlg>(parent, configuration, vault, configuration);
    return goDescribePages(this, *moMenuCommandPage, *moPrinterPage, *moPaperSizePage, *moMarginsPage, *moFilesPage);
}

SAFEARRAY* CVXTaskAddIn::moCreateScriptPage(HWND parent, IZvrTaskConfig* configuration)
{
    // Unlike the others, this page fills its controls as its window is created.
    auto page = std::make_unique<CScriptPageDlg>(true, kScriptTask);
    mvNoteLoad(page->mlLoad(configuration), goGetTitle(*page));
    page->mvCreate(parent);
    moScriptPage = std::move(page);
    return goDescribePages(this, *moMenuCommandPage, *moScriptPage);
}

HRESULT CVXTaskAddIn::mlOnSetupButton(IZvrVault5*, ZvrCmd& command)
{
    if (!gbIsOkButton(command))
        return S_OK;
    const auto configuration = goQuery<IZvrTaskConfig>(command.moExtra);
    const LatestHostError latestShown;
    const HWND owner = mhGetSetupWindow();

    // That page's defaults would replace the settings that it could not read.
    if (moFailedLoad)
    {
        gvRefuseSetup(command, moFailedLoad->moTitle, moFailedLoad->mlResult, owner);
        return moFailedLoad->mlResult;
    }
    // A setup that failed before its first page has nothing to save, and must not clear the menu command.
    if (!moMenuCommandPage)
        return S_OK;

    std::wstring refusingTitle;
    if (const HRESULT result = glSavePages(configuration, refusingTitle, moMenuCommandPage); result != S_OK)
    {
        gvRefuseSetup(command, refusingTitle, result, owner);
        return FAILED(result) ? result : S_OK;
    }

    const HRESULT kindPages = mlSaveKindPages(configuration, refusingTitle);
    if (kindPages != S_OK)
        gvRefuseSetup(command, refusingTitle, kindPages, owner);

    // The texts of the menu-command page are kept nowhere else, so this is part of that page's save.
    const HRESULT result = glGuard([&] { return mlSetMenuCommands(configuration, mlSetupKind); });
    if (FAILED(result) && kindPages == S_OK)
        gvRefuseSetup(command, goGetTitle(*moMenuCommandPage), result, owner);
    return result;
}

// The pages are children of the host's setup window, which the button's command does not name.
HWND CVXTaskAddIn::mhGetSetupWindow() const
{
    const HWND page = moMenuCommandPage ? moMenuCommandPage->mhHandle() : nullptr;
    return IsWindow(page) ? GetAncestor(page, GA_ROOT) : nullptr;
}

HRESULT CVXTaskAddIn::mlSaveKindPages(IZvrTaskConfig* configuration, std::wstring& refusingTitle)
{
    switch (mlSetupKind)
    {
    case kConvertTask:
        return glSavePages(configuration, refusingTitle, moSettingsPage, moFileCardPage, moOutputPage);
    case kPrintTask:
        return mlSavePrintPages(configuration, refusingTitle);
    default:
        return glSavePages(configuration, refusingTitle, moScriptPage);
    }
}

// None of them is saved while one holds invalid input.
HRESULT CVXTaskAddIn::mlSavePrintPages(IZvrTaskConfig* configuration, std::wstring& refusingTitle)
{
    const HRESULT valid = glForEachPage([](Dialog& page) { return page.mbReadInput() ? S_OK : S_FALSE; }, refusingTitle,
                                        moPrinterPage, moPaperSizePage, moMarginsPage, moFilesPage);
    if (valid != S_OK)
        return valid;
    return glSavePages(configuration, refusingTitle, moPrinterPage, moPaperSizePage, moMarginsPage, moFilesPage);
}

HRESULT CVXTaskAddIn::mlSetMenuCommands(IZvrTaskConfig* configuration, e_taskKind kind) const
{
    SafeArrayWrapper<ZvrMenuCommandItem> commands;
    commands.mvCreateRecords(moMenuCommandPage->mbIsDisplayed() ? 1 : 0);
    for (ZvrMenuCommandItem& item : commands)
    {
        const std::wstring& menuText = moMenuCommandPage->moGetMenuText();
        item.mlCommandId = kind;
        item.moMenuText = goAllocBstr(menuText.empty() ? goTranslate(kDefaultMenuText) : menuText);
        item.mlFlags = kMenuFlags;
        item.moStatusText = goAllocBstr(moMenuCommandPage->moGetStatusText());
    }
    return configuration->mlSetMenuCommands(commands.moDetach());
}
