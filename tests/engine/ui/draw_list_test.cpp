/*
 * Builds small user interfaces from canvases and images and inspects the list of vertices and draw
 * commands made from them. Each visible image becomes a quad of four vertices and six indices, and
 * neighbouring quads that can share a command are joined. The tests work out the expected
 * positions, colours, clips and index ranges by hand, and the last one runs frames to follow a
 * fade.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/ui_draw.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace engine;

namespace {

class DrawListTest : public ui_testing::UiFixture {
  protected:
    // The base fixture is constructed before this member, so what it sets up is in place when the
    // canvas is made.
    DrawListTest() : canvas(MakeCanvas("Hud")) {}
    UiDrawList Build() {
        UiDrawList list;
        BuildUiDrawList(list);
        return list;
    }
    GameObject* canvas;
};

TEST_F(DrawListTest, GraphicsBecomeScreenQuadsBatchedByTexture) {
    MakeImage("A", *canvas, {-100, 0}, {50, 50});
    MakeImage("B", *canvas, {100, 0}, {50, 50});
    UiDrawList list = Build();
    ASSERT_EQ(list.commands().size(), 1u) << "two untextured images share a batch";
    EXPECT_EQ(list.commands()[0].indexCount, 12u);
    // The canvas centre is at (960, 540). A's centre is 100 to the left, and half its size of 50
    // is taken off: 960 - 100 - 25 = 835 and 540 - 25 = 515.
    EXPECT_EQ(list.vertices()[0].position, (Vector2{835, 515}));
    // B's vertices are 4 to 7, and number 6 is the corner opposite the first: 960 + 100 + 25 =
    // 1085 and 540 + 25 = 565.
    EXPECT_EQ(list.vertices()[6].position, (Vector2{1085, 565}));

    Image& textured = MakeImage("C", *canvas);
    textured.sprite = MakeSprite("ui/Knob", {16, 16});
    MakeImage("D", *canvas);
    list = Build();
    ASSERT_EQ(list.commands().size(), 3u) << "a texture change splits the batch, in order";
    EXPECT_EQ(list.commands()[1].texture.path, "ui/Knob");
    // A and B use 12 indices and C uses 6, so D starts at 18. D has the same texture state as A
    // and B but cannot join them, since it must be drawn after C.
    EXPECT_EQ(list.commands()[2].firstIndex, 18u);
}

TEST_F(DrawListTest, CanvasesDrawBackToFrontAndHiddenThingsAreLeftOut) {
    // The top image is made before the bottom one, so the order of the images' creation cannot
    // produce the expected result; the canvas order of 10 must.
    GameObject* front = MakeCanvas("Front", 10);
    MakeImage("Top", *front).color = Color::blue;
    MakeImage("Bottom", *canvas).color = Color::red;
    Image& off = MakeImage("Off", *canvas);
    off.gameObject().SetActive(false);
    Image& invisible = MakeImage("Invisible", *canvas);
    invisible.color = Color::clear;

    UiDrawList list = Build();
    // Two quads of four vertices. The inactive image and the one with a clear colour add none.
    ASSERT_EQ(list.vertices().size(), 8u);
    EXPECT_EQ(list.vertices()[0].color, Color::red);
    EXPECT_EQ(list.vertices()[4].color, Color::blue);

    front->GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(Build().vertices().size(), 4u);
}

TEST_F(DrawListTest, GroupsFadeAndMasksClipTheirSubtrees) {
    RectTransform& panel = MakeImage("Panel", *canvas, {}, {200, 200}).rectTransform();
    panel.gameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
    panel.gameObject().AddComponent<RectMask>();
    Image& inside = MakeImage("Inside", panel.gameObject(), {}, {400, 50});
    inside.color = {1, 1, 1, 0.8f};
    inside.SetTint({1, 0.5f, 1, 1});

    UiDrawList list = Build();
    ASSERT_EQ(list.commands().size(), 2u);
    EXPECT_FALSE(list.commands()[0].clip.has_value()) << "the mask clips its children only";
    ASSERT_TRUE(list.commands()[1].clip.has_value());
    // The 200 x 200 panel is centred at (960, 540), so its corner is at (860, 440). The child is
    // 400 wide and would stick out by 100 on each side.
    EXPECT_EQ(*list.commands()[1].clip, (Rect{860, 440, 200, 200}));
    const Color& c = list.vertices()[4].color;
    EXPECT_FLOAT_EQ(c.g, 0.5f);
    // Image alpha 0.8, tint alpha 1 and the group's 0.5 are multiplied to 0.4; the group reaches
    // the child although it sits on the parent.
    EXPECT_FLOAT_EQ(c.a, 0.8f * 0.5f);
}

TEST_F(DrawListTest, ACrossFadeReachesItsTargetOverItsDuration) {
    Image& image = MakeImage("Fading", *canvas);
    image.CrossFadeAlpha(0, 1, true);
    runtime.RunFrames(30, 1.0 / 60);
    EXPECT_NEAR(image.tint().a, 0.5f, 1e-3f);
    EXPECT_TRUE(image.isFading());
    // 61 frames in all, one more than the second needs, so that rounding cannot leave the fade
    // just short of its end.
    runtime.RunFrames(31, 1.0 / 60);
    EXPECT_FLOAT_EQ(image.tint().a, 0);
    EXPECT_FALSE(image.isFading());
    EXPECT_TRUE(Build().vertices().empty());

    // Game-time fades stop while the game is paused; real-time ones do not.
    image.CrossFadeColor(Color::white, 1, false, true);
    // The fade started above follows game time, so half a second of frames must leave its alpha at
    // 0.
    Time::SetTimeScale(0);
    runtime.RunFrames(30, 1.0 / 60);
    EXPECT_FLOAT_EQ(image.tint().a, 0);
    // The same fade in real time replaces the stalled one and gets half-way in 30 frames, although
    // the time scale is still 0.
    image.CrossFadeColor(Color::white, 1, true, true);
    runtime.RunFrames(30, 1.0 / 60);
    EXPECT_NEAR(image.tint().a, 0.5f, 1e-3f);
    Time::SetTimeScale(1);
}

}  // namespace
