#pragma once

// For an add-in that has no pages yet: what their "OK" would have saved.

#include "platform/win/Text.h"
#include "standin/host/Host.h"

namespace standin
{
inline HRESULT glExcuseMissingPages(HRESULT result)
{
    return result == E_NOTIMPL ? S_OK : result;
}

/// From the resources of the module that holds the add-in's code; empty when it has none.
inline std::wstring goLoadBuiltInMacro(TaskKind kind, IZvrAddIn5* addIn)
{
    constexpr int kConvertMacro = 209;
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       *reinterpret_cast<const wchar_t**>(addIn), &module);
    const HRSRC macro = FindResourceW(module, MAKEINTRESOURCEW(kConvertMacro + static_cast<int>(kind) - 1), L"Script");
    if (!macro)
        return {};
    const auto* bytes = static_cast<const char*>(LockResource(LoadResource(module, macro)));
    return goFromBytes({bytes, SizeofResource(module, macro)}, CP_ACP) + L'\n';
}

/// Sets only what the task does not have.
inline void gvSupplyPageDefaults(Task& task, TaskKind kind, IZvrAddIn5* addIn)
{
    Task defaults;
    const auto supply = [&](auto value, std::wstring_view names, const std::wstring& prefix = {}) {
        for (const std::wstring& name : goSplit(names, L" "))
            defaults.mvSet(prefix + name, value);
    };

    supply(goLoadBuiltInMacro(kind, addIn), L"__script");
    supply(0, L"__vx_version");
    if (kind != TaskKind::Script)
        supply(L"\\Logs\\" + task.moName, L"ErrorLogPath");
    if (kind == TaskKind::Convert)
    {
        supply(LR"(<Path>\<Filename>_<Extension>_<Configuration>)", L"OutputPath");
        supply(true, L"ReplaceOutput PromptOutput PdfInColor PdfEmbedFonts PdfUsePrinterLineWeights StlOutputAs "
                     L"IgesExportSolidSurface IgesExportFreeCurves IgesHighCurveAccuracy IgesComponentsIntoOneFile "
                     L"IgesFlattenAssemblyHierarchy");
        supply(true,
               L"SaveShadedData SaveBOM SaveMotionStudies RecalcMotionStudies SaveFileProperties "
               L"SaveFilePropforeachComponent",
               L"Ovdrw");
        supply(0, L"EnableMapFile SheetMetalExportAs");
        supply(1, L"StlQuality TifImageType");
        supply(3, L"OutputConfs OutputSheets Dxf_Version");
        supply(5, L"FileConfs FileSheets");
        supply(6, L"SourceRefs");
        supply(13, L"PartThemeAndViewsChecks AsmThemeAndViewsChecks");
        supply(L"", L"Part3DPDFThemePath Asm3DPDFThemePath");
        supply(24, L"AcisVersion");
        supply(33, L"ParasolidVersion");
        supply(203, L"StepVersion");
        supply(2175, L"SheetMetalOptions");
    }
    if (kind == TaskKind::Print)
    {
        supply(true, L"usedrwnfo scalefit", L"__printer_");
        supply(0, L"prseltype margintype margintop marginbottom marginleft marginright headertype footertype",
               L"__printer_");
        supply(1, L"deforientation copycount refversiontype", L"__printer_");
        supply(10, L"__printer_defpapsize");
        supply(100, L"__printer_scalevalue");
    }
    task.moVariables.merge(defaults.moVariables);
}
} // namespace standin
