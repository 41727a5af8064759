#pragma once

// The fields of the margins, the header and the footer, which the setup page and the print dialog's tab both have.

#include "res/PrintDialogs.h"

struct SectionField
{
    int mlControl;
    const wchar_t* moVariable;
};

inline constexpr SectionField kMarginFields[] = {
    {IDC_MARGIN_TOP, L"__printer_margintop"},
    {IDC_MARGIN_BOTTOM, L"__printer_marginbottom"},
    {IDC_MARGIN_LEFT, L"__printer_marginleft"},
    {IDC_MARGIN_RIGHT, L"__printer_marginright"},
};

inline constexpr SectionField kHeaderFields[] = {
    {IDC_HEADER_LEFT, L"__printer_headerleft"},
    {IDC_HEADER_CENTER, L"__printer_headercenter"},
    {IDC_HEADER_RIGHT, L"__printer_headerright"},
};

inline constexpr SectionField kFooterFields[] = {
    {IDC_FOOTER_LEFT, L"__printer_footerleft"},
    {IDC_FOOTER_CENTER, L"__printer_footercenter"},
    {IDC_FOOTER_RIGHT, L"__printer_footerright"},
};
