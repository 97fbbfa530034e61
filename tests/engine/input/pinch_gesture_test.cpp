/*
 * Checks how two touches become a pinch, and how a pinch or the mouse wheel becomes a zoom with a
 * factor and a centre. PinchOf is tested on plain touch values with no frame involved.
 * CurrentPinch and CurrentZoom depend on the input of the latest frame, so their tests go through
 * Feed, which hands over touches and wheel notches and then runs one frame.
 */
#include "engine/input/pinch_gesture.h"

#include <gtest/gtest.h>

#include "engine/core/runtime.h"

using namespace engine;

namespace {

// Position is where the finger is now and moved is how it got there, so it came from position -
// moved. The phase follows from the movement: zero means Stationary.
Input::Touch Finger(int id, Vector2 position, Vector2 moved) {
    return {id, position, moved,
            moved == Vector2{} ? Input::TouchPhase::Stationary : Input::TouchPhase::Moved};
}

class PinchGestureTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Input::ReleaseAll();
        runtime.Frame(0.02);
    }
    void TearDown() override { Input::ReleaseAll(); }
    // One frame with these touches and wheel notches.
    void Feed(std::vector<Input::Touch> touches, float wheel = 0) {
        // The touches are set on every call, so an empty list lifts the fingers of the call
        // before.
        Input::SetTouches(std::move(touches));
        if (wheel != 0)
            Input::AddMouseScroll(wheel);
        runtime.Frame(0.02);
    }
    Runtime runtime;
};

TEST(PinchOf, SpansCentreAndFactorFromPositionsAndMovements) {
    struct Case {
        const char* what;
        Input::Touch a, b;
        float previousSpan, span, factor;
        Vector2 centre;
    };
    // In the first case the fingers stand at 95 and 205 after moving -5 and 5, so they were at 100
    // and 200: the span grows from 100 to 110, a factor of 1.1. In the last case both started at
    // 53, and with a previous span of 0 the factor stays 1 instead of dividing by zero.
    const Case cases[] = {
        {"fingers part 5 px each",
         Finger(0, {95, 100}, {-5, 0}),
         Finger(1, {205, 100}, {5, 0}),
         100,
         110,
         1.1f,
         {150, 100}},
        {"fingers close",
         Finger(0, {110, 50}, {20, 0}),
         Finger(1, {150, 50}, {-20, 0}),
         80,
         40,
         0.5f,
         {130, 50}},
        {"both slide the same way",
         Finger(0, {10, 20}, {0, 7}),
         Finger(1, {10, 60}, {0, 7}),
         40,
         40,
         1,
         {10, 40}},
        {"one finger still, one moves off",
         Finger(0, {0, 0}, {}),
         Finger(1, {0, 30}, {0, 10}),
         20,
         30,
         1.5f,
         {0, 15}},
        {"fingers start on one spot",
         Finger(0, {50, 50}, {-3, 0}),
         Finger(1, {56, 50}, {3, 0}),
         0,
         6,
         1,
         {53, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Input::Pinch pinch = Input::PinchOf(c.a, c.b);
        EXPECT_NEAR(pinch.previousSpan, c.previousSpan, 1e-4f);
        EXPECT_NEAR(pinch.span, c.span, 1e-4f);
        EXPECT_NEAR(pinch.Spread(), c.span - c.previousSpan, 1e-4f);
        EXPECT_NEAR(pinch.Factor(), c.factor, 1e-4f);
        EXPECT_TRUE(pinch.centre.ApproxEquals(c.centre));
    }
}

TEST_F(PinchGestureTest, APinchNeedsExactlyTwoTouches) {
    const auto a = Finger(0, {0, 0}, {-5, 0});
    const auto b = Finger(1, {100, 0}, {5, 0});
    const auto c = Finger(2, {50, 50}, {0, 5});
    Feed({a});
    EXPECT_FALSE(Input::CurrentPinch());
    Feed({a, b});
    ASSERT_TRUE(Input::CurrentPinch());
    EXPECT_NEAR(Input::CurrentPinch()->Spread(), 10, 1e-4f);
    // A third finger ends the pinch even though the first two still move apart.
    Feed({a, b, c});
    EXPECT_FALSE(Input::CurrentPinch());
    Feed({});
    EXPECT_FALSE(Input::CurrentPinch());
}

TEST_F(PinchGestureTest, TheWheelZoomsAboutTheMouseOneFactorPerNotch) {
    Input::SetMousePosition({300, 200});
    Feed({}, 2);
    EXPECT_FLOAT_EQ(Input::WheelSteps(), 2);
    auto zoom = Input::CurrentZoom(1.25f);
    ASSERT_TRUE(zoom);
    // Two notches multiply: 1.25 * 1.25 = 1.5625.
    EXPECT_NEAR(zoom->factor, 1.5625f, 1e-5f);
    EXPECT_TRUE(zoom->centre.ApproxEquals({300, 200}));

    Feed({}, -1);
    zoom = Input::CurrentZoom(1.25f);
    ASSERT_TRUE(zoom);
    // A notch the other way divides: 1 / 1.25 = 0.8.
    EXPECT_NEAR(zoom->factor, 0.8f, 1e-5f);

    // The notches belong to the frame they came in.
    Feed({});
    EXPECT_FLOAT_EQ(Input::WheelSteps(), 0);
    EXPECT_FALSE(Input::CurrentZoom(1.25f));
}

TEST_F(PinchGestureTest, APinchWinsOverTheWheelAndAStillPinchAsksNothing) {
    Input::SetMousePosition({10, 10});
    // The span goes from 100 to 120, a factor of 1.2 about the midpoint. Three notches at 2 would
    // have given 8 about the mouse, so the wheel has no part in the result.
    Feed({Finger(0, {90, 0}, {-10, 0}), Finger(1, {210, 0}, {10, 0})}, 3);
    auto zoom = Input::CurrentZoom(2);
    ASSERT_TRUE(zoom);
    EXPECT_NEAR(zoom->factor, 1.2f, 1e-5f);
    EXPECT_TRUE(zoom->centre.ApproxEquals({150, 0}));

    // Resting fingers still hold off the wheel: three notches arrive, yet no zoom is asked for.
    Feed({Finger(0, {90, 0}, {}), Finger(1, {210, 0}, {})}, 3);
    EXPECT_FALSE(Input::CurrentZoom(2));
}

}  // namespace
