#pragma once
// The game's application icon: a locomotive seen head-on at dusk, on rails running into the
// distance. One list of flat shapes that both the PNG painter and the SVG writer draw, so the two
// icons cannot drift apart. Coordinates are on a 512-unit square, y down.
#include <cstdint>
#include <string>
#include <vector>

namespace app_icon {

struct Colour {
    uint8_t r, g, b;
};

struct Point {
    float x, y;
};

struct Shape {
    enum class Kind { RoundedRect, Circle, Polygon } kind;
    Colour colour;
    // RoundedRect: points[0] = top left, points[1] = bottom right, radius = corner radius.
    // Circle: points[0] = centre, radius. Polygon: points in order.
    std::vector<Point> points;
    float radius = 0;
    // Drawn only inside the icon's rounded square (ground, rails reaching its edge).
    bool clipToBadge = false;
};

inline constexpr float kDesignSize = 512;
inline constexpr float kBadgeRadius = 96;

// Back to front.
const std::vector<Shape>& IconShapes();

// The icon as an SVG document.
std::string IconSvg();

}  // namespace app_icon
