#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60;

// A 400 x 400 viewport in the screen centre holding a 400 x 1200 content column whose top
// starts at the viewport's top: it can scroll up by 800.
class ScrollRectTest : public ui_testing::UiFixture {
  protected:
    ScrollRectTest() {
        GameObject* canvas = MakeCanvas("Menu");
        Image& view = MakeImage("Scroll View", *canvas, {}, {400, 400});
        view.gameObject().AddComponent<RectMask>();
        content = &MakeRect("Content", view.gameObject());
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 1200});
        scroll = view.gameObject().AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
    }
    float y() const { return content->anchoredPosition().y; }
    // Presses at the centre, moves `step` pixels up per frame for `frames` frames.
    void DragUp(float step, int frames) {
        Vector2 p{960, 540};
        EventSystem::PointerDown(EventSystem::kMouse, p);
        for (int i = 0; i < frames; ++i) {
            p.y += step;
            EventSystem::PointerMove(EventSystem::kMouse, p);
            runtime.Frame(kFrame);
        }
        EventSystem::PointerUp(EventSystem::kMouse, p);
    }
    RectTransform* content;
    ScrollRect* scroll;
};

TEST_F(ScrollRectTest, DragMovesTheContentWithThePointer) {
    scroll->inertia = false;
    EventSystem::PointerDown(EventSystem::kMouse, {960, 540});
    // The drag starts once the pointer is 10 pixels away; from there the content follows.
    EventSystem::PointerMove(EventSystem::kMouse, {960, 560});
    EXPECT_TRUE(scroll->isDragging());
    EXPECT_FLOAT_EQ(y(), 0);
    EventSystem::PointerMove(EventSystem::kMouse, {960, 660});
    EXPECT_FLOAT_EQ(y(), 100);
    EventSystem::PointerMove(EventSystem::kMouse, {980, 610});
    EXPECT_FLOAT_EQ(y(), 50);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0) << "horizontal scrolling is off";
    EventSystem::PointerUp(EventSystem::kMouse, {980, 610});
    runtime.RunFrames(30, kFrame);
    EXPECT_FLOAT_EQ(y(), 50) << "without inertia the content stays where it was let go";
    EXPECT_NEAR(scroll->normalizedPosition().y, 1 - 50.0f / 800, 1e-5f);
}

TEST_F(ScrollRectTest, AfterReleaseTheContentGlidesOnAndInertiaDecays) {
    DragUp(20, 5);
    float released_at = y();
    float v0 = scroll->velocity().y;
    ASSERT_GT(v0, 100);

    std::vector<float> speeds;
    for (int i = 0; i < 60; ++i) {
        runtime.Frame(kFrame);
        speeds.push_back(scroll->velocity().y);
    }
    EXPECT_GT(y(), released_at);
    for (size_t i = 1; i < speeds.size(); ++i)
        EXPECT_LT(speeds[i], speeds[i - 1]);
    // One second of gliding leaves decelerationRate of the speed: 0.135 ^ (60 x 1/60).
    EXPECT_NEAR(speeds.back(), v0 * 0.135f, v0 * 1e-3f);
    // The distance covered is the integral of the decaying speed, summed per frame.
    float expected = 0, v = v0;
    for (int i = 0; i < 60; ++i) {
        v *= std::pow(0.135f, static_cast<float>(kFrame));
        expected += v * static_cast<float>(kFrame);
    }
    EXPECT_NEAR(y() - released_at, expected, 0.01f);

    runtime.RunFrames(600, kFrame);
    EXPECT_EQ(scroll->velocity().y, 0) << "the glide ends below 1 unit per second";
}

TEST_F(ScrollRectTest, PulledPastTheTopItResistsAndSpringsBack) {
    scroll->inertia = false;
    EventSystem::PointerDown(EventSystem::kMouse, {960, 540});
    EventSystem::PointerMove(EventSystem::kMouse, {960, 520});
    EventSystem::PointerMove(EventSystem::kMouse, {960, 420});  // 100 down, past the top
    // Rubber band: (1 - 1 / (100 * 0.55 / 400 + 1)) * 400 = 48.35 units.
    EXPECT_NEAR(y(), -48.352f, 1e-2f);
    EventSystem::PointerUp(EventSystem::kMouse, {960, 420});
    runtime.RunFrames(120, kFrame);
    EXPECT_NEAR(y(), 0, 0.5f);
}

TEST_F(ScrollRectTest, ClampedContentNeverLeavesTheView) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    EventSystem::PointerDown(EventSystem::kMouse, {960, 540});
    EventSystem::PointerMove(EventSystem::kMouse, {960, 520});
    EventSystem::PointerMove(EventSystem::kMouse, {960, 420});
    EXPECT_FLOAT_EQ(y(), 0);
    EventSystem::PointerMove(EventSystem::kMouse, {960, 1500});
    EXPECT_FLOAT_EQ(y(), 800) << "the bottom of the content stops at the bottom of the view";
    EventSystem::PointerUp(EventSystem::kMouse, {960, 1500});
}

TEST_F(ScrollRectTest, TheWheelScrollsBySensitivity) {
    scroll->scrollSensitivity = 30;
    scroll->movementType = ScrollRect::MovementType::Clamped;
    // Turning the wheel towards the user (down) shows what is below: the content moves up.
    EventSystem::Scroll({960, 540}, {0, -2});
    EXPECT_FLOAT_EQ(y(), 60);
    EventSystem::Scroll({960, 540}, {0, 5});
    EXPECT_FLOAT_EQ(y(), 0) << "clamped at the top";
    EventSystem::Scroll({100, 100}, {0, -2});
    EXPECT_FLOAT_EQ(y(), 0) << "the wheel works over the view only";
}

TEST_F(ScrollRectTest, NormalizedPositionMovesTheContent) {
    scroll->SetNormalizedPosition({0, 0.25f});
    EXPECT_NEAR(y(), 600, 1e-3f);  // bottom quarter: 800 x (1 - 0.25)
    Vector2 reported{-1, -1};
    scroll->onValueChanged.AddListener(this, [&reported](Vector2 p) { reported = p; });
    runtime.Frame(kFrame);
    EXPECT_NEAR(reported.y, 0.25f, 1e-5f);
}

}  // namespace
