#include "standin/cad/Printing.h"

#include "platform/win/Text.h"
#include "standin/cad/Journal.h"

#include <winspool.h>

#include <algorithm>
#include <span>

namespace
{
/// Empty when there is none.
std::wstring goFindObstacle(const Document& document, const std::wstring& printer, const std::vector<long>& sheets,
                            long copies)
{
    if (!gbIsPrinterInstalled(printer))
        return L"There is no printer named '" + printer + L"'.";
    if (copies < 1)
        return L"The number of copies must be at least 1.";
    const long sheetCount = document.mbIs(CadFile::kDrawing) ? std::ssize(document.moFile.moSections) : 0;
    for (const long position : sheets)
        if (position < 1 || position > sheetCount)
            return goFormat(L"There is no sheet %ld.", position);
    return gbReach(L"print", document.moQuirks) ? L"" : L"The printer refused the job.";
}

std::vector<std::wstring> goPrintedSections(Document& document, const std::vector<long>& sheets)
{
    if (!document.mbIs(CadFile::kDrawing))
        return {document.moActiveSection().moName};
    if (sheets.empty())
        return document.moFile.moSectionNames();
    std::vector<std::wstring> names;
    for (const long position : sheets)
        names.push_back(document.moFile.moSections[position - 1].moName);
    return names;
}

std::wstring goDescribeMargins(const Settings& settings)
{
    if (settings.moGet<bool>(vxPageSetupPrinterUsePrinterMargin))
        return L"printer";
    std::vector<std::wstring> margins;
    for (const long side : {vxPageSetupPrinterTopMargin, vxPageSetupPrinterBottomMargin, vxPageSetupPrinterLeftMargin,
                            vxPageSetupPrinterRightMargin})
        margins.push_back(goDescribe(settings.moGet<double>(side)));
    return goJoinList(margins);
}

Record goDescribePage(const Document& document)
{
    const ObjectPtr<PageSetup> page =
        document.mlPageSetupInUse == vxPageSetupInUse_Document ? document.moPageSetup : goCreateObject<PageSetup>();
    return {{L"paper", std::to_wstring(page->mlPaper)},
            {L"orientation", page->mlOrientation == vxPortrait ? L"portrait" : L"landscape"},
            {L"scale", page->mbScaleToFit ? L"fit" : goDescribe(page->mdScalePercent)},
            {L"margins", goDescribeMargins(document.moWorkspace.moSettings)},
            {L"header", goJoinList(page->moHeader)},
            {L"footer", goJoinList(page->moFooter)}};
}
} // namespace

bool gbIsPrinterInstalled(const std::wstring& name)
{
    constexpr DWORD kPrinters = PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS;
    constexpr DWORD kNamesOnly = 4;
    DWORD size = 0;
    DWORD count = 0;
    EnumPrintersW(kPrinters, nullptr, kNamesOnly, nullptr, 0, &size, &count);
    std::vector<BYTE> buffer(size);
    if (!EnumPrintersW(kPrinters, nullptr, kNamesOnly, buffer.data(), size, &size, &count))
        return false;
    return std::ranges::any_of(
        std::span(reinterpret_cast<const PRINTER_INFO_4W*>(buffer.data()), count),
        [&](const PRINTER_INFO_4W& printer) { return gbEqualNoCase(printer.pPrinterName, name); });
}

void gvPrint(Document& document, const std::wstring& printer, const std::vector<long>& sheets, long copies)
{
    if (const std::wstring obstacle = goFindObstacle(document, printer, sheets, copies); !obstacle.empty())
        return document.moWorkspace.moErrorMessages.push_back(obstacle);

    document.moView->moEvents().mvFire(vxViewEvent_Print);
    Record job = document.moDescribe(goPrintedSections(document, sheets));
    job.merge(goDescribePage(document));
    job[L"printer"] = printer;
    job[L"copies"] = std::to_wstring(copies);
    gvAppendToJournal(L"print", job);
}
