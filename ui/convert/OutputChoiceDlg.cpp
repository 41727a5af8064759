/*
 * Shows two sets of flags and a name from a task as radio buttons, check boxes and a text box, and
 * reads them back from those controls on saving. A Kind supplies the control ids, the variable
 * names and the format test, so the code knows nothing of what is being chosen. Loading, clicks on
 * the choice and changes of format all end in mvUpdateControls, which enables and arranges
 * everything. Task values pass through moUnconverted both ways, and it also holds back those that
 * mvWithholdUnseen names.
 */
#include "ui/convert/OutputChoiceDlg.h"

#include "core/task/TaskValues.h"
#include "core/task/Translation.h"

namespace
{
constexpr int kMargin = 2;
constexpr int kChoiceGroup = 1;

constexpr TranslatedText kDefaultName{54, L"Default"};

// A bit of both variables, and the value of one that was never written.
constexpr long kUserMayChange = 1;

// Bits of the choice variable
constexpr long kOutputAll = 2;
constexpr long kOutputLastActive = 4;
constexpr long kOutputNamed = 8;

// Bits of the multi-output variable
constexpr long kAllInOneFile = 2;
constexpr long kOneFileEach = 4;
} // namespace

// The kind is kept by reference and must outlive the page.
COutputChoiceDlg::COutputChoiceDlg(const Kind& kind, bool launchMode)
    : CStackedPageDlg(kind.mlTemplate, kind.moLayoutName, kMargin), moKind(kind), mbLaunchMode(launchMode)
{
}

void COutputChoiceDlg::mvSetFormat(e_outputFormat format)
{
    mlFormat = format;
    mvUpdateControls();
}

void COutputChoiceDlg::mvLoad(IUnknown* task)
{
    // As on the page that holds this one, a value that cannot be converted takes its default.
    moUnconverted.mvClear();
    // The default of 1 has neither the named nor the last-active bit, so the page shows "all" with
    // the permission ticked.
    const long choice = moUnconverted.moFind(task, moKind.moChoiceVariable, glToLong).value_or(kUserMayChange);
    mvShowChoiceFlags(choice);
    if (const Control name = moItem(moKind.mlName); choice & kOutputNamed)
        name.mvSetText(moUnconverted.moFind(task, moKind.moNameVariable, goToText).value_or(name.moGetText()));

    const long multi = moUnconverted.moFind(task, moKind.moMultiVariable, glToLong).value_or(kUserMayChange);
    mvShowMultiFlags(multi);

    // Both stay false outside launch mode, where mvUpdateControls shows the groups without asking
    // for them. They must be set before that call.
    mbChoiceOpen = mbLaunchMode && (choice & kUserMayChange);
    mbMultiOpen = mbLaunchMode && (multi & kUserMayChange);
    mvUpdateControls();
}

void COutputChoiceDlg::mvSave(IUnknown* task) const
{
    const long choice = mlReadChoiceFlags();
    moUnconverted.mvWrite(task, moKind.moChoiceVariable, _variant_t(choice));
    // With another choice the stored name is left as it is.
    if (choice & kOutputNamed)
        moUnconverted.mvWrite(task, moKind.moNameVariable, goTextVariant(moItem(moKind.mlName).moGetText()));
    moUnconverted.mvWrite(task, moKind.moMultiVariable, _variant_t(mlReadMultiFlags()));
}

void COutputChoiceDlg::mvWithholdUnseen(bool tabOffered)
{
    // Starts afresh, so that a variable withheld by an earlier call is written again once its
    // controls are shown.
    moUnconverted.mvWithholdNone();
    moUnconverted.mvWithhold(!tabOffered || !mbChoiceOpen, {moKind.moChoiceVariable, moKind.moNameVariable});
    moUnconverted.mvWithhold(!tabOffered || !mbMultiOpen || !moKind.mbIsMultiFormat(mlFormat),
                             {moKind.moMultiVariable});
}

void COutputChoiceDlg::mvInitControls()
{
    mvAddControls(kChoiceGroup, {moKind.mlChoiceBox, moKind.mlAll, moKind.mlLastActive, moKind.mlNamed, moKind.mlName,
                                 moKind.mlChoiceAllow});
    mvAddControls(kMultiGroup, {moKind.mlMultiBox, moKind.mlFileEach, moKind.mlOneFile, moKind.mlMultiAllow});
    mvShowChoiceFlags(kOutputAll);
    mvShowMultiFlags(kOneFileEach);
    moItem(moKind.mlName).mvSetText(goTranslate(kDefaultName));
    mvUpdateControls();
}

void COutputChoiceDlg::mvOnCommand(int id, int code)
{
    if (code == BN_CLICKED && (id == moKind.mlAll || id == moKind.mlLastActive || id == moKind.mlNamed))
        mvUpdateControls();
}

void COutputChoiceDlg::mvUpdateControls()
{
    mbEnableCtrl(moKind.mlName, moItem(moKind.mlNamed).mbIsChecked());
    mvEnableGroup(kMultiGroup, mbCanShareFile());

    mvEndBoxBelow(moKind.mlChoiceBox, mbLaunchMode ? moKind.mlName : moKind.mlChoiceAllow);
    mvEndBoxBelow(moKind.mlMultiBox, mbLaunchMode ? mlGetLastMultiOption() : moKind.mlMultiAllow);

    const bool showChoice = !mbLaunchMode || mbChoiceOpen;
    const bool showMulti = (!mbLaunchMode || mbMultiOpen) && moKind.mbIsMultiFormat(mlFormat);
    mvStackGroups({{kChoiceGroup, moKind.mlChoiceBox, moKind.mlChoiceBox, showChoice},
                   {kMultiGroup, moKind.mlMultiBox, moKind.mlMultiBox, showMulti}});
    // Comes after the stacking, because the permission boxes belong to the groups that it shows.
    if (mbLaunchMode)
    {
        mbShowCtrl(moKind.mlChoiceAllow, false);
        mbShowCtrl(moKind.mlMultiAllow, false);
    }
}

bool COutputChoiceDlg::mbCanShareFile() const
{
    return moKind.mbIsMultiFormat(mlFormat) && !moItem(moKind.mlLastActive).mbIsChecked();
}

// Named wins over last active, and without either bit it is "all": 8 + 4 selects named, and 1
// alone selects all.
void COutputChoiceDlg::mvShowChoiceFlags(long flags) const
{
    int chosen = moKind.mlAll;
    if (flags & kOutputNamed)
        chosen = moKind.mlNamed;
    else if (flags & kOutputLastActive)
        chosen = moKind.mlLastActive;

    for (const int radio : {moKind.mlAll, moKind.mlLastActive, moKind.mlNamed})
        moItem(radio).mvCheck(radio == chosen);
    moItem(moKind.mlChoiceAllow).mvCheck(flags & kUserMayChange);
}

long COutputChoiceDlg::mlReadChoiceFlags() const
{
    const long permission = moItem(moKind.mlChoiceAllow).mbIsChecked() ? kUserMayChange : 0;
    if (moItem(moKind.mlNamed).mbIsChecked())
        return kOutputNamed | permission;
    return (moItem(moKind.mlAll).mbIsChecked() ? kOutputAll : kOutputLastActive) | permission;
}

void COutputChoiceDlg::mvShowMultiFlags(long flags) const
{
    // Only the one-file bit is tested, so 4, 1 and 0 all select a file for each.
    moItem(moKind.mlOneFile).mvCheck(flags & kAllInOneFile);
    moItem(moKind.mlFileEach).mvCheck(!(flags & kAllInOneFile));
    moItem(moKind.mlMultiAllow).mvCheck(flags & kUserMayChange);
}

long COutputChoiceDlg::mlReadMultiFlags() const
{
    const long permission = moItem(moKind.mlMultiAllow).mbIsChecked() ? kUserMayChange : 0;
    // The button can stay checked while its group is disabled, so its state alone is not enough.
    // With one file checked, last active chosen and the permission ticked, the result is 4 + 1 =
    // 5.
    const bool inOneFile = mbCanShareFile() && moItem(moKind.mlOneFile).mbIsChecked();
    return (inOneFile ? kAllInOneFile : kOneFileEach) | permission;
}
