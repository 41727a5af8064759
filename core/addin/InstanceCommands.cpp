// What a user sees of a task instance: its launch and its details.

#include "core/addin/CVXTaskAddIn.h"
#include "core/addin/Pages.h"
#include "core/task/ExtensionTable.h"
#include "core/task/HostErrorText.h"
#include "platform/ui/MessageBox.h"
#include "ui/common/HostErrorBox.h"
#include "ui/common/SelectionDlg.h"
#include "ui/print/PrintDialog.h"
#include "ui/print/PrintVariables.h"

namespace
{
constexpr TranslatedText kConvertedFiles{113, L"Converted Files"};
constexpr TranslatedText kPrintedFiles{114, L"Printed Files"};
constexpr TranslatedText kSelectedFiles{115, L"Selected Files"};
constexpr TranslatedText kConversionSettingsUnread{
    212, L"The task's conversion settings could not be read, so it cannot be launched."};
constexpr TranslatedText kPrintSettingsUnread{
    214, L"The task's print settings could not be read, so it cannot be launched."};

ComPtr<IZvrTaskInstance> goGetInstance(const ZvrCmd& command)
{
    return goQuery<IZvrTaskInstance>(command.moExtra, command.moExtra ? E_NOINTERFACE : E_POINTER);
}

bool gbHasFinished(IZvrTaskInstance* instance)
{
    long status = 0;
    glCheck(instance->mlGetStatus(&status));
    return status == ZvrStatus_Done || status == ZvrStatus_Cancelled || status == ZvrStatus_Failed;
}

TranslatedText goGetDetailsTitle(e_taskKind kind, bool finished)
{
    if (finished && kind == kConvertTask)
        return kConvertedFiles;
    return finished && kind == kPrintTask ? kPrintedFiles : kSelectedFiles;
}

/// The page takes the place of the parent window in the command, and the add-in that of the instance.
void gvHandOverPage(ZvrCmd& command, IZvrAddIn5* addIn, const Control& page, const std::wstring& title)
{
    gvAssignBstr(command.moText, title);
    const ComPtr<IUnknown> replaced(std::exchange(command.moExtra, goQuery<IDispatch>(addIn).Detach()), false);
    command.mlParentWindow = glToHostWindow(page.mhHandle());
}

bool gbIsEmpty(SAFEARRAY* selection)
{
    SafeArrayWrapper<ZvrSelectionItem> items;
    items.mvBorrow(selection);
    return items.mlGetCount() == 0;
}

void gvAskForFiles(IZvrVault5* vault, const std::wstring& taskName, ZvrCmd& command, SAFEARRAY*& files)
{
    CSelectionDlg dialog(vault, taskName);
    const bool confirmed = dialog.mlRunModal(ghFromHostWindow(command.mlParentWindow)) == IDOK;
    if (confirmed)
        glCheck(dialog.mlGetSelection(&files));
    command.mbCancel = glVariantBool(!confirmed);
}

/// A setting that a launch could not read may be one that the user was to choose, or one that a default would replace;
/// either way the launch cannot go on, and the user is told why.
HRESULT glRefuseLaunch(ZvrCmd& command, const TranslatedText& reason, HRESULT failure)
{
    glMessageBox(ghFromHostWindow(command.mlParentWindow), goTranslate(reason) + L"\n" + goGetHostErrorText(failure));
    command.mbCancel = VARIANT_TRUE;
    return failure;
}

HRESULT glAskHowToPrint(IZvrVault5* vault, IZvrTaskInstance* instance, ZvrCmd& command, SAFEARRAY*& files)
{
    bool show = true;
    if (const HRESULT read = glGuard([&] { show = gbGetTaskBool(instance, kShowPrintDialogVariable, true); });
        FAILED(read))
        return glRefuseLaunch(command, kPrintSettingsUnread, read);
    if (!gbRunPrintDialog(vault, &command, &files, show))
        command.mbCancel = VARIANT_TRUE;
    return S_OK;
}

/// A later command of the same kind does not end the page that an earlier one handed over: the host may still show it.
template <class Page>
void gvKeepEarlierPage(std::vector<std::unique_ptr<Dialog>>& earlierPages, std::unique_ptr<Page>& slot)
{
    if (slot)
        earlierPages.push_back(std::move(slot));
}

int glGetFileKinds(const ZvrManager::FileList& files)
{
    int kinds = 0;
    for (const auto& file : files)
    {
        if (ExtensionTable::mzbMatches(file->moPath, ExtensionTable::kAssembly))
            kinds |= kHasAssemblies;
        else if (ExtensionTable::mzbMatches(file->moPath, ExtensionTable::kPart))
            kinds |= kHasParts;
        else
            kinds |= kHasOtherFiles;
    }
    return kinds;
}
} // namespace

HRESULT CVXTaskAddIn::mlOnTaskDetails(IZvrVault5* vault, ZvrCmd& command)
{
    const ComPtr<IZvrTaskInstance> instance = goGetInstance(command);
    const bool finished = gbHasFinished(instance);
    glCheck(mlReadTaskKind(instance, true));

    gvKeepEarlierPage(moEarlierPages, moDetailsPage);
    moDetailsPage = std::make_unique<CFileDetailsPageDlg>(vault, instance, mlTaskKind, finished);
    moDetailsPage->mvCreate(ghFromHostWindow(command.mlParentWindow));
    gvHandOverPage(command, this, *moDetailsPage, goTranslate(goGetDetailsTitle(mlTaskKind, finished)));
    return S_OK;
}

HRESULT CVXTaskAddIn::mlOnTaskLaunch(IZvrVault5* vault, ZvrCmd& command, SAFEARRAY*& files)
{
    const ComPtr<IZvrTaskInstance> instance = goGetInstance(command);
    glCheck(mlReadTaskKind(instance, true));
    Bstr taskName;
    glCheck(instance->mlGetTaskName(taskName.moOut()));

    if (gbIsEmpty(files))
        gvAskForFiles(vault, taskName.moText(), command, files);
    if (const HRESULT opened = mlTaskKind == kConvertTask ? mlOpenLaunchPage(vault, instance, command, files) : S_OK;
        FAILED(opened))
        return opened;
    if (const HRESULT asked =
            mlTaskKind == kPrintTask && !command.mbCancel ? glAskHowToPrint(vault, instance, command, files) : S_OK;
        FAILED(asked))
        return asked;
    if (!command.mbCancel)
        moRecordSelection(vault, instance, files);
    return S_OK;
}

HRESULT CVXTaskAddIn::mlOpenLaunchPage(IZvrVault5* vault, IZvrTaskInstance* instance, ZvrCmd& command,
                                       SAFEARRAY* selection)
{
    gvKeepEarlierPage(moEarlierPages, moLaunchPage);
    const HWND parent = ghFromHostWindow(command.mlParentWindow);
    auto page = std::make_unique<CConversionSettingsPageDlg>(vault, instance, true);
    page->mvCreate(parent);
    page->mlLoad(instance, glGetFileKinds(moRecordSelection(vault, instance, selection)));
    moLaunchPage = std::move(page);

    if (const HRESULT unread = moLaunchPage->mlGetLoadFailure(); FAILED(unread))
        return glRefuseLaunch(command, kConversionSettingsUnread, unread);
    if (moLaunchPage->mbUserCanChange())
    {
        moLaunchPage->mvTellShownDefaults(parent);
        gvHandOverPage(command, this, *moLaunchPage, goGetTitle(*moLaunchPage));
    }
    return S_OK;
}

// Folders are expanded, but no file is fetched: that is left to the machine that runs the task.
ZvrManager::FileList CVXTaskAddIn::moRecordSelection(IZvrVault5* vault, IZvrTaskInstance* instance,
                                                     SAFEARRAY* selection)
{
    ZvrManager::FileList files;
    moVaultLayer.mvGetFiles(vault, instance, selection, files, false);
    glCheck(moVaultLayer.mlWriteFileLists(instance, kUnknownTask, &files));
    return files;
}

HRESULT CVXTaskAddIn::mlOnLaunchButton(IZvrVault5*, ZvrCmd& command)
{
    if (!gbIsOkButton(command))
        return S_OK;
    const auto instance = goQuery<IZvrTaskInstance>(command.moExtra);
    if (!moLaunchPage)
        return S_OK;

    // The host keeps its launch window open when this fails, so the user is told why, unless the page just has.
    const LatestHostError latestShown;
    const HRESULT result = glGuard([&] {
        // The page outlasts its launch, so this button may be that of a later launch of another kind.
        e_taskKind kind = kUnknownTask;
        glCheck(glReadTaskKind(instance, kind));
        return kind == kConvertTask ? moLaunchPage->mlSave(instance) : S_OK;
    });
    if (FAILED(result))
        gvShowRefusalError(GetAncestor(moLaunchPage->mhHandle(), GA_ROOT), result);
    return result;
}
