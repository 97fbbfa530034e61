#pragma once
// A small painter for the HUD's art: shapes given as signed distances in pixels (negative
// inside) are filled with anti-aliased edges into an RGBA picture. Coordinates are pixels from
// the picture's top-left corner, y down, as the art is designed.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector2.h"

namespace railmoor::ui_kit {

using engine::Color;
using engine::Vector2;

// Signed distance from a point to the shape's edge, in pixels.
using Shape = std::function<float(Vector2)>;

Shape Circle(Vector2 centre, float radius);
// A box of half-size `half` with corners rounded by `radius`.
Shape RoundBox(Vector2 centre, Vector2 half, float radius);
// A stroke from a to b, `width` across, with round ends.
Shape Segment(Vector2 a, Vector2 b, float width);
// A convex or concave polygon, corners in either order.
Shape Polygon(std::vector<Vector2> corners);
// A band `width` wide centred on the circle.
Shape Ring(Vector2 centre, float radius, float width);
Shape Union(Shape a, Shape b);
Shape Subtract(Shape from, Shape cut);
Shape Intersect(Shape a, Shape b);
// The shape grown outwards (positive) or shrunk by `amount` pixels.
Shape Grow(Shape shape, float amount);

// Colour at a point, for gradients.
using Paint = std::function<Color(Vector2)>;
Paint Solid(Color color);
// From `top` at y0 to `bottom` at y1, clamped beyond.
Paint VerticalGradient(Color top, Color bottom, float y0, float y1);
// From `inner` at the centre to `outer` at `radius`.
Paint RadialGradient(Vector2 centre, float radius, Color inner, Color outer);

class ShapePainter {
  public:
    ShapePainter(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    // Paints over what is there where the shape covers, its edge smoothed over one pixel.
    void Fill(const Shape& shape, const Paint& paint);
    void Fill(const Shape& shape, Color color) { Fill(shape, Solid(color)); }
    // Paints with an opacity that fades from full at the edge to nothing `softness` pixels out:
    // shadows and glows.
    void FillSoft(const Shape& shape, Color color, float softness);

    Color At(int x, int y) const { return pixels_[Index(x, y)]; }
    // 8-bit channels, top row first.
    std::vector<uint8_t> Rgba() const;

  private:
    void Blend(int x, int y, Color color, float coverage);

    // Row-major, from coordinates the caller keeps inside the picture.
    size_t Index(int x, int y) const { return static_cast<size_t>(y * width_ + x); }

    int width_, height_;
    std::vector<Color> pixels_;
};

}  // namespace railmoor::ui_kit
