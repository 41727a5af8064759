// The conversion settings page's task variables.

#include "ui/convert/ConversionSettingsPageDlg.h"

#include "core/task/HostErrorText.h"
#include "core/task/TaskValues.h"
#include "platform/ui/MessageBox.h"
#include "res/ConvertDialogs.h"
#include "ui/common/AdministrationCaption.h"
#include "ui/convert/options/CAdvancedConvOpDlg.h"

#include <algorithm>

namespace
{
constexpr wchar_t kFormatVariable[] = L"FileFormat";
constexpr wchar_t kSourceRefsVariable[] = L"SourceRefs";

// Bits of "SourceRefs"
constexpr long kAsBuiltRefs = 1;
constexpr long kLatestRefs = 2;
constexpr long kMayChangeRefs = 4;
} // namespace

HRESULT CConversionSettingsPageDlg::mlLoad(IUnknown* task, int fileKinds)
{
    mlFileKinds = fileKinds;
    mlLoadResult = glGuard([&] { mvLoadValues(task); });
    const HRESULT arranged = glGuard([&] { mvOnFormatChanged(); });
    return FAILED(mlLoadResult) ? mlLoadResult : arranged;
}

HRESULT CConversionSettingsPageDlg::mlSave(IUnknown* task)
{
    // Nobody has seen the defaults that would replace the administrator's settings.
    if (mbLaunchMode && FAILED(mlLoadResult))
        return mlLoadResult;

    return glGuard([&] {
        const long format = mlGetFormat();
        // Read before anything is written, so that a save that fails on it has written nothing. A pattern that cannot
        // be converted uses no card variable.
        const std::wstring secondPath =
            mbLaunchMode ? goFindTaskValue(task, kOutputPath2Variable, goToText).value_or(std::wstring()) : L"";
        mvSaveFormatOptions(task);
        moUnconverted.mvWrite(task, kFormatVariable, _variant_t(format));
        moUnconverted.mvWrite(task, kSourceRefsVariable, _variant_t(mlReadSourceRefs()));
        // The used variables follow the pattern, so a pattern that the user was not shown keeps them as they are.
        if (mbLaunchMode && moUnconverted.mbMayWrite(kOutputPathVariable))
            mvSaveOutputPath(task, secondPath);
        moSheetsPage.mvSave(task);
        moConfsPage.mvSave(task);
        moAsmPage.mvSave(task);
        moPartPage.mvSave(task);
    });
}

// A value that cannot be converted takes its default, as a missing one does, and the load goes on: the save then writes
// the default in its place, and nothing else of the task's.
void CConversionSettingsPageDlg::mvLoadValues(IUnknown* task)
{
    moUnconverted.mvClear();
    const bool formatIsFixed = mbLoadFormat(task);
    // "<Prompt the user>" offers no paper space, but a stored format that the page cannot show (one that cannot be
    // converted, an unknown code or name) may have.
    moSheetsPage.mvKeepPaperSpace(!formatIsFixed);
    moSheetsPage.mvLoad(task);
    moConfsPage.mvLoad(task);
    moAsmPage.mvLoad(task);
    moPartPage.mvLoad(task);
    const long sourceRefs = moUnconverted.moFind(task, kSourceRefsVariable, glToLong).value_or(kMayChangeRefs);
    mvShowSourceRefs(sourceRefs);
    if (!mbLaunchMode)
        return;

    const bool promptOutput = moUnconverted.moFind(task, kPromptOutputVariable, gbToBool).value_or(true);
    moOutputPath.mvSetText(moUnconverted.moFind(task, kOutputPathVariable, goToText).value_or(std::wstring()));
    moOpenChoices = {.mbFormat = !formatIsFixed,
                     .mbOutputPath = promptOutput,
                     .mbSourceRefs = (sourceRefs & kMayChangeRefs) != 0,
                     .mbConfs = moConfsPage.mbUserCanChangeConfs(),
                     .mbMultiConf = moConfsPage.mbUserCanChangeMulti(),
                     .mbSheets = moSheetsPage.mbUserCanChangeSheets(),
                     .mbMultiSheet = moSheetsPage.mbUserCanChangeMulti(),
                     .mbAssembly3dPdf = moAsmPage.mbUserCanChange(),
                     .mbPart3dPdf = moPartPage.mbUserCanChange()};
}

// A task has its format as a code or as the format's name. False, with the first item selected, when the list lacks it.
bool CConversionSettingsPageDlg::mbLoadFormat(IUnknown* task)
{
    const auto findItem = [this](const VARIANT& stored) {
        return stored.vt == VT_BSTR ? moFormats.mlFindText(goToText(stored)) : moFormats.mlFindData(glToLong(stored));
    };
    const int item = moUnconverted.moFind(task, kFormatVariable, findItem).value_or(-1);
    moFormats.mvSelect(std::max(item, 0));
    return item >= 0;
}

void CConversionSettingsPageDlg::mvShowSourceRefs(long flags) const
{
    moItem(IDC_REFS_AS_BUILT).mvCheck(flags & kAsBuiltRefs);
    moItem(IDC_REFS_LATEST).mvCheck(!(flags & kAsBuiltRefs));
    moItem(IDC_REFS_ALLOW).mvCheck(flags & kMayChangeRefs);
}

long CConversionSettingsPageDlg::mlReadSourceRefs() const
{
    return (moItem(IDC_REFS_AS_BUILT).mbIsChecked() ? kAsBuiltRefs : kLatestRefs) |
           (moItem(IDC_REFS_ALLOW).mbIsChecked() ? kMayChangeRefs : 0);
}

// The macro refers to the options of every format, so each needs a value even if its dialog was never opened.
void CConversionSettingsPageDlg::mvSaveFormatOptions(IUnknown* task) const
{
    for (const e_outputFormat format : kFormatsWithOptions)
        CAdvancedConvOpDlg(task, format, {}, moVault).mvSaveWithoutUI(mhHandle(), mbLaunchMode);
}

void CConversionSettingsPageDlg::mvSaveOutputPath(IUnknown* task, const std::wstring& secondPath) const
{
    const std::wstring pattern = moOutputPath.moGetText();
    gvSetTaskValue(task, kOutputPathVariable, goTextVariant(pattern));
    moCardVariables.mvSaveUsed(task, pattern, secondPath);
}

// The rows that the launch hides for the format now chosen, and those of a page that it does not hand over at all, show
// nothing.
void CConversionSettingsPageDlg::mvWithholdUnseen()
{
    const bool asked = mbUserCanChange();
    const SettingsLayout layout = goGetLaunchLayout(moOpenChoices, mlGetFormat(), mlFileKinds);
    moUnconverted.mvWithholdNone();
    if (!asked)
        moUnconverted.mvWithholdAll();
    moUnconverted.mvWithhold(!moOpenChoices.mbOutputPath, {kOutputPathVariable});
    moConfsPage.mvWithholdUnseen(asked && layout.mbConfsTab);
    moSheetsPage.mvWithholdUnseen(asked && layout.mbSheetsTab);
    moAsmPage.mvWithholdUnseen(asked && layout.mbAssemblyTab);
    moPartPage.mvWithholdUnseen(asked && layout.mbPartTab);
}

// Each page counts what it shows as told, so every page is asked.
HRESULT CConversionSettingsPageDlg::mlTakeUntoldDefault()
{
    HRESULT first = S_OK;
    for (const HRESULT failure :
         {moUnconverted.mlTakeUntold(), moSheetsPage.mlTakeUntoldDefault(), moConfsPage.mlTakeUntoldDefault(),
          moAsmPage.mlTakeUntoldDefault(), moPartPage.mlTakeUntoldDefault()})
    {
        if (SUCCEEDED(first))
            first = failure;
    }
    return first;
}

void CConversionSettingsPageDlg::mvTellShownDefaults(HWND owner)
{
    constexpr TranslatedText kShowingDefaults{
        211,
        L"Some of the task's conversion settings are stored in a form that cannot be used; the page shows defaults in "
        L"their place."};

    if (const HRESULT failure = mlTakeUntoldDefault(); FAILED(failure))
        glMessageBox(owner, goTranslate(kShowingDefaults) + L"\n" + goGetHostErrorText(failure), MB_OK | MB_ICONWARNING,
                     goTranslate(kAdministrationCaption));
}
