#include "standin/pictavo/drawings/Canvas.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double kGridUnits = 16;
constexpr int kSamplesAcrossPixel = 4;
constexpr int kSamplesInPixel = kSamplesAcrossPixel * kSamplesAcrossPixel;
constexpr std::uint32_t kOpaque = 0xFF000000;

double gdDistance(Point point, Point from, Point to)
{
    const Point along{to.x - from.x, to.y - from.y};
    const double squaredLength = along.x * along.x + along.y * along.y;
    const double projection = (point.x - from.x) * along.x + (point.y - from.y) * along.y;
    const double share = squaredLength > 0 ? std::clamp(projection / squaredLength, 0.0, 1.0) : 0;
    return std::hypot(point.x - from.x - share * along.x, point.y - from.y - share * along.y);
}

// A point is inside when a ray from it crosses the outline an odd number of times.
bool gbIsInside(Point point, const Points& corners)
{
    bool inside = false;
    Point from = corners.back();
    for (const Point to : corners)
    {
        if ((from.y > point.y) != (to.y > point.y) &&
            point.x < from.x + (point.y - from.y) * (to.x - from.x) / (to.y - from.y))
            inside = !inside;
        from = to;
    }
    return inside;
}

std::uint32_t glAverage(const std::uint32_t* firstSample, int samplesPerRow)
{
    std::uint32_t painted = 0;
    std::uint32_t red = 0;
    std::uint32_t green = 0;
    std::uint32_t blue = 0;
    for (int index = 0; index < kSamplesInPixel; ++index)
    {
        const std::uint32_t sample =
            firstSample[index / kSamplesAcrossPixel * samplesPerRow + index % kSamplesAcrossPixel];
        painted += sample != 0;
        red += sample >> 16 & 0xFF;
        green += sample >> 8 & 0xFF;
        blue += sample & 0xFF;
    }
    if (painted == 0)
        return 0;
    return (0xFF * painted / kSamplesInPixel) << 24 | (red / painted) << 16 | (green / painted) << 8 | blue / painted;
}
} // namespace

Canvas::Canvas(int side) : mlSamplesPerSide(side * kSamplesAcrossPixel), moSamples(mlSamplesPerSide * mlSamplesPerSide)
{
}

void Canvas::mvPaint(const Points& around, double reach, Colour colour, const std::function<bool(Point)>& covers)
{
    const double scale = mlSamplesPerSide / kGridUnits;
    const auto sampleAt = [&](double unit) {
        return std::clamp(static_cast<int>(unit * scale), 0, mlSamplesPerSide - 1);
    };
    const auto [left, right] = std::ranges::minmax(around, {}, &Point::x);
    const auto [top, bottom] = std::ranges::minmax(around, {}, &Point::y);

    for (int row = sampleAt(top.y - reach); row <= sampleAt(bottom.y + reach); ++row)
    {
        for (int column = sampleAt(left.x - reach); column <= sampleAt(right.x + reach); ++column)
        {
            if (covers({(column + 0.5) / scale, (row + 0.5) / scale}))
                moSamples[row * mlSamplesPerSide + column] = kOpaque | colour;
        }
    }
}

void Canvas::mvFill(const Points& corners, Colour colour)
{
    mvPaint(corners, 0, colour, [&](Point point) { return gbIsInside(point, corners); });
}

void Canvas::mvLine(const Points& path, Colour colour, double width)
{
    for (size_t index = 1; index < path.size(); ++index)
    {
        const Point from = path[index - 1];
        const Point to = path[index];
        mvPaint({from, to}, width / 2, colour, [&](Point point) { return gdDistance(point, from, to) <= width / 2; });
    }
}

void Canvas::mvDisc(Point centre, double radius, Colour colour)
{
    mvLine({centre, centre}, colour, 2 * radius);
}

void Canvas::mvShape(Points corners, Colour fill, Colour outline)
{
    mvFill(corners, fill);
    corners.push_back(corners.front());
    mvLine(corners, outline);
}

void Canvas::mvBox(Point topLeft, Point bottomRight, Colour fill, Colour outline)
{
    mvShape({topLeft, {bottomRight.x, topLeft.y}, bottomRight, {topLeft.x, bottomRight.y}}, fill, outline);
}

void Canvas::mvCircle(Point centre, double radius, Colour fill, Colour outline)
{
    mvDisc(centre, radius, outline);
    mvDisc(centre, radius - 1, fill);
}

Pixels Canvas::moPixels() const
{
    Pixels pixels;
    for (int row = 0; row < mlSamplesPerSide; row += kSamplesAcrossPixel)
    {
        for (int column = 0; column < mlSamplesPerSide; column += kSamplesAcrossPixel)
            pixels.push_back(glAverage(&moSamples[row * mlSamplesPerSide + column], mlSamplesPerSide));
    }
    return pixels;
}

std::vector<std::uint8_t> goMaskBits(int side, const Pixels& pixels, int rowAlignment)
{
    const int alignedBits = 8 * rowAlignment;
    const int rowBytes = (side + alignedBits - 1) / alignedBits * rowAlignment;
    std::vector<std::uint8_t> bits(side * rowBytes);
    for (int index = 0; index < side * side; ++index)
    {
        const int column = index % side;
        if (pixels[index] == 0)
            bits[index / side * rowBytes + column / 8] |= 0x80 >> column % 8;
    }
    return bits;
}
