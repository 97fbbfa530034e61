// Draws canvases offscreen through the renderer's overlay hook and looks at the screenshot.
// Skipped, with the reason, only where no OpenGL context can be made at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/platform/drawn_window.h"
#include "engine/platform/game_loop.h"
#include "engine/platform/ui_layer.h"
#include "engine/render/screen_capture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "tests/support/png_picture.h"

using namespace engine;
using testing_support::Picture;

namespace {

constexpr int kWidth = 320, kHeight = 180;

// Builds a window with its UI layer and one canvas for each test to hang elements on. The 3D scene
// stays empty, so where no element draws the picture is black. The event system is static and is
// reset on both sides of a test.
class UiOffscreenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        EventSystem::Reset();
        drawn = std::make_unique<DrawnWindow>(runtime, DrawnWindowOptions{kWidth, kHeight});
        if (drawn->failure() == DrawnWindow::Failure::NoWindow)
            GTEST_SKIP() << "no OpenGL context can be made on this machine";
        ASSERT_TRUE(drawn->ready()) << drawn->failureText();
        ASSERT_TRUE(drawn->ui()->drawing());

        canvas = CreateGameObject("Hud");
        canvas->AddComponent<Canvas>();
        // The reference size equals the window's, so one canvas unit is one pixel and positions in
        // the tests can be read straight off the screenshot.
        canvas->AddComponent<CanvasScaler>()->referenceResolution = {kWidth, kHeight};
    }
    void TearDown() override {
        drawn.reset();
        EventSystem::Reset();
    }

    // The tests count on a new element's defaults: 100 x 100 units, centred on the middle of its
    // parent.
    RectTransform& Element(const std::string& name, GameObject& parent) {
        return RectTransform::Of(*CreateGameObject(name, &parent.transform()));
    }

    Picture Shoot(const std::string& name) {
        auto path = std::filesystem::path(::testing::TempDir()) / ("railmoor_ui_" + name + ".png");
        std::filesystem::remove(path);
        RunLoop(runtime, &drawn->window(), 1, Pacing::FixedSteps);
        // The capture is served by the frame that follows. The frame before it gives newly built
        // elements one pass through the loop first.
        ScreenCapture::CaptureScreenshot(path.string());
        RunLoop(runtime, &drawn->window(), 1, Pacing::FixedSteps);
        return Picture::Read(path);
    }

    Runtime runtime;
    std::unique_ptr<DrawnWindow> drawn;
    GameObject* canvas = nullptr;
};

TEST_F(UiOffscreenTest, CanvasesAreDrawnOverThePictureAndMasksClip) {
    // Red over the left half.
    RectTransform& left = Element("Left", *canvas);
    left.SetAnchorMin({0, 0});
    left.SetAnchorMax({0.5f, 1});
    // With the anchors apart, this is added to the span between them, so zero makes the red fill x
    // 0..160 exactly.
    left.SetSizeDelta({0, 0});
    left.gameObject().AddComponent<Image>()->color = Color::red;

    // A 100 x 100 window at x 200..300, y 40..140, showing the middle of a 200-wide blue bar.
    RectTransform& view = Element("View", *canvas);
    view.SetAnchoredPosition({90, 0});
    view.gameObject().AddComponent<RectMask>();
    RectTransform& bar = Element("Bar", view.gameObject());
    // The bar shares the view's centre at (250, 90) and so spans x 150..350, y 65..115 before
    // clipping. That makes (180, 90) a point on the bar but outside the view, and (250, 130) one
    // inside the view but above the bar.
    bar.SetSizeDelta({200, 50});
    bar.gameObject().AddComponent<Image>()->color = Color::blue;

    // White digits over the red, 40 units tall, in the lower left.
    RectTransform& label = Element("TextSpeedometer", *canvas);
    label.SetAnchorMin({0, 0});
    label.SetAnchorMax({0, 0});
    // With anchor and pivot both in the lower left corner, the label covers x 0..150, y 0..50, the
    // area counted below.
    label.SetPivot({0, 0});
    label.SetSizeDelta({150, 50});
    auto* text = label.gameObject().AddComponent<Text>();
    text->text = "888";
    text->fontSize = 40;

    // A packaged sliced panel, yellow, at x 250..310, y 130..170: its rounded corners stay
    // clear.
    RectTransform& badge = Element("Badge", *canvas);
    badge.SetAnchoredPosition({120, 60});
    badge.SetSizeDelta({60, 40});
    auto* panel = badge.gameObject().AddComponent<Image>();
    panel->sprite = FindSprite(LoadSpriteSheet(kUiShapesSheet), "RoundedPanel");
    panel->type = Image::Type::Sliced;
    panel->color = Color::yellow;

    Picture p = Shoot("canvas");
    ASSERT_EQ(p.width, kWidth);
    // IsColour counts y up from the bottom, as the canvas does, whereas Picture::At takes rows
    // from the top.
    EXPECT_TRUE(p.IsColour(80, 150, 255, 0, 0));
    EXPECT_TRUE(p.IsColour(250, 90, 0, 0, 255));
    EXPECT_FALSE(p.IsColour(180, 90, 0, 0, 255)) << "the bar is clipped outside its view";
    EXPECT_FALSE(p.IsColour(250, 130, 0, 0, 255)) << "only 50 tall";
    EXPECT_TRUE(p.IsColour(280, 150, 255, 255, 0));
    // Two pixels in from the panel's lower left corner at (250, 130). The view behind it has no
    // image of its own and the bar ends at y 115, so the black background shows through.
    EXPECT_TRUE(p.IsColour(252, 132, 0, 0, 0)) << "a rounded corner";

    // Smoothed edges of the digits match neither colour, so both counts are loose lower bounds out
    // of 150 x 50 = 7500 pixels.
    int white = 0, red = 0;
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 150; ++x) {
            white += p.IsColour(x, y, 255, 255, 255);
            red += p.IsColour(x, y, 255, 0, 0);
        }
    EXPECT_GT(white, 200) << "the text's strokes";
    EXPECT_GT(red, 2000) << "the red shows between them";
    EXPECT_GE(drawn->ui()->renderer().drawCalls(), 3) << "untextured, clipped and text batches";
}

TEST_F(UiOffscreenTest, TheDeveloperOverlayDrawsWhenShown) {
    RectTransform& back = Element("Back", *canvas);
    back.Stretch();
    back.gameObject().AddComponent<Image>()->color = Color::green;
    Picture before = Shoot("no_overlay");
    // Without this check the one after the overlay is shown would also pass if the green had never
    // been drawn.
    EXPECT_TRUE(before.IsColour(30, kHeight - 20, 0, 255, 0));

    drawn->ui()->devOverlay().SetVisible(true);
    Picture after = Shoot("overlay");
    EXPECT_FALSE(after.IsColour(30, kHeight - 20, 0, 255, 0))
        << "the stats window covers the corner";
    // Three pixels from the top the green must remain, so the overlay covers its own window and
    // not the whole picture.
    EXPECT_TRUE(after.IsColour(kWidth / 2, kHeight - 3, 0, 255, 0)) << "above the window";
}

}  // namespace
