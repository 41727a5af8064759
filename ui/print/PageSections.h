#pragma once

// The fields of the margins, the header and the footer, which the setup page and the print dialog's tab both have.

#include "res/PrintDialogs.h"

struct SectionField
{
    int mlControl;
    int mlLabel;
    const wchar_t* moVariable;
};

inline constexpr SectionField kMarginFields[] = {
    {IDC_MARGIN_TOP, IDC_MARGIN_TOP_LABEL, L"__printer_margintop"},
    {IDC_MARGIN_BOTTOM, IDC_MARGIN_BOTTOM_LABEL, L"__printer_marginbottom"},
    {IDC_MARGIN_LEFT, IDC_MARGIN_LEFT_LABEL, L"__printer_marginleft"},
    {IDC_MARGIN_RIGHT, IDC_MARGIN_RIGHT_LABEL, L"__printer_marginright"},
};

inline constexpr SectionField kHeaderFields[] = {
    {IDC_HEADER_LEFT, IDC_HEADER_LEFT_LABEL, L"__printer_headerleft"},
    {IDC_HEADER_CENTER, IDC_HEADER_CENTER_LABEL, L"__printer_headercenter"},
    {IDC_HEADER_RIGHT, IDC_HEADER_RIGHT_LABEL, L"__printer_headerright"},
};

inline constexpr SectionField kFooterFields[] = {
    {IDC_FOOTER_LEFT, IDC_FOOTER_LEFT_LABEL, L"__printer_footerleft"},
    {IDC_FOOTER_CENTER, IDC_FOOTER_CENTER_LABEL, L"__printer_footercenter"},
    {IDC_FOOTER_RIGHT, IDC_FOOTER_RIGHT_LABEL, L"__printer_footerright"},
};
