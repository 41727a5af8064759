#include "ui/print/MarginsDlg.h"

#include "ui/print/PageSections.h"

#include <algorithm>

CMarginsDlg::CMarginsDlg() : CPrintPageDlg(IDD_MARGINS_PAGE, L"MarginsDlg")
{
    for (const SectionField& place : kMarginFields)
        moMargins.push_back({place});
    for (const SectionField& place : kHeaderFields)
        moTexts.push_back({place});
    for (const SectionField& place : kFooterFields)
        moTexts.push_back({place});
}

void CMarginsDlg::mvInitControls()
{
    mvFixCtrls({IDC_MARGINS_GROUP, IDC_MARGINS_OF_PRINTER, IDC_MARGINS_PROMPT, IDC_MARGINS_CUSTOM, IDC_HEADER_GROUP,
                IDC_HEADER_NONE, IDC_HEADER_PROMPT, IDC_HEADER_CUSTOM, IDC_FOOTER_GROUP, IDC_FOOTER_NONE,
                IDC_FOOTER_PROMPT, IDC_FOOTER_CUSTOM},
               kAnchorLeft | kAnchorTop | kAnchorRight);
    mvFixCtrls({IDC_HEADER_LEFT_LABEL, IDC_HEADER_CENTER_LABEL, IDC_HEADER_RIGHT_LABEL, IDC_HEADER_LEFT,
                IDC_HEADER_CENTER, IDC_HEADER_RIGHT, IDC_FOOTER_LEFT_LABEL, IDC_FOOTER_CENTER_LABEL,
                IDC_FOOTER_RIGHT_LABEL, IDC_FOOTER_LEFT, IDC_FOOTER_CENTER, IDC_FOOTER_RIGHT},
               kAnchorTop | kAnchorLeftShare | kAnchorRightShare);
}

void CMarginsDlg::mvExchangeData(DataExchange& exchange)
{
    exchange.mvRadio({IDC_MARGINS_OF_PRINTER, IDC_MARGINS_PROMPT, IDC_MARGINS_CUSTOM}, mlMarginType);
    exchange.mvRadio({IDC_HEADER_NONE, IDC_HEADER_PROMPT, IDC_HEADER_CUSTOM}, mlHeaderType);
    exchange.mvRadio({IDC_FOOTER_NONE, IDC_FOOTER_PROMPT, IDC_FOOTER_CUSTOM}, mlFooterType);
    for (auto& [place, margin] : moMargins)
        exchange.mvFloat(place.mlControl, margin);
    for (auto& [place, text] : moTexts)
        exchange.mvText(place.mlControl, text);
}

void CMarginsDlg::mvReadVariables(Reader& reader)
{
    reader.mvRead(kMarginTypeVariable, mlMarginType);
    reader.mvRead(kHeaderTypeVariable, mlHeaderType);
    reader.mvRead(kFooterTypeVariable, mlFooterType);
    // Right before left, as tasks have always been read: a read that fails leaves the margins after it unread.
    for (const int side : {IDC_MARGIN_TOP, IDC_MARGIN_BOTTOM, IDC_MARGIN_RIGHT, IDC_MARGIN_LEFT})
    {
        auto& [place, margin] =
            *std::ranges::find(moMargins, side, [](const Field<float>& field) { return field.moPlace.mlControl; });
        reader.mvRead(place.moVariable, margin);
    }
    for (auto& [place, text] : moTexts)
        reader.mvRead(place.moVariable, text);
}

std::vector<CMarginsDlg::Variable> CMarginsDlg::moGetVariables() const
{
    std::vector<Variable> variables = {
        {kMarginTypeVariable, mlMarginType},
        {kHeaderTypeVariable, mlHeaderType},
        {kFooterTypeVariable, mlFooterType},
    };
    for (const auto& [place, margin] : moMargins)
        variables.emplace_back(place.moVariable, margin);
    for (const auto& [place, text] : moTexts)
        variables.emplace_back(place.moVariable, text);
    return variables;
}

void CMarginsDlg::mvUpdateControls()
{
    mvEnableFields(kMarginFields, IDC_MARGINS_CUSTOM);
    mvEnableFields(kHeaderFields, IDC_HEADER_CUSTOM);
    mvEnableFields(kFooterFields, IDC_FOOTER_CUSTOM);
}

void CMarginsDlg::mvEnableFields(std::span<const SectionField> fields, int customButton)
{
    for (const SectionField& field : fields)
        mbEnableCtrl(field.mlControl, moItem(customButton).mbIsChecked());
}
