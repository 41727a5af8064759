#include "core/task/OutputFormatTable.h"

#include "core/task/Translation.h"

namespace
{
constexpr std::pair<e_outputFormat, TranslatedText> kFormats[] = {
    {kFormatPromptUser, {57, L"<Prompt the user>"}},
    {kFormat3dPdf, {185, L"3D PDF - MBD (*.pdf)"}},
    {kFormat3dXml, {58, L"3D XML (*.3dxml)"}},
    {kFormatAcis, {59, L"ACIS (*.sat)"}},
    {kFormatIllustrator, {60, L"Adobe Illustrator (*.ai)"}},
    {kFormatPdf, {61, L"Adobe PDF (*.pdf)"}},
    {kFormatPhotoshop, {62, L"Adobe Photoshop (*.psd)"}},
    {kFormatUlvanta, {63, L"Ulvanta Graphics (*.ulg)"}},
    {kFormatDxf, {64, L"DXF Format (*.dxf)"}},
    {kFormatDwg, {65, L"DWG Format (*.dwg)"}},
    {kFormatOvisto, {66, L"Ovisto (*.ovprt; *.ovasm; *.ovdrw)"}},
    {kFormatHcg, {67, L"HCG-File (*.hcg)"}},
    {kFormatHsf, {68, L"HOOPS HSF (*.hsf)"}},
    {kFormatIges, {69, L"IGES (*.igs)"}},
    {kFormatJpeg, {70, L"JPEG (*.jpg)"}},
    {kFormatXaml, {71, L"Microsoft XAML (*.xaml)"}},
    {kFormatParasolid, {72, L"Parasolid (*.x_t)"}},
    {kFormatParasolidBinary, {73, L"Parasolid Binary (*.x_b)"}},
    {kFormatStep, {142, L"STEP (*.step)"}},
    {kFormatStl, {74, L"STL (*.stl)"}},
    {kFormatTif, {75, L"TIF (*.tif)"}},
    {kFormatVdafs, {77, L"VDAFS (*.vda)"}},
    {kFormatVrml, {78, L"VRML (*.wrl)"}},
    {kFormatOvistoHtml, {198, L"Ovisto Web HTML (*.html)"}},
};

OutputFormatTable goTranslateFormats()
{
    OutputFormatTable table;
    for (const auto& [format, text] : kFormats)
        table.emplace(format, goTranslate(text));
    return table;
}
} // namespace

const OutputFormatTable& goGetOutputFormats()
{
    static const OutputFormatTable table = goTranslateFormats();
    return table;
}

std::wstring goGetOutputFormatName(long code)
{
    const OutputFormatTable& table = goGetOutputFormats();
    const auto row = table.find(static_cast<e_outputFormat>(code));
    return row == table.end() ? std::wstring() : row->second;
}
