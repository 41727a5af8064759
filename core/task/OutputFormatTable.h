#pragma once

#include <map>
#include <string>

/// The codes that tasks store as "FileFormat".
enum e_outputFormat : long
{
    kFormatPromptUser = 0, // no format: the user chooses one at launch
    kFormat3dPdf = 1,
    kFormat3dXml = 2,
    kFormatAcis = 3,
    kFormatIllustrator = 4,
    kFormatPdf = 5,
    kFormatPhotoshop = 6,
    kFormatUlvanta = 7,
    kFormatDxf = 8,
    kFormatDwg = 9,
    kFormatOvisto = 10,
    kFormatHcg = 11,
    kFormatHsf = 12,
    kFormatIges = 13,
    kFormatJpeg = 14,
    kFormatXaml = 15,
    kFormatParasolid = 16,
    kFormatParasolidBinary = 17,
    kFormatStep = 18,
    kFormatStl = 19,
    kFormatTif = 20,
    kFormatVdafs = 21,
    kFormatVrml = 22,
    kFormatOvistoHtml = 23
};

/// The display text of each format, in code order. A format's text ends in its file patterns, as in "ACIS (*.sat)".
using OutputFormatTable = std::map<e_outputFormat, std::wstring>;

/// The one table. It is translated at its first use, never while the module loads: loading the string library under
/// the loader's lock could deadlock.
const OutputFormatTable& goGetOutputFormats();

/// Empty for a code that is no format's.
std::wstring goGetOutputFormatName(long code);
