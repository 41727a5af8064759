// The conversion settings page's task variables.

#include "ui/convert/ConversionSettingsPageDlg.h"

#include "core/task/TaskValues.h"
#include "res/ConvertDialogs.h"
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
        mvSaveFormatOptions(task);
        gvSetTaskValue(task, kFormatVariable, _variant_t(format));
        gvSetTaskValue(task, kSourceRefsVariable, _variant_t(mlReadSourceRefs()));
        if (mbLaunchMode)
            mvSaveOutputPath(task);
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
    const bool formatIsFixed = mbLoadFormat(task);
    // "<Prompt the user>" offers no paper space, but a stored format that the page cannot show (one that cannot be
    // converted, an unknown code or name) may have.
    moSheetsPage.mvKeepPaperSpace(!formatIsFixed);
    moSheetsPage.mvLoad(task);
    moConfsPage.mvLoad(task);
    moAsmPage.mvLoad(task);
    moPartPage.mvLoad(task);
    const long sourceRefs = goFindTaskValue(task, kSourceRefsVariable, glToLong).value_or(kMayChangeRefs);
    mvShowSourceRefs(sourceRefs);
    if (!mbLaunchMode)
        return;

    const bool promptOutput = goFindTaskValue(task, kPromptOutputVariable, gbToBool).value_or(true);
    moOutputPath.mvSetText(goFindTaskValue(task, kOutputPathVariable, goToText).value_or(std::wstring()));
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
bool CConversionSettingsPageDlg::mbLoadFormat(IUnknown* task) const
{
    const auto findItem = [this](const VARIANT& stored) {
        return stored.vt == VT_BSTR ? moFormats.mlFindText(goToText(stored)) : moFormats.mlFindData(glToLong(stored));
    };
    const int item = goFindTaskValue(task, kFormatVariable, findItem).value_or(-1);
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
        CAdvancedConvOpDlg(task, format, {}, moVault).mvSaveWithoutUI(mhHandle());
}

void CConversionSettingsPageDlg::mvSaveOutputPath(IUnknown* task) const
{
    const std::wstring pattern = moOutputPath.moGetText();
    gvSetTaskValue(task, kOutputPathVariable, goTextVariant(pattern));
    moCardVariables.mvSaveUsed(task, pattern, goGetTaskText(task, kOutputPath2Variable));
}
