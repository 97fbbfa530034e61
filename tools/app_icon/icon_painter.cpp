/*
 * Turns the shared shape list into pixels by testing points, with no drawing library. Each pixel
 * is probed on a 4 by 4 grid, and each probe takes the colour of the topmost shape covering it.
 * The probes are then averaged into one colour, and the share that hit something becomes the
 * alpha.
 */
#include "tools/app_icon/icon_painter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "tools/app_icon/icon_design.h"

namespace app_icon {
namespace {

bool InsideRoundedRect(Point p, Point a, Point b, float radius) {
    if (p.x < a.x || p.x > b.x || p.y < a.y || p.y > b.y)
        return false;
    // Clamping finds the nearest point of the rectangle shrunk by the radius, so only corner areas
    // can fail the distance test. For the badge, (10, 10) clamps to (96, 96) and 2 * 86² = 14792
    // exceeds 96² = 9216, so it is outside. The radius must not exceed half of either side, or the
    // clamp bounds cross.
    float cx = std::clamp(p.x, a.x + radius, b.x - radius);
    float cy = std::clamp(p.y, a.y + radius, b.y - radius);
    float dx = p.x - cx, dy = p.y - cy;
    return dx * dx + dy * dy <= radius * radius;
}

// Even-odd crossing test; the icon's polygons are convex, so either rule gives the same picture.
bool InsidePolygon(Point p, const std::vector<Point>& points) {
    bool inside = false;
    // j trails i and starts at the last point, which brings in the closing edge.
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const Point a = points[i], b = points[j];
        // The first comparison skips horizontal edges, so the division never meets a zero height,
        // and it counts a vertex shared by two edges consistently.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

bool Covers(const Shape& shape, Point p) {
    if (shape.clipToBadge &&
        !InsideRoundedRect(p, {0, 0}, {kDesignSize, kDesignSize}, kBadgeRadius))
        return false;
    switch (shape.kind) {
        case Shape::Kind::RoundedRect:
            return InsideRoundedRect(p, shape.points[0], shape.points[1], shape.radius);
        case Shape::Kind::Circle: {
            float dx = p.x - shape.points[0].x, dy = p.y - shape.points[0].y;
            return dx * dx + dy * dy <= shape.radius * shape.radius;
        }
        case Shape::Kind::Polygon:
            return InsidePolygon(p, shape.points);
    }
    return false;
}

}  // namespace

std::vector<uint8_t> PaintIcon(int size) {
    constexpr std::size_t kSamples = 4;  // per axis
    // The size must not be negative: the unsigned cast would turn it into a huge side.
    const auto side = static_cast<std::size_t>(size);
    const float scale = kDesignSize / static_cast<float>(side * kSamples);
    // The design position of sub-sample `sub` of pixel `pixel`, along one axis.
    auto sampleAt = [scale](std::size_t pixel, std::size_t sub) {
        // The half centres the probe in its cell. At size 16 the scale is 512 / 64 = 8, so the
        // first probe lies at 4 and the next pixel's first at 36.
        return (static_cast<float>(pixel * kSamples + sub) + 0.5f) * scale;
    };
    const std::vector<Shape>& shapes = IconShapes();
    std::vector<uint8_t> rgba(side * side * 4);
    for (std::size_t y = 0; y < side; ++y) {
        for (std::size_t x = 0; x < side; ++x) {
            float r = 0, g = 0, b = 0, covered = 0;
            for (std::size_t sy = 0; sy < kSamples; ++sy) {
                for (std::size_t sx = 0; sx < kSamples; ++sx) {
                    Point p{sampleAt(x, sx), sampleAt(y, sy)};
                    const Shape* top = nullptr;
                    // Runs to the end of the list, because the last match is the one in front.
                    for (const Shape& shape : shapes)
                        if (Covers(shape, p))
                            top = &shape;
                    if (!top)
                        continue;
                    r += top->colour.r;
                    g += top->colour.g;
                    b += top->colour.b;
                    covered += 1;
                }
            }
            uint8_t* px = &rgba[(y * side + x) * 4];
            // Pixels with no hits keep the vector's zeros, which are fully transparent, and the
            // divisions below never see zero.
            if (covered > 0) {
                // Colour of the covered samples; coverage becomes alpha (straight, not
                // premultiplied).
                px[0] = static_cast<uint8_t>(std::lround(r / covered));
                px[1] = static_cast<uint8_t>(std::lround(g / covered));
                px[2] = static_cast<uint8_t>(std::lround(b / covered));
                // With 8 of 16 probes covered this is 127.5, rounded to 128.
                px[3] = static_cast<uint8_t>(std::lround(255 * covered / (kSamples * kSamples)));
            }
        }
    }
    return rgba;
}

}  // namespace app_icon
