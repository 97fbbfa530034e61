#include <gtest/gtest.h>

#include "content/ui_kit/hud_art.h"
#include "content/ui_kit/shape_painter.h"

namespace railmoor::ui_kit {
namespace {

TEST(ShapeDistanceTest, DistancesAreWorkedOutFromTheGeometry) {
    // A 3-4-5 triangle from the centre of a circle of radius 2.
    EXPECT_FLOAT_EQ(Circle({0, 0}, 2)({3, 4}), 3);
    // A 20 x 10 box: inside by 2 from its left edge, out by 5 below it.
    Shape box = RoundBox({0, 0}, {10, 5}, 0);
    EXPECT_FLOAT_EQ(box({-8, 0}), -2);
    EXPECT_FLOAT_EQ(box({0, 10}), 5);
    // Rounding a corner by 4 moves its edge in along the diagonal by 4 (sqrt 2 - 1).
    EXPECT_NEAR(RoundBox({0, 0}, {10, 5}, 4)({10, 5}), 4 * (std::sqrt(2.0f) - 1), 1e-4f);
    EXPECT_FLOAT_EQ(Segment({0, 0}, {10, 0}, 2)({5, 3}), 2);
    EXPECT_FLOAT_EQ(Segment({0, 0}, {10, 0}, 2)({13, 4}), 4);
    Shape triangle = Polygon({{0, 0}, {10, 0}, {0, 10}});
    EXPECT_FLOAT_EQ(triangle({1, 2}), -1);
    EXPECT_FLOAT_EQ(triangle({-3, 5}), 3);
    EXPECT_FLOAT_EQ(Ring({0, 0}, 10, 2)({0, 13}), 2);
    EXPECT_FLOAT_EQ(Subtract(Circle({0, 0}, 10), Circle({0, 0}, 4))({0, 0}), 4);
}

TEST(ShapePainterTest, EdgesAreSmoothedOverOnePixelAndPaintGoesOver) {
    ShapePainter p(8, 8);
    // Covers columns 0..3 fully; the edge runs a quarter of the way into column 4.
    p.Fill(RoundBox({2.125f, 4}, {2.125f, 10}, 0), Color{1, 0, 0, 1});
    EXPECT_FLOAT_EQ(p.At(0, 3).a, 1);
    EXPECT_NEAR(p.At(4, 3).a, 0.25f, 1e-5f);
    EXPECT_FLOAT_EQ(p.At(6, 3).a, 0);
    // Half-clear blue over opaque red: half and half, still opaque.
    p.Fill(Circle({0.5f, 3.5f}, 3), Color{0, 0, 1, 0.5f});
    Color mixed = p.At(0, 3);
    EXPECT_FLOAT_EQ(mixed.a, 1);
    EXPECT_FLOAT_EQ(mixed.r, 0.5f);
    EXPECT_FLOAT_EQ(mixed.b, 0.5f);
    std::vector<uint8_t> rgba = p.Rgba();
    ASSERT_EQ(rgba.size(), 8u * 8 * 4);
    // Untouched pixels are clear white, so a tinted edge never darkens.
    EXPECT_EQ(rgba[(3 * 8 + 7) * 4 + 0], 255);
    EXPECT_EQ(rgba[(3 * 8 + 7) * 4 + 3], 0);
}

TEST(HudArtTest, EveryPictureHasItsTableSizeAndSlicedOnesAreOpaqueInTheMiddle) {
    for (const HudArtSpec& spec : HudArtTable()) {
        std::vector<uint8_t> rgba = PaintHudArt(spec.art);
        ASSERT_EQ(rgba.size(), static_cast<size_t>(spec.width * spec.height * 4)) << spec.name;
        if (spec.border > 0 && spec.art != HudArt::Outline && spec.art != HudArt::Shadow) {
            const auto width = static_cast<size_t>(spec.width);
            const auto height = static_cast<size_t>(spec.height);
            size_t middle = (height / 2 * width + width / 2) * 4;
            EXPECT_EQ(rgba[middle + 3], 255) << spec.name;
            // A rounded corner leaves the corner pixel clear.
            EXPECT_EQ(rgba[3], 0) << spec.name;
        }
    }
}

}  // namespace
}  // namespace railmoor::ui_kit
