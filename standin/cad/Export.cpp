#include "standin/cad/Export.h"

#include "platform/win/Files.h"
#include "platform/win/Text.h"
#include "standin/cad/Journal.h"
#include "standin/machine/Links.h"

#include <algorithm>

namespace
{
constexpr std::wstring_view kFormatsOfAll = L"ai html jpg pdf psd tif";
constexpr std::wstring_view kFormatsOfModels = L"3dxml hcg hsf igs sat step stl stp ulg vda wrl x_b x_t xaml";
constexpr std::wstring_view kDxfFormats = L"dxf dwg";
constexpr std::wstring_view kViewerFormats = L"ovprt ovasm ovdrw html";

std::wstring goFormatOf(const std::wstring& path)
{
    return goToLower(goExtension(path));
}

bool gbIsAmong(const std::wstring& format, std::wstring_view formats)
{
    return std::ranges::count(goSplit(formats, L" "), format) > 0;
}

bool gbCanSaveAs(const Document& document, const std::wstring& format)
{
    if (gbIsAmong(format, kFormatsOfAll))
        return true;
    if (document.mbIs(CadFile::kDrawing))
        return gbIsAmong(format, kDxfFormats) || format == L"ovdrw";
    return gbIsAmong(format, kFormatsOfModels) || format == (document.mbIs(CadFile::kPart) ? L"ovprt" : L"ovasm");
}

/// The names of the configurations or sheets that go into the file.
std::vector<std::wstring> goChooseSections(Document& document, const std::wstring& format, const ExportPdfData* pdfData)
{
    const Settings& settings = document.moWorkspace.moSettings;
    bool takesAll = false;
    if (gbIsAmong(format, kViewerFormats))
    {
        const long selection = settings.moGet<long>(vxOvistoSaveAsSelectionOption);
        if (selection == vxOvistoSaveSelected)
            return goSplit(settings.moGet<std::wstring>(vxEmodelSelectionList), L"\n");
        takesAll = selection == vxOvistoSaveAll;
    }
    else if (format == L"pdf" && document.mbIs(CadFile::kDrawing))
    {
        if (pdfData && !pdfData->moSheets.empty())
            return pdfData->moSheets;
        takesAll = true;
    }
    else if (gbIsAmong(format, kDxfFormats))
        takesAll = settings.moGet<long>(vxDxfMultiSheetOption) == vxDxfMultiSheet;
    return takesAll ? document.moFile.moSectionNames() : std::vector{document.moActiveSection().moName};
}

Record goDescribeOutput(const Document& document, const std::wstring& format, const std::vector<std::wstring>& sections)
{
    Record record = document.moDescribe(sections);
    record[L"format"] = format;
    record.merge(document.moWorkspace.moSettings.moForFormat(format));
    if (format == L"stl")
        record.merge(goReadTessellation(goReportedRevision()));

    std::vector<std::wstring> items;
    for (const std::wstring& name : sections)
        for (const CadFile::Item& item : document.moFile.moSections[*document.moFile.moFindSection(name)].moItems)
            items.push_back(item.moShownText);
    if (!items.empty())
        record[L"items"] = goJoinList(items);
    return record;
}

Record goDescribeActive(Document& document, const std::wstring& format)
{
    return goDescribeOutput(document, format, {document.moActiveSection().moName});
}

/// 0, or one of vxSaveErrors_e.
long glWrite(const Document& document, const std::wstring& path, const Record& record)
{
    if (!gbReach(L"save", document.moQuirks))
        return vxSaveError_WriteFailed;

    // Asked for, since the file system lets a privileged user write to a read-only file.
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0)
        return vxSaveError_ReadOnly;
    // A link at the output's name would have the output written where it leads, out of the vault's folder too. One that
    // leads nowhere is not shown under Wine, so a name that shows nothing is only made anew.
    if (gbIsLinkedName(path))
        return vxSaveError_WriteFailed;
    const DWORD disposition = attributes == INVALID_FILE_ATTRIBUTES ? CREATE_NEW : CREATE_ALWAYS;
    if (gbWriteRecord(path, record, GENERIC_WRITE, disposition))
        return 0;
    return GetLastError() == ERROR_PATH_NOT_FOUND ? vxSaveError_MissingFolder : vxSaveError_WriteFailed;
}

void gvAnnounceSave(const Document& document, const std::wstring& path)
{
    document.moEvents->mvFire(vxDocEvent_FileSave, path);
    if (gbIsAmong(goFormatOf(path), kDxfFormats))
        document.moEvents->mvFire(document.mbIs(CadFile::kPart) ? vxPartEvent_DxfDwgSave : vxDrawingEvent_DxfDwgSave,
                                  path);
}

long glPublish(const Document& model, const std::wstring& path, const Record& record)
{
    model.moEvents->mvFire(model.mbIs(CadFile::kPart) ? vxPartEvent_Publish : vxAssemblyEvent_Publish, path);
    return glWrite(model, path, record);
}
} // namespace

SaveResult goSaveAs(Document& document, const std::wstring& path, const ExportPdfData* pdfData)
{
    const std::wstring format = goFormatOf(path);
    if (!gbCanSaveAs(document, format))
        return {vxSaveError_InvalidFileExtension};
    if (document.moFile.mlOleObjects > 0)
        return {vxSaveError_NotSupported, vxSaveWarning_MissingOLEObjects};

    const std::vector<std::wstring> sections = goChooseSections(document, format, pdfData);
    const auto exists = [&](const std::wstring& name) { return document.moFile.moFindSection(name).has_value(); };
    if (sections.empty() || !std::ranges::all_of(sections, exists))
        return {vxSaveError_NotSupported};

    gvAnnounceSave(document, path);
    return {glWrite(document, path, goDescribeOutput(document, format, sections))};
}

bool gbExportFlatPatterns(Document& part, const std::wstring& path, bool singleFile, long options)
{
    const std::vector<std::wstring> patterns(part.moSelectedFlatPatterns.begin(), part.moSelectedFlatPatterns.end());
    if (patterns.empty() || !gbIsAmong(goFormatOf(path), kDxfFormats))
        return false;

    gvAnnounceSave(part, path);
    Record record = goDescribeActive(part, goFormatOf(path));
    record[L"sheet metal options"] = std::to_wstring(options);
    const auto write = [&](const std::wstring& target, const std::wstring& content) {
        record[L"flat patterns"] = content;
        return glWrite(part, target, record) == 0;
    };
    if (singleFile)
        return write(path, goJoinList(patterns));

    bool allWritten = true;
    for (const std::wstring& pattern : patterns)
    {
        const bool isFileName = goFileName(pattern) == pattern;
        if (!isFileName || !write(goJoinPath(goParentFolder(path), pattern + L" - " + goFileName(path)), pattern))
            allWritten = false;
    }
    return allWritten;
}

vxPublishTo3DPDF_e glPublish3DPdf(Document& document, const MBD3DPdfData& data)
{
    if (document.mbIs(CadFile::kDrawing))
        return vxPublishTo3DPDF_UnknownError;
    if (goFormatOf(data.moPath) != L"pdf")
        return vxPublishTo3DPDF_InvalidPath;
    if (!gbFileExists(data.moTheme))
        return vxPublishTo3DPDF_InvalidTheme;
    if (data.moStandardViews.empty() && data.moMoreViews.empty())
        return vxPublishTo3DPDF_NothingToPublish;

    Record record = goDescribeActive(document, L"3d pdf");
    record[L"theme"] = data.moTheme;
    record[L"standard views"] = goJoinList(data.moStandardViews);
    record[L"more views"] = goJoinList(data.moMoreViews);
    record[L"view after saving"] = goDescribe(data.mbViewAfterSaving);
    record[L"calls"] = goJoinList(data.moCalls);
    const long error = glPublish(document, data.moPath, record);
    if (error == 0)
        return vxPublishTo3DPDF_Success;
    return error == vxSaveError_MissingFolder ? vxPublishTo3DPDF_InvalidPath : vxPublishTo3DPDF_UnknownError;
}

vxPublishStep242_e glPublishStep242(Document& document, const std::wstring& path)
{
    if (document.mbIs(CadFile::kDrawing))
        return vxPublishStep242_UnknownError;
    if (goFormatOf(path) != L"stp")
        return vxPublishStep242_InvalidPath;

    const long error = glPublish(document, path, goDescribeActive(document, L"step 242"));
    if (error == 0)
        return vxPublishStep242_Success;
    return error == vxSaveError_MissingFolder ? vxPublishStep242_InvalidPath : vxPublishStep242_UnknownError;
}
