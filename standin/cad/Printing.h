#pragma once

// A print job is a "print" record in the journal (standin/document/Record.h), with the keys:
//
//     source, configuration or sheets, printer, copies
//     paper            the Windows paper code
//     orientation      "portrait" or "landscape"
//     scale            "fit", or the percentage
//     margins          "printer", or top|bottom|left|right in metres
//     header, footer   left|centre|right; empty for the document's own

#include "standin/cad/Document.h"

bool gbIsPrinterInstalled(const std::wstring& name);

/// `sheets` are positions from 1, none for all. What cannot be printed leaves an error message in the workspace.
void gvPrint(Document& document, const std::wstring& printer, const std::vector<long>& sheets, long copies);
