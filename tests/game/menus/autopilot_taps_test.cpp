/*
 * Checks that DragLever makes a press and drag only when the lever has far enough to go, and
 * otherwise leaves it alone. The fixture puts a PressCounter on the same object as the Slider, so
 * a case can tell a gesture from none by the press count as well as by the final value.
 */
#include <gtest/gtest.h>

#include "engine/ui/event_handlers.h"
#include "engine/ui/slider.h"
#include "game/menus/autopilot_taps.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace engine;

namespace {

class PressCounter : public Component, public IPointerDownHandler {
  public:
    int presses = 0;
    void OnPointerDown(PointerEventData&) override { ++presses; }
};

// A 40 x 400 lever up the screen centre, 0 at its bottom and 1 at its top, the way the driving
// HUD's levers are built (a handle in a stretched slide area).
class AutopilotTapsTest : public ui_testing::UiFixture {
  protected:
    AutopilotTapsTest() {
        GameObject* canvas = MakeCanvas("Hud");
        Image& background = MakeImage("sliderThrottle", *canvas, {}, {40, 400});
        lever = background.gameObject().AddComponent<Slider>();
        lever->SetDirection(Slider::Direction::BottomToTop);
        counter = background.gameObject().AddComponent<PressCounter>();
        RectTransform& area = MakeRect("Handle Slide Area", background.gameObject());
        area.Stretch();
        lever->handleRect = &MakeImage("Handle", area.gameObject(), {}, {20, 20}).rectTransform();
        runtime.Frame(0.02);
    }
    Slider* lever;
    PressCounter* counter;
};

TEST_F(AutopilotTapsTest, ALeverIsDraggedOnlyWhenTheMoveIsWorthAGesture) {
    struct Case {
        float from, to;
        bool dragged;
    };
    // The first two cases are rounding remainders next to the ends. A move of 0.02, 8 of the
    // lever's 400 units, is skipped while 0.03, 12 units, is dragged, so the threshold lies
    // between them.
    for (const Case& c :
         {Case{0.99999994f, 1, false}, Case{6e-8f, 0, false}, Case{0.5f, 0.52f, false},
          Case{0.5f, 1, true}, Case{0.97f, 1, true}, Case{0.5f, 0, true}, Case{0.2f, 0.6f, true}}) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        lever->SetValue(c.from);
        // The cases share one lever and one counter, so both are reset each time.
        counter->presses = 0;
        railmoor::autopilot_taps::DragLever(lever, 0, c.to);
        EXPECT_EQ(counter->presses, c.dragged ? 1 : 0);
        EXPECT_NEAR(lever->value(), c.dragged ? c.to : c.from, 1e-3f);
    }
}

}  // namespace
