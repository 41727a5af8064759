#include "standin/pictavo/drawings/Drawings.h"

#include <cmath>
#include <numbers>

namespace
{
struct Style
{
    const wchar_t* moPrefix;
    bool mbLit;
    Colour mlLight;
    Colour mlDark;
};

// A view that is chosen is coloured and lit from behind; one that is not is grey.
constexpr Style kStyles[] = {{L"PNG_VIEW_", true, kSky, kBlue}, {L"PNG_VIEW_ORIENT_", false, kSilver, kGrey}};

void gvBackground(Canvas& canvas, const Style& style)
{
    if (style.mbLit)
        canvas.mvBox({0.5, 0.5}, {15.5, 15.5}, kYellow, kYellow);
}

// The corners of a cube's near and far sides, clockwise from the top left.
constexpr Point kNear[] = {{1.5, 5.5}, {10.5, 5.5}, {10.5, 14.5}, {1.5, 14.5}};
constexpr Point kFar[] = {{5.5, 1.5}, {14.5, 1.5}, {14.5, 10.5}, {5.5, 10.5}};

Points goSide(int first, int second)
{
    return {kNear[first], kNear[second], kFar[second], kFar[first]};
}

// A cube of glass with one face painted.
void gvFaceView(Canvas& canvas, const Style& style, const Points& face)
{
    gvBackground(canvas, style);
    canvas.mvFill({kNear[0], kFar[0], kFar[1], kFar[2], kNear[2], kNear[3]}, kWhite);
    canvas.mvFill(face, style.mlDark);
    canvas.mvLine({kNear[2], kNear[1], kNear[0], kFar[0], kFar[1], kFar[2], kNear[2], kNear[3], kNear[0]}, kInk);
    canvas.mvLine({kNear[1], kFar[1]}, kInk);
}

// A solid cube, turned about its upright axis and tilted towards the viewer.
void gvTurnedView(Canvas& canvas, const Style& style, double turnDegrees, double tiltDegrees)
{
    constexpr double kHalfEdge = 4.2;
    const double turn = turnDegrees * std::numbers::pi / 180;
    const double tilt = tiltDegrees * std::numbers::pi / 180;
    const auto at = [&](int right, int up, int front) {
        const double depth = right * std::sin(turn) + front * std::cos(turn);
        return Point{8 + kHalfEdge * (right * std::cos(turn) - front * std::sin(turn)),
                     8 + kHalfEdge * (depth * std::sin(tilt) - up * std::cos(tilt))};
    };
    gvBackground(canvas, style);
    canvas.mvShape({at(-1, 1, -1), at(1, 1, -1), at(1, 1, 1), at(-1, 1, 1)}, kWhite, kInk);
    canvas.mvShape({at(-1, 1, 1), at(1, 1, 1), at(1, -1, 1), at(-1, -1, 1)}, style.mlLight, kInk);
    canvas.mvShape({at(1, 1, 1), at(1, 1, -1), at(1, -1, -1), at(1, -1, 1)}, style.mlDark, kInk);
}
} // namespace

void gvAddViewCubes(Drawings& drawings)
{
    const std::map<std::wstring, Points> faces = {{L"FRONT", {std::begin(kNear), std::end(kNear)}},
                                                  {L"BACK", {std::begin(kFar), std::end(kFar)}},
                                                  {L"TOP", goSide(0, 1)},
                                                  {L"RIGHT", goSide(1, 2)},
                                                  {L"BOTTOM", goSide(2, 3)},
                                                  {L"LEFT", goSide(3, 0)}};
    const std::map<std::wstring, std::pair<double, double>> turnsAndTilts = {
        {L"ISOMETRIC", {45, 35}}, {L"DIMETRIC", {45, 16}}, {L"TRIMETRIC", {24, 28}}};

    for (const Style& style : kStyles)
    {
        for (const auto& [view, face] : faces)
            drawings[style.moPrefix + view] = std::bind(gvFaceView, std::placeholders::_1, style, face);
        for (const auto& [view, angles] : turnsAndTilts)
            drawings[style.moPrefix + view] =
                std::bind(gvTurnedView, std::placeholders::_1, style, angles.first, angles.second);
    }
}
