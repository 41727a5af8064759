#include "standin/cad/Extension.h"

#include "standin/cad/Export.h"
#include "standin/cad/Printing.h"

#include <algorithm>

HRESULT ModelDocExtension::get_UsePageSetup(long* value)
{
    return glAnswer(value, [&] { return moDocument->mlPageSetupInUse; });
}

HRESULT ModelDocExtension::put_UsePageSetup(long value)
{
    return glServe([&] {
        gvRequireArgument(value == vxPageSetupInUse_Application || value == vxPageSetupInUse_Document,
                          L"There is no such page setup.");
        moDocument->mlPageSetupInUse = value;
    });
}

HRESULT ModelDocExtension::SaveAs(BSTR path, long version, long options, IDispatch* exportData, long* errors,
                                  long* warnings, VARIANT_BOOL* done)
{
    if (!errors || !warnings)
        return E_POINTER;
    return glAnswer(done, [&] {
        gvRequireArgument(version == vxSaveAsCurrentVersion, L"There is no such version to save as.");
        gvRequireArgument((options & ~(vxSaveAsOptions_Silent | vxSaveAsOptions_UpdateInactiveViews)) == 0,
                          L"There is no such option of saving.");
        const ExportPdfData* pdfData = exportData ? &goOwnObject<ExportPdfData>(exportData) : nullptr;
        const SaveResult result = goSaveAs(*moDocument, goText(path), pdfData);
        *errors = result.mlErrors;
        *warnings = result.mlWarnings;
        return result.mlErrors == 0;
    });
}

HRESULT ModelDocExtension::SelectByID2(BSTR name, BSTR type, double, double, double, VARIANT_BOOL append, long,
                                       IDispatch*, long, VARIANT_BOOL* done)
{
    return glAnswer(done, [&] {
        if (!append)
            moDocument->moSelectedFlatPatterns.clear();
        if (goText(type) != L"BODYFEATURE" || std::ranges::count(moDocument->moFile.moFlatPatterns, goText(name)) == 0)
            return false;
        moDocument->moSelectedFlatPatterns.insert(goText(name));
        return true;
    });
}

HRESULT ModelDocExtension::GetMBD3DPdfData(IMBD3DPdfData** data)
{
    return glAnswer(data, [] { return goCreateObject<MBD3DPdfData>(); });
}

HRESULT ModelDocExtension::Get3DViewNames(VARIANT* names)
{
    return glAnswer(names, [&] { return goMakeList(moDocument->moFile.mo3DViews); });
}

HRESULT ModelDocExtension::PublishTo3DPDF(IDispatch* data, long* status)
{
    return glAnswer(status, [&] { return glPublish3DPdf(*moDocument, goOwnObject<MBD3DPdfData>(data)); });
}

HRESULT ModelDocExtension::PublishSTEP242File(BSTR path, long* status)
{
    return glAnswer(status, [&] { return glPublishStep242(*moDocument, goText(path)); });
}

HRESULT ModelDocExtension::PrintOut2(VARIANT sheets, long copies, VARIANT_BOOL, BSTR printer, BSTR outputFile)
{
    return glServe([&] {
        gvRequireArgument(goText(outputFile).empty(), L"Printing to a file is not supported.");
        std::vector<long> positions;
        for (const _variant_t& position : goReadList(sheets))
            positions.push_back(glToLong(position));
        gvPrint(*moDocument, goText(printer), positions, copies);
    });
}
