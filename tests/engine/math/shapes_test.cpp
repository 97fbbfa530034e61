/*
 * Covers the small value types Color, Rect and Bounds with literals that can be checked by hand.
 * The containers follow different edge rules, and the tests fix them: a Rect includes its minimum
 * edges but not its maximum ones, and touching rectangles do not overlap, while a Bounds includes
 * its faces, and touching boxes do intersect. A Bounds is held as a centre and half-sizes, so
 * growing it can move the centre.
 */
#include <gtest/gtest.h>

#include "math_expect.h"

using engine::Bounds;
using engine::Color;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;

// Evaluated at compile time, so these also require the constructor, the operators and Color::white
// to stay constexpr.
static_assert(Color{1, 0, 0}.a == 1, "alpha defaults to opaque");
static_assert(Color::white * 0.5f == Color{0.5f, 0.5f, 0.5f, 0.5f});

TEST(ColorTest, ConstantsAndEightBitChannels) {
    EXPECT_EQ(Color::red, (Color{1, 0, 0, 1}));
    EXPECT_EQ(Color::yellow, (Color{1, 1, 0, 1}));
    EXPECT_EQ(Color::gray, (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(Color::clear.a, 0);
    Color c = Color::FromRgba8(255, 68, 0, 51);
    EXPECT_FLOAT_EQ(c.r, 1);
    EXPECT_FLOAT_EQ(c.g, 0.26666667f);  // 68 / 255 = 4 / 15
    EXPECT_FLOAT_EQ(c.b, 0);
    EXPECT_FLOAT_EQ(c.a, 0.2f);
    EXPECT_FLOAT_EQ(Color::FromRgba8(0, 0, 0).a, 1) << "opaque unless told otherwise";
}

TEST(ColorTest, LerpClampsAndProductsTint) {
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 0.25f), (Color{0.25f, 0.25f, 0.25f, 1}));
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 2), Color::white);
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, -1), Color::black);
    // Channels are not limited to 1: clear to white at t = 2 gives 2 in each, alpha included.
    EXPECT_EQ(Color::LerpUnclamped(Color::clear, Color::white, 2), (Color{2, 2, 2, 2}));
    EXPECT_EQ(Color::white * Color::red, Color::red);
    EXPECT_EQ((Color{0.5f, 1, 0.25f, 1} * Color{0.5f, 0.5f, 2, 0.5f}),
              (Color{0.25f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ((2 * Color{0.25f, 0, 0, 0.5f}), (Color{0.5f, 0, 0, 1}));
}

TEST(RectTest, EdgesCentreAndHalfOpenContainment) {
    // The arguments are position and size, so xMax is 10 + 30 = 40; MinMaxRect below takes the two
    // corners instead.
    Rect r{10, 20, 30, 40};
    EXPECT_EQ(r.xMin(), 10);
    EXPECT_EQ(r.xMax(), 40);
    EXPECT_EQ(r.yMin(), 20);
    EXPECT_EQ(r.yMax(), 60);
    EXPECT_EQ(r.center(), (Vector2{25, 40}));
    EXPECT_EQ(Rect::MinMaxRect(10, 20, 40, 60), r);
    struct Case {
        Vector2 p;
        bool inside;
    };
    // (10, 20) lies on the minimum edges and is inside; x = 40 and y = 60 lie on the maximum edges
    // and are outside. Two rectangles side by side therefore never both contain a point on their
    // shared edge.
    const Case cases[] = {{{10, 20}, true},  {{39.9f, 59.9f}, true}, {{40, 30}, false},
                          {{20, 60}, false}, {{9.9f, 30}, false},    {{25, 19.9f}, false}};
    for (const auto& c : cases)
        EXPECT_EQ(r.Contains(c.p), c.inside) << c.p;
}

TEST(RectTest, OverlapsNeedsSharedAreaNotATouchingEdge) {
    Rect r{0, 0, 10, 10};
    EXPECT_TRUE(r.Overlaps({9, 9, 5, 5}));
    EXPECT_TRUE(r.Overlaps({2, 2, 1, 1}));
    EXPECT_TRUE(r.Overlaps({-5, -5, 20, 20}));
    // This one starts at x = 10, exactly where r ends, so the shared area is zero.
    EXPECT_FALSE(r.Overlaps({10, 0, 5, 5}));
    EXPECT_FALSE(r.Overlaps({0, -5, 10, 5}));
    EXPECT_FALSE(r.Overlaps({20, 20, 1, 1}));
}

TEST(BoundsTest, CornersSizeAndClosedContainment) {
    Bounds b{{0, 0, 0}, {1, 2, 3}};
    EXPECT_EQ(b.Min(), (Vector3{-1, -2, -3}));
    EXPECT_EQ(b.Max(), (Vector3{1, 2, 3}));
    EXPECT_EQ(b.size(), (Vector3{2, 4, 6}));
    EXPECT_TRUE(b.Contains({1, 0, 0})) << "faces are inside";
    EXPECT_TRUE(b.Contains({-1, -2, -3}));
    EXPECT_FALSE(b.Contains({1.01f, 0, 0}));
    EXPECT_FALSE(b.Contains({0, 0, -3.5f}));
}

TEST(BoundsTest, EncapsulateGrowsJustEnough) {
    Bounds b{{0, 0, 0}, {1, 1, 1}};
    // x now runs from -1 to 3, which moves the centre to 1 and makes the half-size 2; the other
    // axes stay as they were.
    b.Encapsulate(Vector3{3, 0, 0});
    EXPECT_EQ(b.Min(), (Vector3{-1, -1, -1}));
    EXPECT_EQ(b.Max(), (Vector3{3, 1, 1}));
    EXPECT_EQ(b.center, (Vector3{1, 0, 0}));
    b.Encapsulate(Vector3{0, 0, 0});
    EXPECT_EQ(b.Max(), (Vector3{3, 1, 1})) << "a point inside changes nothing";
    // The added box spans 4 to 6 in y and fits within the old range in x and z, so only the top
    // moves.
    b.Encapsulate(Bounds{{0, 5, 0}, {0.5f, 1, 0.5f}});
    EXPECT_EQ(b.Min(), (Vector3{-1, -1, -1}));
    EXPECT_EQ(b.Max(), (Vector3{3, 6, 1}));
}

TEST(BoundsTest, IntersectsIncludesTouchingAndExpandGrowsTheSize) {
    Bounds a{{0, 0, 0}, {1, 1, 1}};
    // The centres are 2 apart, the sum of the half-sizes; at 2.5 a gap opens.
    EXPECT_TRUE(a.Intersects({{2, 0, 0}, {1, 1, 1}})) << "touching faces";
    EXPECT_TRUE(a.Intersects({{0.5f, 0.5f, 0.5f}, {0.1f, 0.1f, 0.1f}}));
    EXPECT_FALSE(a.Intersects({{2.5f, 0, 0}, {1, 1, 1}}));
    EXPECT_FALSE(a.Intersects({{0, 0, -3}, {1, 1, 1}}));
    // The amount is added to the full size, so each half-size grows by half of it: 1 + 1 = 2. The
    // next call adds (0, 1, 2) to the half-sizes in the same way.
    a.Expand(2);
    EXPECT_EQ(a.size(), (Vector3{4, 4, 4}));
    a.Expand({0, 2, 4});
    EXPECT_EQ(a.extents, (Vector3{2, 3, 4}));
    EXPECT_EQ(a.center, Vector3::zero);
}
