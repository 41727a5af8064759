/*
 * Sorts output formats by fixed comparisons, the multi-sheet test building on the other two, and
 * cuts a file extension out of a format's name.
 */
#include "ui/convert/FormatTraits.h"

bool gbIsMultiConfFormat(e_outputFormat format)
{
    return format == kFormatPromptUser || format == kFormatOvisto || format == kFormatOvistoHtml;
}

bool gbIsMultiSheetFormat(e_outputFormat format)
{
    return gbIsMultiConfFormat(format) || format == kFormatPdf || gbHasPaperSpace(format);
}

bool gbHasPaperSpace(e_outputFormat format)
{
    return format == kFormatDxf || format == kFormatDwg;
}

std::wstring goGetFormatExtension(e_outputFormat format)
{
    const std::wstring name = goGetOutputFormatName(format);
    const size_t star = name.find(L'*');
    if (star == std::wstring::npos)
        return {};
    const std::wstring patterns = name.substr(star + 1);
    // For a name ending in "(*.htm;*.html)" the patterns are ".htm;*.html)", cut at index 4 to
    // ".htm".
    return patterns.substr(0, patterns.find_first_of(L";)"));
}
