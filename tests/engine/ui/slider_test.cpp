/*
 * Checks how pointer positions, values set from code and the slider's own settings turn into a
 * value, fill and handle anchors, and notifications. The fixture builds a new slider for each test
 * with a range of 0 to 100, and its listener appends what is reported to one vector, so a test can
 * compare the whole sequence. Pointer tests press, move and release in that order, because a move
 * changes the value only while the press lasts.
 */
#include <gtest/gtest.h>

#include "engine/ui/slider.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace engine;

namespace {

// A 400 x 40 slider across the screen centre: x 760..1160. The handle (20 x 20) moves in a
// stretched area of the same width; the fill stretches over the same span.
class SliderTest : public ui_testing::UiFixture {
  protected:
    SliderTest() {
        GameObject* canvas = MakeCanvas("Hud");
        Image& background = MakeImage("sliderThrottle", *canvas, {}, {400, 40});
        slider = background.gameObject().AddComponent<Slider>();
        RectTransform& fill_area = MakeRect("Fill Area", background.gameObject());
        fill_area.Stretch();
        fill = &MakeImage("Fill", fill_area.gameObject()).rectTransform();
        fill->Stretch();
        RectTransform& handle_area = MakeRect("Handle Slide Area", background.gameObject());
        handle_area.Stretch();
        handle = &MakeImage("Handle", handle_area.gameObject(), {}, {20, 20}).rectTransform();
        slider->fillRect = fill;
        slider->handleRect = handle;
        slider->SetMaxValue(100);
        // Added after the range is set, so nothing the setup might report lands in `reported`.
        slider->onValueChanged.AddListener(this, [this](float v) { reported.push_back(v); });
    }
    // The height 540 is the middle of the slider, so a test varies only the position along it.
    static Vector2 At(float x) { return {x, 540}; }
    Slider* slider;
    RectTransform* fill;
    RectTransform* handle;
    std::vector<float> reported;
};

TEST_F(SliderTest, PressingAndDraggingSetsTheValue) {
    EventSystem::PointerDown(EventSystem::kMouse, At(860));  // a quarter along
    EXPECT_FLOAT_EQ(slider->value(), 25);
    EventSystem::PointerMove(EventSystem::kMouse, At(1060));  // no threshold for sliders
    EXPECT_FLOAT_EQ(slider->value(), 75);
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.75f);
    EXPECT_FLOAT_EQ(handle->anchorMin().x, 0.75f);
    EXPECT_NEAR(handle->ScreenBounds().center().x, 1060, 1e-3f);
    // This is past the right end at 1160: (1500 - 760) / 400 is 1.85, which is held at 1 and gives
    // the maximum.
    EventSystem::PointerMove(EventSystem::kMouse, At(1500));
    EXPECT_FLOAT_EQ(slider->value(), 100);
    EventSystem::PointerUp(EventSystem::kMouse, At(1500));
    EventSystem::PointerMove(EventSystem::kMouse, At(760));
    EXPECT_FLOAT_EQ(slider->value(), 100) << "moving after the release changes nothing";
    // Comparing the whole list also proves that neither the release nor the later move was
    // reported.
    EXPECT_EQ(reported, (std::vector<float>{25, 75, 100}));
}

TEST_F(SliderTest, GrabbingTheHandleDoesNotMakeItJump) {
    slider->SetValue(50);
    // SetValue notifies too, so its 50 has to go before the press is checked for silence.
    reported.clear();
    // 5 pixels right of the handle's centre (960).
    EventSystem::PointerDown(EventSystem::kMouse, At(965));
    // The press is inside the handle (950..970), so the slider keeps the 5 pixel offset. Taking
    // the pointer's position directly would give (965 - 760) / 400, or 51.25.
    EXPECT_FLOAT_EQ(slider->value(), 50);
    EXPECT_TRUE(reported.empty());
    EventSystem::PointerMove(EventSystem::kMouse, At(1065));
    // The handle's centre follows to 1060: (1060 - 760) / 400.
    EXPECT_FLOAT_EQ(slider->value(), 75);
}

TEST_F(SliderTest, DirectionWholeNumbersAndRange) {
    slider->SetDirection(Slider::Direction::RightToLeft);
    EventSystem::PointerDown(EventSystem::kMouse, At(860));
    // The press is a quarter along from the left, hence three quarters from the right, where the
    // range now starts. The fill grows from the right edge as well, so its anchors run from 0.25
    // to 1.
    EXPECT_FLOAT_EQ(slider->value(), 75);
    EXPECT_FLOAT_EQ(fill->anchorMin().x, 0.25f);
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 1);
    EventSystem::PointerUp(EventSystem::kMouse, At(860));

    slider->SetDirection(Slider::Direction::LeftToRight);
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    EventSystem::PointerDown(EventSystem::kMouse, At(760 + 0.33f * 400));
    // A third of the way is 3.3 on the 0 to 10 range, and whole numbers round it to 3.
    EXPECT_FLOAT_EQ(slider->value(), 3);
    EventSystem::PointerUp(EventSystem::kMouse, At(900));

    slider->SetValue(-4);
    EXPECT_FLOAT_EQ(slider->value(), 0);
    slider->SetValue(2.6f);
    // 2.6 becomes 3, so the value is rounded and not cut off; the normalized value follows the
    // rounded one, 3 / 10.
    EXPECT_FLOAT_EQ(slider->value(), 3);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.3f);
}

TEST_F(SliderTest, ANonInteractableSliderIgnoresThePointerButNotCode) {
    slider->SetInteractable(false);
    EventSystem::PointerDown(EventSystem::kMouse, At(860));
    EventSystem::PointerMove(EventSystem::kMouse, At(1060));
    EXPECT_FLOAT_EQ(slider->value(), 0);
    slider->SetValue(100);
    EXPECT_FLOAT_EQ(slider->value(), 100);
    slider->SetValueWithoutNotify(40);
    // The ignored pointer events and SetValueWithoutNotify leave no entry; only SetValue(100)
    // does.
    EXPECT_EQ(reported, (std::vector<float>{100}));
}

}  // namespace
