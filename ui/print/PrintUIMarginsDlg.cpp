#include "ui/print/PrintUIMarginsDlg.h"

#include "ui/print/PageSections.h"
#include "ui/print/PrintVariables.h"

#include <span>

namespace
{
// The header's and the footer's groups are numbered from the top down.
enum e_controlGroup
{
    kHeaderFrame = 1,
    kHeaderLabels,
    kHeaderEdits,
    kFooterFrame,
    kFooterLabels,
    kFooterEdits,
    kMarginLabels,
    kMarginEdits
};

constexpr int kAnchorRow = kAnchorLeft | kAnchorTop | kAnchorRight;
constexpr int kAnchorColumn = kAnchorTop | kAnchorLeftShare | kAnchorRightShare;
constexpr long kNoMargin = -1;
} // namespace

struct PrintUIMarginsDlg::TextSection
{
    const wchar_t* moTypeVariable;
    int mlCheckBox;
    std::span<const SectionField> moFields;
    e_controlGroup mlFrame;
    e_controlGroup mlLabels;
    e_controlGroup mlEdits;
};

const PrintUIMarginsDlg::TextSection PrintUIMarginsDlg::kHeader{kHeaderTypeVariable, IDC_HEADER_USE, kHeaderFields,
                                                                kHeaderFrame,        kHeaderLabels,  kHeaderEdits};
const PrintUIMarginsDlg::TextSection PrintUIMarginsDlg::kFooter{kFooterTypeVariable, IDC_FOOTER_USE, kFooterFields,
                                                                kFooterFrame,        kFooterLabels,  kFooterEdits};

PrintUIMarginsDlg::PrintUIMarginsDlg(IZvrTaskInstance* instance)
    : CDllDlg(IDD_PRINT_MARGINS_TAB, L"PrintUIMarginsDlg", instance)
{
}

bool PrintUIMarginsDlg::mbIsNeeded() const
{
    return mbPrompts(kMarginTypeVariable) || mbPrompts(kHeaderTypeVariable) || mbPrompts(kFooterTypeVariable);
}

bool PrintUIMarginsDlg::mbPrompts(const wchar_t* typeVariable) const
{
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
    mvAddControls(kMarginEdits,
                  {IDC_MARGIN_TOP, IDC_MARGIN_BOTTOM, IDC_MARGIN_LEFT, IDC_MARGIN_RIGHT, IDC_MARGIN_TOP_UNIT,
                   IDC_MARGIN_BOTTOM_UNIT, IDC_MARGIN_LEFT_UNIT, IDC_MARGIN_RIGHT_UNIT});
}

void PrintUIMarginsDlg::mvAnchorControls()
{
    mvFixCtrls({IDC_MARGINS_GROUP, IDC_MARGINS_OF_PRINTER, IDC_MARGINS_CUSTOM, IDC_HEADER_GROUP, IDC_HEADER_USE,
                IDC_FOOTER_USE},
               kAnchorRow);
    mvFixCtrl(IDC_FOOTER_GROUP, kAnchorAll);
    for (const int group : {kMarginLabels, kMarginEdits, kHeaderLabels, kHeaderEdits, kFooterLabels})
        mvFixGroup(group, kAnchorColumn);
    mvFixGroup(kFooterEdits, kAnchorColumn | kAnchorBottom);
}

void PrintUIMarginsDlg::mvExchangeData(DataExchange& exchange)
{
    if (!exchange.mbIsSaving())
        return mvInitFromTaskVariables();
    if (mbMarginPrompt)
        mvStoreMargins(exchange);
    if (mbHeaderPrompt)
        mvStoreTexts(exchange, kHeader);
    if (mbFooterPrompt)
        mvStoreTexts(exchange, kFooter);
}

void PrintUIMarginsDlg::mvOnCommand(int /*id*/, int code)
{
    if (code == BN_CLICKED)
        mvUpdateControls();
}

void PrintUIMarginsDlg::mvInitFromTaskVariables()
{
    mbMarginPrompt = mbPrompts(kMarginTypeVariable);
    mbHeaderPrompt = mbPrompts(kHeaderTypeVariable);
    mbFooterPrompt = mbPrompts(kFooterTypeVariable);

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
    moItem(IDC_MARGINS_OF_PRINTER).mvCheck(true);
    for (const SectionField& field : kMarginFields)
    {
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

// The printing goes on after a failure, so it must not cost the user the other choices.
void PrintUIMarginsDlg::mvStoreType(const wchar_t* variable, long type) const
{
    mbWrite(variable, _variant_t(type));
}

// The print macro takes every type but the printer's own for custom margins, so the prompt's number stays.
void PrintUIMarginsDlg::mvStoreMargins(DataExchange& exchange) const
{
    if (!moItem(IDC_MARGINS_CUSTOM).mbIsChecked())
        return mvStoreType(kMarginTypeVariable, kSectionOff);

    mvStoreType(kMarginTypeVariable, kPromptForSection);
    for (const SectionField& field : kMarginFields)
        mvStore(exchange, field.mlControl, field.moVariable, std::max(mlGetNumber(field.mlControl), 0L));
}

void PrintUIMarginsDlg::mvStoreTexts(DataExchange& exchange, const TextSection& section) const
{
    const bool custom = moItem(section.mlCheckBox).mbIsChecked();
    mvStoreType(section.moTypeVariable, custom ? kCustomSection : kSectionOff);
    if (!custom)
        return;
    for (const SectionField& field : section.moFields)
        mvStore(exchange, field.mlControl, field.moVariable, moItem(field.mlControl).moGetText());
}
