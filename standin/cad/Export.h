#pragma once

// The ways of writing an output. It holds no geometry, only a record (standin/document/Record.h) with the keys:
//
//     format                    the extension in lower case, "3d pdf" or "step 242"
//     source                    the document's path
//     configuration, sheets     what of a model or a drawing it holds
//     vxPDFExportInColor, ...   every user setting that bears on the format
//     tessellation number, tessellation angle                    STL
//     flat patterns, sheet metal options                         a part's DXF or DWG
//     theme, standard views, more views, view after saving       3D PDF
//     calls                     what the macro did to the 3D PDF's data before it was published, in its order
//     items                     the texts that a drawing's items show, when it has any
//
// The document's events come first, so that a listener can still make the folder or free the file.

#include "standin/cad/Document.h"

struct SaveResult
{
    long mlErrors = 0;   ///< vxSaveErrors_e
    long mlWarnings = 0; ///< vxSaveWarnings_e
};

SaveResult goSaveAs(Document& document, const std::wstring& path, const ExportPdfData* pdfData);
bool gbExportFlatPatterns(Document& part, const std::wstring& path, bool singleFile, long options);
vxPublishTo3DPDF_e glPublish3DPdf(Document& document, const MBD3DPdfData& data);
vxPublishStep242_e glPublishStep242(Document& document, const std::wstring& path);
