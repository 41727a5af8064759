#include "standin/cad/Requests.h"

namespace
{
const wchar_t* goStandardViewName(long view)
{
    constexpr const wchar_t* kNames[] = {L"front", L"back",      L"top",      L"bottom",   L"left",
                                         L"right", L"isometric", L"dimetric", L"trimetric"};
    gvRequireArgument(view >= vxFrontView && view <= vxTrimetricView, L"There is no such standard view.");
    return kNames[view - vxFrontView];
}
} // namespace

HRESULT ExportPdfData::SetSheets(long which, VARIANT sheets, VARIANT_BOOL* done)
{
    return glAnswer(done, [&] {
        gvRequireArgument(which == vxExportData_ExportSpecifiedSheets, L"There is no such choice of sheets.");
        moSheets = goReadTextList(sheets);
        return !moSheets.empty();
    });
}

HRESULT MBD3DPdfData::SetStandardViews(VARIANT views)
{
    const auto set = [&] {
        moStandardViews.clear();
        for (const _variant_t& entry : goReadList(views))
            if (const long view = glToLong(entry); view != 0)
                moStandardViews.emplace_back(goStandardViewName(view));
    };
    return mhNote(L"SetStandardViews", glServe(set));
}

HRESULT MBD3DPdfData::SetMoreViews(VARIANT names)
{
    return mhNote(L"SetMoreViews", glServe([&] { moMoreViews = goReadTextList(names); }));
}

HRESULT PageSetup::put_Orientation(long value)
{
    return glServe([&] {
        gvRequireArgument(value == vxPortrait || value == vxLandscape, L"There is no such orientation.");
        mlOrientation = value;
    });
}

HRESULT PageSetup::SetHeader(BSTR left, BSTR centre, BSTR right)
{
    return glServe([&] { moHeader = {goText(left), goText(centre), goText(right)}; });
}

HRESULT PageSetup::SetFooter(BSTR left, BSTR centre, BSTR right)
{
    return glServe([&] { moFooter = {goText(left), goText(centre), goText(right)}; });
}
