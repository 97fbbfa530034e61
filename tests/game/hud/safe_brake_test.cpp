/*
 * Drives the safe brake button and the throttle slider with pointer events and checks what the
 * player then finds. Switching the brake on forces the throttle to 0 and the brake to 1 and locks
 * both sliders; switching it off unlocks them but does not move them. Both tests finish by
 * pressing the throttle again, because only a press shows whether the slider still follows the
 * finger or answers with the message.
 */
#include <gtest/gtest.h>

#include "tests/game/hud/hud_fixture.h"

namespace hud_testing {
namespace {

class SafeBrakeTest : public HudTest {
  protected:
    // Screen point three quarters along the throttle slider (x 160..560, y 140).
    static engine::Vector2 ThrottleAtThreeQuarters() { return {460, 140}; }
    void PressThrottle() {
        engine::EventSystem::PointerDown(engine::EventSystem::kMouse, ThrottleAtThreeQuarters());
        engine::EventSystem::PointerUp(engine::EventSystem::kMouse, ThrottleAtThreeQuarters());
    }
    // Entry 0 of the brake sounds marks the release: it must stay unplayed after switching on.
    engine::AudioSource* Hiss() const { return sound->listOfSoundBrake[0]; }
};

TEST_F(SafeBrakeTest, SwitchedOnWhileMovingItHoldsTheSlidersAndRefusesTheFinger) {
    locomotive->speed = 12;
    throttle->SetValue(0.8f);
    brake->SetValue(0);
    PressThrottle();
    EXPECT_FLOAT_EQ(throttle->value(), 0.75f) << "a free slider follows the finger";
    EXPECT_EQ(Message(), "");

    Click(*Control("ButtonSafeBrake"));
    EXPECT_TRUE(locomotive->safeBrakeIsOn);
    EXPECT_FLOAT_EQ(throttle->value(), 0);
    EXPECT_FLOAT_EQ(brake->value(), 1);
    EXPECT_FALSE(throttle->interactable());
    EXPECT_FALSE(brake->interactable());
    EXPECT_EQ(sounds.Plays(Hiss()), 0);

    PressThrottle();
    EXPECT_FLOAT_EQ(throttle->value(), 0);
    EXPECT_EQ(Message(), "You must turn safe brake off.");
    EXPECT_EQ(messages->_animState, MiniMapNoMoneyBhehaviour::AnimationState::Down);
}

TEST_F(SafeBrakeTest, SwitchedOffItHissesAndFreesTheSliders) {
    // The first click engages and the second releases, so the one hiss counted below belongs to
    // the release.
    Click(*Control("ButtonSafeBrake"));
    Click(*Control("ButtonSafeBrake"));
    EXPECT_FALSE(locomotive->safeBrakeIsOn);
    EXPECT_EQ(sounds.Plays(Hiss()), 1);
    EXPECT_TRUE(throttle->interactable());
    EXPECT_TRUE(brake->interactable());
    EXPECT_FLOAT_EQ(brake->value(), 1) << "switching off leaves the sliders where they are";
    PressThrottle();
    EXPECT_FLOAT_EQ(throttle->value(), 0.75f);
    EXPECT_EQ(Message(), "");
}

}  // namespace
}  // namespace hud_testing
