#pragma once

#include <cstdint>
#include <functional>
#include <vector>

/// 0xRRGGBB.
using Colour = std::uint32_t;

struct Point
{
    double x;
    double y;
};

using Points = std::vector<Point>;

/// 0xAARRGGBB, not premultiplied, row by row.
using Pixels = std::vector<std::uint32_t>;

/// An icon's mask: a set bit for each transparent pixel, in rows of a multiple of `rowAlignment` bytes.
std::vector<std::uint8_t> goMaskBits(int side, const Pixels& pixels, int rowAlignment);

/// A square, transparent picture that is drawn on a grid of 16 by 16 units, whatever its pixels. Edges are smoothed.
class Canvas
{
public:
    explicit Canvas(int side);

    void mvFill(const Points& corners, Colour colour);
    void mvLine(const Points& path, Colour colour, double width = 1);
    void mvDisc(Point centre, double radius, Colour colour);

    /// Filled, with an outline.
    void mvShape(Points corners, Colour fill, Colour outline);
    void mvBox(Point topLeft, Point bottomRight, Colour fill, Colour outline);
    void mvCircle(Point centre, double radius, Colour fill, Colour outline);

    Pixels moPixels() const;

private:
    void mvPaint(const Points& around, double reach, Colour colour, const std::function<bool(Point)>& covers);

    int mlSamplesPerSide;
    std::vector<std::uint32_t> moSamples;
};
