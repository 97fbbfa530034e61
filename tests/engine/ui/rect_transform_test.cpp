/*
 * Checks where rectangles land on the screen, with y pointing up. Most tests hang a child under a
 * 400 x 200 panel centred on the canvas, place it by anchors, offsets, insets, rotation or scale,
 * and compare its screen box with edges worked out by hand. The last two report other screen sizes
 * and check the canvas scale and an element anchored to a corner. Screen boxes are read right
 * after a change, while the one test that reads a changed local position runs the layout first.
 */
#include <gtest/gtest.h>

#include "engine/math/quaternion.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace engine;

namespace {

// Takes the four edges, minimum corner first, and not a position with a size.
void ExpectRect(const Rect& actual, float x0, float y0, float x1, float y1) {
    EXPECT_NEAR(actual.xMin(), x0, 1e-3f);
    EXPECT_NEAR(actual.yMin(), y0, 1e-3f);
    EXPECT_NEAR(actual.xMax(), x1, 1e-3f);
    EXPECT_NEAR(actual.yMax(), y1, 1e-3f);
}

// A 400 x 200 panel in the middle of the screen: x 760..1160, y 440..640.
class RectTransformTest : public ui_testing::UiFixture {
  protected:
    RectTransformTest()
        : canvas(MakeCanvas("Canvas")), panel(MakeRect("Panel", *canvas, {}, {400, 200})) {}
    // Must stay declared before panel: members are initialised in this order, and panel's
    // initialiser uses the canvas.
    GameObject* canvas;
    RectTransform& panel;
};

// The rows below are filled in by position, so reordering these fields would silently change the
// cases.
struct Placement {
    const char* name;
    Vector2 anchor_min, anchor_max, pivot, position, size;
    float x0, y0, x1, y1;  // expected screen box
};

TEST_F(RectTransformTest, AnchorsPivotAndOffsetsPlaceTheRectangleInItsParent) {
    // The anchors pick points on the parent and the size adds to the span between them. Stretched
    // with insets: 400 - 20 = 380 by 200 - 40 = 160, centred, gives x 770..1150 and y 460..620.
    // Top-right corner: the pivot lands at (1160 - 5, 640 - 5), and the box reaches 50 back from
    // it.
    const Placement cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 50},
         910,
         515,
         1010,
         565},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, 770, 460, 870, 510},
        {"stretched with insets",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -40},
         770,
         460,
         1150,
         620},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {50, 50}, 1105, 585, 1155, 635},
        {"wide strip above the middle",
         {0, 0.5f},
         {1, 0.5f},
         {0.5f, 0},
         {0, 10},
         {0, 30},
         760,
         550,
         1160,
         580},
    };
    for (const Placement& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform& rt = MakeRect(c.name, panel.gameObject());
        rt.SetAnchorMin(c.anchor_min);
        rt.SetAnchorMax(c.anchor_max);
        rt.SetPivot(c.pivot);
        rt.SetAnchoredPosition(c.position);
        rt.SetSizeDelta(c.size);
        ExpectRect(rt.ScreenBounds(), c.x0, c.y0, c.x1, c.y1);
        // The canvas scale is 1 here, so the local size equals the size in pixels.
        EXPECT_NEAR(rt.rect().width, c.x1 - c.x0, 1e-3f);
        EXPECT_NEAR(rt.rect().height, c.y1 - c.y0, 1e-3f);
    }
}

TEST_F(RectTransformTest, TransformLocalPositionFollowsThePlacement) {
    RectTransform& rt = MakeRect("Corner", panel.gameObject());
    rt.SetAnchorMin({0, 0});
    rt.SetAnchorMax({0, 0});
    rt.SetAnchoredPosition({10, 20});
    // Panel rectangle (-200, -100) .. (200, 100); anchor at its bottom-left, then the offset.
    EXPECT_NEAR(rt.transform().localPosition().x, -190, 1e-4f);
    EXPECT_NEAR(rt.transform().localPosition().y, -80, 1e-4f);

    // The panel grows by 100 in width: the child's anchor moves left by 50 once laid out.
    panel.SetSizeDelta({500, 200});
    canvas->GetComponent<Canvas>()->UpdateLayout();
    // The panel's left edge is now at -250, and the offset of 10 gives -240. The anchored position
    // is the input and does not change.
    EXPECT_NEAR(rt.transform().localPosition().x, -240, 1e-4f);
    EXPECT_EQ(rt.anchoredPosition(), (Vector2{10, 20}));
}

TEST_F(RectTransformTest, RotationAndScaleComeFromTheTransform) {
    RectTransform& rt = MakeRect("Needle", panel.gameObject(), {}, {100, 50});
    // A quarter turn counter-clockwise stands the 100 x 50 box up: 50 wide, 100 tall.
    rt.transform().SetLocalEulerAngles({0, 0, 90});
    ExpectRect(rt.ScreenBounds(), 935, 490, 985, 590);
    // This point is inside only because of the turn: the unturned box ended at y 565. The next
    // point is the reverse, inside the unturned x 910..1010 but outside the turned box.
    EXPECT_TRUE(rt.ContainsScreenPoint({960, 585}));
    EXPECT_FALSE(rt.ContainsScreenPoint({1000, 540}));
    auto corners = rt.GetScreenCorners();
    // Own bottom-left (-50, -25) turned to (25, -50).
    EXPECT_NEAR(corners[0].x, 985, 1e-3f);
    // Corner 0 stays the rectangle's own bottom-left, so after the turn it is the bottom-right one
    // on the screen: 960 + 25 and 540 - 50.
    EXPECT_NEAR(corners[0].y, 490, 1e-3f);

    // Undone first, so that the next box shows the parent's scale alone: 100 x 50 doubled to 200 x
    // 100 about the same centre.
    rt.transform().SetLocalRotation(Quaternion::identity);
    panel.transform().SetLocalScale({2, 2, 1});
    ExpectRect(rt.ScreenBounds(), 860, 490, 1060, 590);
}

TEST_F(RectTransformTest, OffsetsMoveOneCornerAndKeepTheOther) {
    RectTransform& rt = MakeRect("Inset", panel.gameObject());
    rt.Stretch();
    ExpectRect(rt.ScreenBounds(), 760, 440, 1160, 640);
    rt.SetOffsetMin({10, 20});
    // Offsets are measured from the anchored corners, so negative values pull the top-right corner
    // inwards: 1160 - 30 = 1130 and 640 - 40 = 600.
    rt.SetOffsetMax({-30, -40});
    ExpectRect(rt.ScreenBounds(), 770, 460, 1130, 600);
    EXPECT_EQ(rt.offsetMin(), (Vector2{10, 20}));
    EXPECT_EQ(rt.offsetMax(), (Vector2{-30, -40}));
}

TEST_F(RectTransformTest, InsetAndSizeFromAParentEdge) {
    RectTransform& rt = MakeRect("Edge", panel.gameObject());
    // Each call settles one axis, so a pair fixes the box: x from 760 + 30 for 80 units, then y
    // from 640 - 10 down for 40.
    rt.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 30, 80);
    rt.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 40);
    ExpectRect(rt.ScreenBounds(), 790, 590, 870, 630);
    // Replaces the placement from the left edge instead of adding to it; both calls act on the
    // same axis.
    rt.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Right, 0, 100);
    rt.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Bottom, 5, 10);
    ExpectRect(rt.ScreenBounds(), 1060, 445, 1160, 455);
}

// A match of 0 follows the width ratio, 1 the height ratio, and 0.5 the geometric mean of the two.
struct ScreenCase {
    int width, height;
    float match;
    float scale;  // worked out from the ratios to 1920 x 1080
    float canvas_w, canvas_h;
};

TEST_F(RectTransformTest, CanvasScalerFollowsTheScreenSize) {
    const ScreenCase cases[] = {
        {1920, 1080, 0, 1, 1920, 1080},
        {1280, 720, 0, 2.0f / 3, 1920, 1080},  // same shape: both ratios 2/3
        {1280, 720, 1, 2.0f / 3, 1920, 1080},
        {2560, 1080, 0, 4.0f / 3, 1920, 810},                  // width ratio 4/3
        {2560, 1080, 1, 1, 2560, 1080},                        // height ratio 1
        {2560, 1080, 0.5f, 1.1547005f, 2217.025f, 935.3074f},  // sqrt(4/3 * 1); sizes x sqrt(3)/2
    };
    auto* scaler = canvas->GetComponent<CanvasScaler>();
    auto* c = canvas->GetComponent<Canvas>();
    for (const ScreenCase& s : cases) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height) + " match " +
                     std::to_string(s.match));
        Screen::Report(s.width, s.height, 96);
        scaler->matchWidthOrHeight = s.match;
        EXPECT_NEAR(c->scaleFactor(), s.scale, 1e-5f);
        // The canvas size is the screen size divided by the scale: 2560 / (4/3) = 1920 and 1080 /
        // (4/3) = 810.
        EXPECT_NEAR(c->size().x, s.canvas_w, 1e-2f);
        EXPECT_NEAR(c->size().y, s.canvas_h, 1e-2f);
    }
}

TEST_F(RectTransformTest, ACornerElementStaysInItsCornerAtTwoScreenSizes) {
    GameObject* hud = MakeCanvas("Hud");
    RectTransform& badge = MakeRect("Badge", *hud, {-20, -20}, {200, 100});
    badge.SetAnchorMin({1, 1});
    badge.SetAnchorMax({1, 1});
    // With the pivot in its own top-right corner, the offset of -20 measures the gap to the screen
    // corner: the box ends at 1900 and 1060 and reaches 200 and 100 back from there.
    badge.SetPivot({1, 1});

    ExpectRect(badge.ScreenBounds(), 1700, 960, 1900, 1060);

    // At 1280 x 720 the canvas is still 1920 x 1080 units, drawn at 2/3: the box keeps its place
    // relative to the corner, 20 units = 13.33 pixels in.
    Screen::Report(1280, 720, 96);
    // 220 and 120 are the gap of 20 plus the badge's width and height, all in canvas units before
    // the 2/3 scale.
    ExpectRect(badge.ScreenBounds(), 1280 - 220 * 2.0f / 3, 720 - 120 * 2.0f / 3,
               1280 - 20 * 2.0f / 3, 720 - 20 * 2.0f / 3);
}

}  // namespace
