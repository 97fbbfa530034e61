/*
 * Paints pictures on the CPU from distance functions. Shapes are closures that can be nested, and
 * nothing is evaluated until Fill or FillSoft calls them at pixel centres. The distance becomes a
 * coverage, and Blend lays the colour over the float pixels the painter keeps, so a later call
 * lies on top of earlier ones. Rgba reads those pixels out as bytes and leaves them unchanged.
 */
#include "content/ui_kit/shape_painter.h"

#include <algorithm>
#include <cmath>

namespace railmoor::ui_kit {

Shape Circle(Vector2 centre, float radius) {
    return [=](Vector2 p) { return Vector2::Distance(p, centre) - radius; };
}

Shape RoundBox(Vector2 centre, Vector2 half, float radius) {
    return [=](Vector2 p) {
        // q measures from the centre of the corner's arc, with all four corners folded into one.
        // With half {10, 5}, radius 2 and a point 10 right of the centre, q is {2, -3} and the
        // distance 2 + 0 - 2 = 0, on the edge.
        Vector2 q{std::fabs(p.x - centre.x) - half.x + radius,
                  std::fabs(p.y - centre.y) - half.y + radius};
        Vector2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
        return outside.Magnitude() + std::min(std::max(q.x, q.y), 0.0f) - radius;
    };
}

Shape Segment(Vector2 a, Vector2 b, float width) {
    return [=](Vector2 p) {
        Vector2 ab = b - a;
        // The floor under the divisor lets both ends coincide: t is then 0 and the stroke becomes
        // a round dot.
        float t =
            std::clamp(Vector2::Dot(p - a, ab) / std::max(ab.SqrMagnitude(), 1e-6f), 0.0f, 1.0f);
        return Vector2::Distance(p, a + ab * t) - width / 2;
    };
}

Shape Polygon(std::vector<Vector2> corners) {
    return [corners = std::move(corners)](Vector2 p) {
        float nearest = 1e30f;
        bool inside = false;
        // j starts at the last corner, which closes the outline. With no corners the loop is
        // skipped and the huge distance paints nothing.
        for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
            Vector2 a = corners[j], b = corners[i];
            Vector2 ab = b - a;
            float t = std::clamp(Vector2::Dot(p - a, ab) / std::max(ab.SqrMagnitude(), 1e-6f), 0.0f,
                                 1.0f);
            nearest = std::min(nearest, Vector2::Distance(p, a + ab * t));
            // Even-odd crossing of a ray towards +x.
            if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * ab.x)
                inside = !inside;
        }
        return inside ? -nearest : nearest;
    };
}

Shape Ring(Vector2 centre, float radius, float width) {
    return [=](Vector2 p) { return std::fabs(Vector2::Distance(p, centre) - radius) - width / 2; };
}

Shape Union(Shape a, Shape b) {
    return [=](Vector2 p) { return std::min(a(p), b(p)); };
}

Shape Subtract(Shape from, Shape cut) {
    return [=](Vector2 p) { return std::max(from(p), -cut(p)); };
}

Shape Intersect(Shape a, Shape b) {
    return [=](Vector2 p) { return std::max(a(p), b(p)); };
}

Shape Grow(Shape shape, float amount) {
    return [=](Vector2 p) { return shape(p) - amount; };
}

Paint Solid(Color color) {
    return [=](Vector2) { return color; };
}

Paint VerticalGradient(Color top, Color bottom, float y0, float y1) {
    return [=](Vector2 p) { return Color::Lerp(top, bottom, (p.y - y0) / (y1 - y0)); };
}

Paint RadialGradient(Vector2 centre, float radius, Color inner, Color outer) {
    return
        [=](Vector2 p) { return Color::Lerp(inner, outer, Vector2::Distance(p, centre) / radius); };
}

ShapePainter::ShapePainter(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width * height), Color::clear) {}

void ShapePainter::Blend(int x, int y, Color color, float coverage) {
    float alpha = color.a * coverage;
    if (alpha <= 0)
        return;
    Color& d = pixels_[Index(x, y)];
    // Source over, in straight alpha.
    float out = alpha + d.a * (1 - alpha);
    // Dividing by out undoes the alpha weighting, and the early return keeps out above 0. Half
    // alpha over half alpha gives out 0.75, with the new colour weighing two thirds.
    auto mix = [&](float s, float t) { return (s * alpha + t * d.a * (1 - alpha)) / out; };
    d = {mix(color.r, d.r), mix(color.g, d.g), mix(color.b, d.b), out};
}

void ShapePainter::Fill(const Shape& shape, const Paint& paint) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            Vector2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            // Coverage is full from half a pixel inside, 0.5 on the edge and 0 from half a pixel
            // outside.
            float coverage = std::clamp(0.5f - shape(p), 0.0f, 1.0f);
            if (coverage > 0)
                Blend(x, y, paint(p), coverage);
        }
}

void ShapePainter::FillSoft(const Shape& shape, Color color, float softness) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            float d = shape({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
            // softness must be above 0. With 8, a point 4 pixels out gets t 0.5 and half the
            // opacity.
            float t = std::clamp(1 - d / softness, 0.0f, 1.0f);
            // Smooth fall-off, like a blur of the edge.
            Blend(x, y, color, t * t * (3 - 2 * t));
        }
}

std::vector<uint8_t> ShapePainter::Rgba() const {
    std::vector<uint8_t> bytes;
    bytes.reserve(pixels_.size() * 4);
    auto byte = [](float v) {
        // Clamping first keeps the cast in range; 0.5 becomes 127.5 and is stored as 128.
        return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    };
    for (const Color& c : pixels_) {
        // Fully clear pixels carry white so that filtering at edges never darkens a tint.
        bool clear = c.a <= 0;
        bytes.push_back(clear ? 255 : byte(c.r));
        bytes.push_back(clear ? 255 : byte(c.g));
        bytes.push_back(clear ? 255 : byte(c.b));
        bytes.push_back(byte(c.a));
    }
    return bytes;
}

}  // namespace railmoor::ui_kit
