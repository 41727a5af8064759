#include "standin/pictavo/drawings/Drawings.h"

namespace
{
void gvPage(Canvas& canvas)
{
    canvas.mvShape({{2.5, 0.5}, {9.5, 0.5}, {13.5, 4.5}, {13.5, 15.5}, {2.5, 15.5}}, kWhite, kInk);
    canvas.mvLine({{9.5, 0.5}, {9.5, 4.5}, {13.5, 4.5}}, kInk);
}

void gvTextPage(Canvas& canvas)
{
    gvPage(canvas);
    for (const double y : {7.5, 9.5, 11.5})
        canvas.mvLine({{5, y}, {11, y}}, kGrey);
}

void gvEditedPage(Canvas& canvas)
{
    gvTextPage(canvas);
    canvas.mvLine({{9, 12}, {14.5, 6.5}}, kOrange, 2.8);
    canvas.mvFill({{6.5, 14.5}, {7.4, 11.4}, {9.6, 13.6}}, kInk);
}

void gvUnknownPage(Canvas& canvas)
{
    gvPage(canvas);
    canvas.mvLine({{6, 7}, {7, 5.8}, {9, 5.8}, {10, 7.4}, {8, 9.4}, {8, 10.4}}, kBlue, 1.5);
    canvas.mvDisc({8, 13}, 1, kBlue);
}

void gvScript(Canvas& canvas)
{
    gvPage(canvas);
    canvas.mvLine({{6.5, 7}, {4.5, 10}, {6.5, 13}}, kBlue, 1.3);
    canvas.mvLine({{9.5, 7}, {11.5, 10}, {9.5, 13}}, kBlue, 1.3);
}

void gvModelDocument(Canvas& canvas)
{
    gvPage(canvas);
    canvas.mvShape({{8, 6}, {11.5, 8}, {11.5, 12}, {8, 14}, {4.5, 12}, {4.5, 8}}, kRed, kRed);
    canvas.mvLine({{4.5, 8}, {8, 10}, {8, 14}, {8, 10}, {11.5, 8}}, kWhite, 0.8);
}

void gvNumberedPage(Canvas& canvas)
{
    gvPage(canvas);
    canvas.mvLine({{6, 7.5}, {8, 6}, {8, 13}, {6, 13}, {10, 13}}, kBlue, 1.6);
}

void gvPinnedPage(Canvas& canvas)
{
    gvTextPage(canvas);
    canvas.mvLine({{11, 9}, {7, 14}}, kInk, 1.2);
    canvas.mvCircle({12, 8}, 3.5, kRed, kInk);
}

void gvRisingPage(Canvas& canvas)
{
    gvPage(canvas);
    canvas.mvShape({{10, 5.5}, {15, 10.5}, {11.5, 10.5}, {11.5, 15}, {8.5, 15}, {8.5, 10.5}, {5, 10.5}}, kGreen,
                   kGreen);
}

Drawing goFolder(Colour fill, Colour outline, bool open)
{
    return [=](Canvas& canvas) {
        canvas.mvShape({{0.5, 2.5}, {5.5, 2.5}, {7.5, 4.5}, {14.5, 4.5}, {14.5, 13.5}, {0.5, 13.5}}, fill, outline);
        if (open)
            canvas.mvShape({{3, 7.5}, {15.5, 7.5}, {13.5, 13.5}, {0.5, 13.5}}, kWhite, outline);
        else
            canvas.mvLine({{0.5, 6.5}, {14.5, 6.5}}, outline);
    };
}

void gvComputer(Canvas& canvas)
{
    canvas.mvBox({1.5, 2.5}, {14.5, 10.5}, kSky, kInk);
    canvas.mvLine({{8, 11}, {8, 13}, {5, 13}, {11, 13}}, kInk, 2);
}

void gvPrinter(Canvas& canvas)
{
    canvas.mvBox({4.5, 1.5}, {11.5, 5.5}, kWhite, kInk);
    canvas.mvBox({0.5, 5.5}, {15.5, 11.5}, kGrey, kInk);
    canvas.mvBox({3.5, 9.5}, {12.5, 14.5}, kWhite, kInk);
    canvas.mvLine({{6, 12}, {10, 12}}, kBlue);
    canvas.mvDisc({13.5, 7.5}, 0.9, kYellow);
}

void gvWorkflow(Canvas& canvas)
{
    canvas.mvLine({{4.5, 5}, {4.5, 12}, {9, 12}}, kInk);
    canvas.mvLine({{8, 3.5}, {12.5, 3.5}, {12.5, 9}}, kInk);
    canvas.mvBox({0.5, 1.5}, {8.5, 6.5}, kSky, kBlue);
    canvas.mvBox({7.5, 9.5}, {15.5, 14.5}, kGreen, kInk);
}

void gvBlock(Canvas& canvas, Point topLeft, double edge, Colour colour)
{
    const auto [left, top] = topLeft;
    const double depth = edge / 3;
    const Point corner{left + edge, top + depth};
    canvas.mvShape({{left, corner.y},
                    {left + depth, top},
                    {corner.x + depth, top},
                    {corner.x + depth, top + edge},
                    {corner.x, corner.y + edge}},
                   kWhite, kInk);
    canvas.mvLine({corner, {corner.x + depth, top}}, kInk);
    canvas.mvBox({left, corner.y}, {corner.x, corner.y + edge}, colour, kInk);
}

void gvPart(Canvas& canvas)
{
    gvBlock(canvas, {1.5, 2.5}, 9, kYellow);
    canvas.mvCircle({6, 10}, 2.5, kWhite, kInk);
}

void gvAssembly(Canvas& canvas)
{
    gvBlock(canvas, {7.5, 7.5}, 6, kGreen);
    gvBlock(canvas, {0.5, 7.5}, 6, kBlue);
    gvBlock(canvas, {3.5, 1.5}, 6, kYellow);
}

void gvSheet(Canvas& canvas)
{
    canvas.mvBox({0.5, 2.5}, {15.5, 13.5}, kWhite, kInk);
    canvas.mvBox({9.5, 10.5}, {15.5, 13.5}, kSilver, kInk);
    canvas.mvBox({3.5, 5.5}, {7.5, 9.5}, kSky, kBlue);
    canvas.mvCircle({11.5, 6.5}, 2.2, kSky, kBlue);
}

void gvConfiguration(Canvas& canvas)
{
    for (const Point knob : {Point{5, 3.5}, Point{11, 8}, Point{7, 12.5}})
    {
        canvas.mvLine({{1, knob.y}, {15, knob.y}}, kInk);
        canvas.mvCircle(knob, 2.4, kYellow, kInk);
    }
}

void gvCheckMark(Canvas& canvas)
{
    canvas.mvLine({{2.5, 9}, {6, 12.5}, {13.5, 3.5}}, kGreen, 2.5);
}

void gvLatestRevision(Canvas& canvas)
{
    canvas.mvDisc({8, 8}, 7.5, kGreen);
    canvas.mvLine({{4.5, 8.5}, {7, 11}, {11.5, 5}}, kWhite, 2);
}

void gvClock(Canvas& canvas)
{
    canvas.mvCircle({8, 8}, 7.5, kWhite, kBlue);
    canvas.mvLine({{8, 3.5}, {8, 8}, {11, 10}}, kInk, 1.4);
}

void gvCard(Canvas& canvas)
{
    canvas.mvBox({0.5, 2.5}, {15.5, 13.5}, kWhite, kInk);
    canvas.mvBox({0.5, 2.5}, {15.5, 5.5}, kBlue, kInk);
    for (const double y : {8.5, 10.5})
    {
        canvas.mvLine({{3, y}, {5, y}}, kInk);
        canvas.mvLine({{8, y}, {13, y}}, kGrey);
    }
}

void gvCollapsed(Canvas& canvas)
{
    canvas.mvLine({{6, 4}, {10, 8}, {6, 12}}, kInk, 1.8);
}

void gvExpanded(Canvas& canvas)
{
    canvas.mvLine({{4, 6}, {8, 10}, {12, 6}}, kInk, 1.8);
}

// An overlay keeps to a corner, and leaves the rest to the picture under it.
void gvSharedOverlay(Canvas& canvas)
{
    canvas.mvLine({{6.5, 9.5}, {2, 12}, {6.5, 14.5}}, kGreen);
    for (const Point node : {Point{6.5, 9.5}, Point{2, 12}, Point{6.5, 14.3}})
        canvas.mvDisc(node, 1.7, kGreen);
}

void gvLinkOverlay(Canvas& canvas)
{
    canvas.mvCircle({3, 13}, 3, kWhite, kBlue);
    canvas.mvCircle({7, 13}, 3, kWhite, kBlue);
    canvas.mvLine({{3, 13}, {7, 13}}, kInk, 1.2);
}

void gvArrowOverlay(Canvas& canvas)
{
    canvas.mvBox({0.5, 8.5}, {7.5, 15.5}, kWhite, kGrey);
    canvas.mvLine({{2.5, 13.5}, {5.5, 10.5}, {3, 10.5}, {5.5, 10.5}, {5.5, 13}}, kBlue, 1.1);
}

void gvIgnoredOverlay(Canvas& canvas)
{
    canvas.mvDisc({4, 12}, 4, kRed);
    canvas.mvLine({{2, 12}, {6, 12}}, kWhite, 1.5);
}

Drawings goAllDrawings()
{
    Drawings drawings = {
        {L"PNG_3D_PDF", gvModelDocument},
        {L"PNG_ALL_CARD", gvCard},
        {L"PNG_ASSEMBLY", gvAssembly},
        {L"PNG_CHECK_MARK", gvCheckMark},
        {L"PNG_COMPUTER", gvComputer},
        {L"PNG_CONFIG_SELECTED", gvConfiguration},
        {L"PNG_DATE_TIME", gvClock},
        {L"PNG_FILE", gvTextPage},
        {L"PNG_FILE_MODIFIED", gvEditedPage},
        {L"PNG_FOLDER_GRAY", goFolder(kSilver, kGrey, false)},
        {L"PNG_FOLDER_OFFLINE", goFolder(kSky, kBlue, false)},
        {L"PNG_FOLDER_VAULT", goFolder(kYellow, kOrange, false)},
        {L"PNG_IGNORE_PREV_STATE_PARAM", gvIgnoredOverlay},
        {L"PNG_LATEST_REVISION", gvLatestRevision},
        {L"PNG_LINK", gvLinkOverlay},
        {L"PNG_OPEN_FOLDER_GRAY", goFolder(kSilver, kGrey, true)},
        {L"PNG_OPEN_OFFLINE", goFolder(kSky, kBlue, true)},
        {L"PNG_OVERLAY_LNK_ARROW", gvArrowOverlay},
        {L"PNG_OVERLAY_SHARED", gvSharedOverlay},
        {L"PNG_PART", gvPart},
        {L"PNG_PRINT", gvPrinter},
        {L"PNG_REF_AS_BUILT", gvPinnedPage},
        {L"PNG_REF_LATEST", gvRisingPage},
        {L"PNG_SCRIPT", gvScript},
        {L"PNG_SHEET", gvSheet},
        {L"PNG_TREE_COLLAPSED", gvCollapsed},
        {L"PNG_TREE_EXPANDED", gvExpanded},
        {L"PNG_UNKNOWN", gvUnknownPage},
        {L"PNG_VERSION_NUMBER", gvNumberedPage},
        {L"PNG_WORKFLOW", gvWorkflow},
    };
    gvAddViewCubes(drawings);
    return drawings;
}
} // namespace

Pixels goDraw(const std::wstring& name, int side)
{
    static const Drawings drawings = goAllDrawings();
    Canvas canvas(side);
    drawings.at(name)(canvas);
    return canvas.moPixels();
}

const std::map<int, std::wstring>& goNamesById()
{
    static const std::map<int, std::wstring> names = {
        {120, L"PNG_OPEN_OFFLINE"},
        {121, L"PNG_FOLDER_VAULT"},
        {122, L"PNG_FOLDER_GRAY"},
        {123, L"PNG_OPEN_FOLDER_GRAY"},
        {124, L"PNG_OVERLAY_SHARED"},
        {125, L"PNG_FOLDER_OFFLINE"},
        {126, L"PNG_FOLDER_VAULT"},
        {127, L"PNG_UNKNOWN"},
        {128, L"PNG_COMPUTER"},
        {130, L"PNG_LINK"},
        {131, L"PNG_WORKFLOW"},
        {257, L"PNG_PRINT"},
        {314, L"PNG_IGNORE_PREV_STATE_PARAM"},
        // The four at the ends of the PNG images' range, for the tests of what is sent where.
        {399, L"PNG_FILE"},
        {400, L"PNG_PART"},
        {442, L"PNG_SCRIPT"},
        {822, L"PNG_3D_PDF"},
        {851, L"PNG_UNKNOWN"},
        {950, L"PNG_SHEET"},
        {951, L"PNG_ASSEMBLY"},
        {986, L"PNG_OVERLAY_LNK_ARROW"},
    };
    return names;
}

bool gbIsPngImage(int id)
{
    constexpr struct
    {
        int mlFirst;
        int mlLast;
    } kPngImageIds[] = {{400, 950}};
    for (const auto& range : kPngImageIds)
        if (id >= range.mlFirst && id <= range.mlLast)
            return true;
    return false;
}
