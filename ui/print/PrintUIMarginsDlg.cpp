/*
 * Shows the margins, header and footer that the task leaves to the user and stores what was
 * chosen. Loading notes in three flags which sections prompt, then fills each of those or hides it
 * and pulls up what lies below. Saving goes by the flags, since it overwrites the variables they
 * came from. Header and footer share their code through a table of what differs between them.
 * Write failures gather in one record, so that each prompted section is tried before a single
 * message appears. The control groups must be declared before they are hidden, moved, anchored or
 * enabled.
 */
#include "ui/print/PrintUIMarginsDlg.h"

#include "core/task/HostErrorText.h"
#include "core/task/TaskValues.h"
#include "core/task/Translation.h"
#include "platform/ui/MessageBox.h"
#include "platform/win/Text.h"
#include "ui/print/PageSections.h"
#include "ui/print/PrintVariables.h"

#include <span>
#include <string>
#include <vector>

namespace
{
/// A control's text as a name within a sentence: without its access key and its colon.
std::wstring goGetCaption(const Control& control)
{
    // "&Top:" becomes "Top", fit to stand in a list of settings.
    std::wstring text = control.moGetText();
    std::erase(text, L'&');
    return goTrimRight(text, L": ");
}

// The header's and the footer's groups are numbered from the top down.
enum e_controlGroup
{
    kHeaderFrame = 1,
    kHeaderLabels,
    kHeaderEdits,
    kFooterFrame,
    kFooterLabels,
    kFooterEdits,
    // The margin groups are numbered past kFooterEdits, so the loop in mvCloseGap, which ends
    // there, never moves them. A new group that should move up with the footer needs a number
    // before that end.
    kMarginLabels,
    kMarginEdits
};

constexpr int kAnchorRow = kAnchorLeft | kAnchorTop | kAnchorRight;
constexpr int kAnchorColumn = kAnchorTop | kAnchorLeftShare | kAnchorRightShare;
// Negative, so that a missing variable fails the same test as a negative margin, while 0 remains a
// margin to show.
constexpr long kNoMargin = -1;
} // namespace

// What tells the header from the footer, so that filling, hiding and storing are written once. The
// fields are a view of a table that must outlive the section.
struct PrintUIMarginsDlg::TextSection
{
    const wchar_t* moTypeVariable;
    int mlBox;
    int mlCheckBox;
    std::span<const SectionField> moFields;
    e_controlGroup mlFrame;
    e_controlGroup mlLabels;
    e_controlGroup mlEdits;
};

const PrintUIMarginsDlg::TextSection PrintUIMarginsDlg::kHeader{
    kHeaderTypeVariable, IDC_HEADER_GROUP, IDC_HEADER_USE, kHeaderFields, kHeaderFrame, kHeaderLabels, kHeaderEdits};
const PrintUIMarginsDlg::TextSection PrintUIMarginsDlg::kFooter{
    kFooterTypeVariable, IDC_FOOTER_GROUP, IDC_FOOTER_USE, kFooterFields, kFooterFrame, kFooterLabels, kFooterEdits};

/// What a Print could not write, told once every section has had its turn.
struct PrintUIMarginsDlg::Unwritten
{
    HRESULT mlFirstFailure = S_OK;
    std::vector<std::wstring> moSettings; ///< as the tab names them
    int mlFirstField = 0;                 ///< the first edit whose text was not written
};

PrintUIMarginsDlg::PrintUIMarginsDlg(IZvrTaskInstance* instance)
    : CDllDlg(IDD_PRINT_MARGINS_TAB, L"PrintUIMarginsDlg", instance)
{
}

bool PrintUIMarginsDlg::mbIsNeeded() const
{
    // Asks the task's variables, not the flags, which hold their initial true until the tab has
    // loaded. After a save the answer can differ, since a header type of 1 has by then become 0 or
    // 2.
    return mbPrompts(kMarginTypeVariable) || mbPrompts(kHeaderTypeVariable) || mbPrompts(kFooterTypeVariable);
}

bool PrintUIMarginsDlg::mbPrompts(const wchar_t* typeVariable) const
{
    // The fallback equals the number it is compared with, so a task without the variable prompts
    // too.
    return mlReadInt(typeVariable, kPromptForSection) == kPromptForSection;
}

void PrintUIMarginsDlg::mvInitControls()
{
    mvDeclareGroups();
    mvFillControls();
    mvUseTabBackground();
    if (moInstance)
        mvAnchorControls();
    else
        mvEnd(IDCANCEL);
}

void PrintUIMarginsDlg::mvDeclareGroups()
{
    mvAddControls(kHeaderFrame, {IDC_HEADER_GROUP, IDC_HEADER_USE});
    mvAddControls(kHeaderLabels, {IDC_HEADER_LEFT_LABEL, IDC_HEADER_CENTER_LABEL, IDC_HEADER_RIGHT_LABEL});
    mvAddControls(kHeaderEdits, {IDC_HEADER_LEFT, IDC_HEADER_CENTER, IDC_HEADER_RIGHT});
    mvAddControls(kFooterFrame, {IDC_FOOTER_GROUP, IDC_FOOTER_USE});
    mvAddControls(kFooterLabels, {IDC_FOOTER_LEFT_LABEL, IDC_FOOTER_CENTER_LABEL, IDC_FOOTER_RIGHT_LABEL});
    mvAddControls(kFooterEdits, {IDC_FOOTER_LEFT, IDC_FOOTER_CENTER, IDC_FOOTER_RIGHT});
    mvAddControls(kMarginLabels,
                  {IDC_MARGIN_TOP_LABEL, IDC_MARGIN_BOTTOM_LABEL, IDC_MARGIN_LEFT_LABEL, IDC_MARGIN_RIGHT_LABEL});
    // The units belong to the edits' group, so they are enabled, hidden and anchored together with
    // the numbers they follow.
    mvAddControls(kMarginEdits,
                  {IDC_MARGIN_TOP, IDC_MARGIN_BOTTOM, IDC_MARGIN_LEFT, IDC_MARGIN_RIGHT, IDC_MARGIN_TOP_UNIT,
                   IDC_MARGIN_BOTTOM_UNIT, IDC_MARGIN_LEFT_UNIT, IDC_MARGIN_RIGHT_UNIT});
}

void PrintUIMarginsDlg::mvAnchorControls()
{
    mvFixCtrls({IDC_MARGINS_GROUP, IDC_MARGINS_OF_PRINTER, IDC_MARGINS_CUSTOM, IDC_HEADER_GROUP, IDC_HEADER_USE,
                IDC_FOOTER_USE},
               kAnchorRow);
    // Only the footer takes up extra height: its box is anchored on all sides and its edits at the
    // bottom too, while the sections above keep their height. The footer's check box shares a
    // group with the box but needs a different anchor, so both are anchored by id.
    mvFixCtrl(IDC_FOOTER_GROUP, kAnchorAll);
    for (const int group : {kMarginLabels, kMarginEdits, kHeaderLabels, kHeaderEdits, kFooterLabels})
        mvFixGroup(group, kAnchorColumn);
    mvFixGroup(kFooterEdits, kAnchorColumn | kAnchorBottom);
}

// Each section is a choice of its own, so one that cannot be written does not cost the user the others.
void PrintUIMarginsDlg::mvExchangeData(DataExchange& exchange)
{
    if (!exchange.mbIsSaving())
        return mvInitFromTaskVariables();
    Unwritten unwritten;
    if (mbMarginPrompt)
        mvStoreMargins(unwritten);
    if (mbHeaderPrompt)
        mvStoreTexts(unwritten, kHeader);
    if (mbFooterPrompt)
        mvStoreTexts(unwritten, kFooter);
    if (FAILED(unwritten.mlFirstFailure))
        mvTellUnwritten(unwritten);
    // Comes after the message, so the user has read the whole list first. A record with failed
    // types alone has no field, and the exchange then goes through.
    if (unwritten.mlFirstField)
        exchange.mvFail(unwritten.mlFirstField);
}

void PrintUIMarginsDlg::mvOnCommand(int /*id*/, int code)
{
    // The id does not matter: mvUpdateControls works out every state afresh from the buttons, so a
    // click on any other button changes nothing.
    if (code == BN_CLICKED)
        mvUpdateControls();
}

void PrintUIMarginsDlg::mvInitFromTaskVariables()
{
    mbMarginPrompt = mbPrompts(kMarginTypeVariable);
    mbHeaderPrompt = mbPrompts(kHeaderTypeVariable);
    mbFooterPrompt = mbPrompts(kFooterTypeVariable);

    // The sections are settled from the top down, because closing the gap of the margins moves the
    // header and the footer before the header's own gap is measured. A hidden footer leaves no gap
    // to close, as nothing stands below it.
    if (mbMarginPrompt)
        mvFillMargins();
    else
        mvHideMargins();

    if (mbHeaderPrompt)
    {
        mvFillTexts(kHeader);
    }
    else
    {
        mvHideTexts(kHeader);
        mvCloseGap(IDC_HEADER_GROUP, IDC_FOOTER_GROUP, kFooterFrame);
    }

    if (mbFooterPrompt)
        mvFillTexts(kFooter);
    else
        mvHideTexts(kFooter);
    mvUpdateControls();
}

void PrintUIMarginsDlg::mvFillMargins()
{
    // The printer's own margins are the starting choice even when the task holds numbers. Those
    // are filled in all the same, ready for a switch to custom margins.
    moItem(IDC_MARGINS_OF_PRINTER).mvCheck(true);
    for (const SectionField& field : kMarginFields)
    {
        // A margin of 0 is shown as "0"; a missing or negative one leaves its edit as it was.
        if (const long margin = mlReadInt(field.moVariable, kNoMargin); margin >= 0)
            moItem(field.mlControl).mvSetText(std::to_wstring(margin));
    }
}

void PrintUIMarginsDlg::mvHideMargins()
{
    for (const int id : {IDC_MARGINS_GROUP, IDC_MARGINS_OF_PRINTER, IDC_MARGINS_CUSTOM})
        mbShowCtrl(id, false);
    mvShowGroup(kMarginLabels, false);
    mvShowGroup(kMarginEdits, false);
    mvCloseGap(IDC_MARGINS_GROUP, IDC_HEADER_GROUP, kHeaderFrame);
}

void PrintUIMarginsDlg::mvFillTexts(const TextSection& section)
{
    // Only the texts come from the task. The section's check box is not touched here.
    for (const SectionField& field : section.moFields)
        moItem(field.mlControl).mvSetText(moReadText(field.moVariable));
}

void PrintUIMarginsDlg::mvHideTexts(const TextSection& section)
{
    for (const int group : {section.mlFrame, section.mlLabels, section.mlEdits})
        mvShowGroup(group, false);
}

void PrintUIMarginsDlg::mvCloseGap(int hiddenBox, int nextBox, int firstGroup)
{
    // The distance between the tops of the two boxes is the height to take out, spacing included.
    // It is measured from current positions, so calls add up: with boxes at 10, 110 and 210,
    // hiding the margins moves the header to 10 and the footer to 110, and hiding the header then
    // moves the footer by another 100 to 10.
    const int gap = moGetCtrlPos(nextBox).top - moGetCtrlPos(hiddenBox).top;
    for (int group = firstGroup; group <= kFooterEdits; ++group)
        mvMoveGroup(group, 0, -gap);
}

void PrintUIMarginsDlg::mvUpdateControls()
{
    const auto follow = [this](int button, int labels, int edits) {
        mvEnableGroup(labels, moItem(button).mbIsChecked());
        mvEnableGroup(edits, moItem(button).mbIsChecked());
    };
    follow(IDC_MARGINS_CUSTOM, kMarginLabels, kMarginEdits);
    follow(IDC_HEADER_USE, kHeaderLabels, kHeaderEdits);
    follow(IDC_FOOTER_USE, kFooterLabels, kFooterEdits);
}

// A type's failure does not fail the exchange: the printing goes on whatever this tab could write.
void PrintUIMarginsDlg::mvStoreType(Unwritten& unwritten, int box, const wchar_t* variable, long type) const
{
    mvWrite(unwritten, variable, _variant_t(type), box, 0, 0);
}

// The print macro takes every type but the printer's own for custom margins, so the prompt's number stays.
void PrintUIMarginsDlg::mvStoreMargins(Unwritten& unwritten) const
{
    // Only the type is written here, so the margin variables keep what they held.
    if (!moItem(IDC_MARGINS_CUSTOM).mbIsChecked())
        return mvStoreType(unwritten, IDC_MARGINS_GROUP, kMarginTypeVariable, kSectionOff);

    mvStoreType(unwritten, IDC_MARGINS_GROUP, kMarginTypeVariable, kPromptForSection);
    // A negative entry is stored as 0. Each field is tried even if the type or an earlier field
    // has failed.
    for (const SectionField& field : kMarginFields)
        mvWrite(unwritten, field.moVariable, _variant_t(std::max(mlGetNumber(field.mlControl), 0L)), IDC_MARGINS_GROUP,
                field.mlLabel, field.mlControl);
}

void PrintUIMarginsDlg::mvStoreTexts(Unwritten& unwritten, const TextSection& section) const
{
    const bool custom = moItem(section.mlCheckBox).mbIsChecked();
    // Unlike the margins, a used header or footer changes its type from 1 to 2, so the variable no
    // longer says that it prompts.
    mvStoreType(unwritten, section.mlBox, section.moTypeVariable, custom ? kCustomSection : kSectionOff);
    if (!custom)
        return;
    for (const SectionField& field : section.moFields)
        mvWrite(unwritten, field.moVariable, goTextVariant(moItem(field.mlControl).moGetText()), section.mlBox,
                field.mlLabel, field.mlControl);
}

void PrintUIMarginsDlg::mvWrite(Unwritten& unwritten, const wchar_t* variable, const VARIANT& value, int box, int label,
                                int field) const
{
    const HRESULT result = glWriteTaskValue(moInstance, variable, value);
    if (SUCCEEDED(result))
        return;
    // The first failure and the first field are kept separately. If the margin type fails and then
    // a header text, the message explains the type's error, while the focus field is the header's
    // edit, because a type passes 0 as its field.
    if (SUCCEEDED(unwritten.mlFirstFailure))
        unwritten.mlFirstFailure = result;
    if (!unwritten.mlFirstField)
        unwritten.mlFirstField = field;

    // A type is named by its box alone, a field by box and label, as in "Header - Left".
    std::wstring setting = goGetCaption(moItem(box));
    if (label)
        setting += L" - " + goGetCaption(moItem(label));
    unwritten.moSettings.push_back(std::move(setting));
}

void PrintUIMarginsDlg::mvTellUnwritten(const Unwritten& unwritten) const
{
    constexpr TranslatedText kNotWritten{201, L"These settings could not be written to the task:"};

    // Lists each setting on a line of its own, but gives the reason for the first failure only.
    std::wstring text = goTranslate(kNotWritten);
    for (const std::wstring& setting : unwritten.moSettings)
        text += L"\n" + setting;
    glMessageBox(mhHandle(), text + L"\n\n" + goGetHostErrorText(unwritten.mlFirstFailure));
}
