/*
 * Describes the picture as an ordered list of flat shapes and writes that list out as SVG text.
 * Small helpers build the shapes, and the list is made once and then shared by reference. Order
 * carries meaning: a later shape covers an earlier one, so moving an entry changes the picture.
 */
#include "tools/app_icon/icon_design.h"

#include <cstdio>

namespace app_icon {
namespace {

// Takes two opposite corners, not a corner and a size. Clipping is off by default here but on for
// polygons.
Shape Box(Colour c, float x0, float y0, float x1, float y1, float radius = 0, bool clip = false) {
    return {Shape::Kind::RoundedRect, c, {{x0, y0}, {x1, y1}}, radius, clip};
}

Shape Disc(Colour c, float x, float y, float radius) {
    return {Shape::Kind::Circle, c, {{x, y}}, radius};
}

Shape Poly(Colour c, std::vector<Point> points, bool clip = true) {
    return {Shape::Kind::Polygon, c, std::move(points), 0, clip};
}

std::vector<Shape> MakeShapes() {
    const Colour sky{46, 92, 150}, dusk{238, 150, 84}, ground{38, 70, 46}, rail{206, 210, 216},
        sleeper{96, 70, 48}, body{30, 34, 40}, rim{132, 140, 150}, smokebox{48, 53, 60},
        lamp{255, 236, 160}, halo{250, 200, 110}, beam{184, 46, 38}, metal{150, 156, 164};
    std::vector<Shape> s;
    // This box has the badge's own corner radius, so it needs no clipping; the square-cornered
    // bands after it do.
    s.push_back(Box(sky, 0, 0, kDesignSize, kDesignSize, kBadgeRadius));
    s.push_back(Box(dusk, 0, 250, kDesignSize, 330, 0, true));
    s.push_back(Box(ground, 0, 330, kDesignSize, kDesignSize, 0, true));
    // Sleepers widen toward the viewer, then the two rails meet near the horizon.
    for (int i = 0; i < 4; ++i) {
        const auto k = static_cast<float>(i);
        // The first sleeper spans x 186 to 326 and y 352 to 360; the last spans x 66 to 446 and y
        // 478 to 495.
        float y = 352 + k * 42, half = 70 + k * 40, h = 8 + k * 3;
        s.push_back(Poly(
            sleeper, {{256 - half, y}, {256 + half, y}, {256 + half, y + h}, {256 - half, y + h}}));
    }
    // Drawn after the sleepers so the rails lie on top. Each widens from 6 units at y 330 to 24 at
    // y 512, and the pair mirrors about x 256.
    s.push_back(Poly(rail, {{246, 330}, {252, 330}, {170, 512}, {146, 512}}));
    s.push_back(Poly(rail, {{260, 330}, {266, 330}, {366, 512}, {342, 512}}));
    // The locomotive: chimney, cab sides, boiler front with its lamp, buffer beam and buffers.
    s.push_back(Box(body, 230, 92, 282, 160, 6));
    s.push_back(Box(body, 150, 170, 362, 392, 18));
    // The smaller disc drawn next leaves a ring of 104 - 92 = 12 units visible; the halo and lamp
    // work the same way.
    s.push_back(Disc(rim, 256, 262, 104));
    s.push_back(Disc(smokebox, 256, 262, 92));
    s.push_back(Disc(halo, 256, 236, 44));
    s.push_back(Disc(lamp, 256, 236, 30));
    s.push_back(Box(metal, 236, 306, 276, 318, 4));
    s.push_back(Box(beam, 134, 372, 378, 414, 8));
    // The buffers sit at the beam's mid-height, (372 + 414) / 2 = 393.
    s.push_back(Disc(metal, 168, 393, 16));
    s.push_back(Disc(metal, 344, 393, 16));
    return s;
}

std::string Hex(Colour c) {
    // Exactly fits "#", six digits and the terminator; 46, 92, 150 gives #2e5c96.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
    return text;
}

std::string Number(float v) {
    char text[32];
    // %g drops trailing zeros, so 512 prints as "512", and it keeps at most six significant
    // digits.
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

}  // namespace

const std::vector<Shape>& IconShapes() {
    // Built on the first call; the returned reference stays valid until static objects are
    // destroyed at exit.
    static const std::vector<Shape> shapes = MakeShapes();
    return shapes;
}

std::string IconSvg() {
    const std::string size = Number(kDesignSize);
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + size + "\" height=\"" +
                      size + "\" viewBox=\"0 0 " + size + " " + size + "\">\n";
    // The id must match the url(#badge) reference below. With only rx given, SVG uses the same
    // value for ry.
    svg += "  <clipPath id=\"badge\"><rect width=\"" + size + "\" height=\"" + size + "\" rx=\"" +
           Number(kBadgeRadius) + "\"/></clipPath>\n";
    for (const Shape& shape : IconShapes()) {
        std::string clip = shape.clipToBadge ? " clip-path=\"url(#badge)\"" : "";
        std::string fill = " fill=\"" + Hex(shape.colour) + "\"";
        switch (shape.kind) {
            case Shape::Kind::RoundedRect: {
                const Point a = shape.points[0], b = shape.points[1];
                // SVG wants a size where the shape stores a second corner: the band from y 250 to
                // 330 gets height 80.
                svg += "  <rect x=\"" + Number(a.x) + "\" y=\"" + Number(a.y) + "\" width=\"" +
                       Number(b.x - a.x) + "\" height=\"" + Number(b.y - a.y) + "\" rx=\"" +
                       Number(shape.radius) + "\"" + fill + clip + "/>\n";
                break;
            }
            case Shape::Kind::Circle:
                svg += "  <circle cx=\"" + Number(shape.points[0].x) + "\" cy=\"" +
                       Number(shape.points[0].y) + "\" r=\"" + Number(shape.radius) + "\"" + fill +
                       clip + "/>\n";
                break;
            case Shape::Kind::Polygon: {
                svg += "  <polygon points=\"";
                for (size_t i = 0; i < shape.points.size(); ++i)
                    svg += (i ? " " : "") + Number(shape.points[i].x) + "," +
                           Number(shape.points[i].y);
                svg += "\"" + fill + clip + "/>\n";
                break;
            }
        }
    }
    return svg + "</svg>\n";
}

}  // namespace app_icon
