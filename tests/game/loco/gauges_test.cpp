#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "game/track/wheel_animation.h"
#include "tests/game/loco/driving_fixture.h"

namespace railmoor {
namespace {

using loco_fixtures::DrivingTest;

class GaugesTest : public DrivingTest {
  protected:
    GaugesTest() { path = loco_fixtures::Straight(std::vector<float>(20, 50)); }

    const std::string& SpeedText() const { return e->textSpeedometer->text; }
    const std::string& PowerText() const { return e->textTachometer->text; }
    float NeedleAngle(const engine::Image* needle) const {
        float z = needle->transform().localEulerAngles().z;
        return z > 180 ? z - 360 : z;
    }
};

struct GaugeCase {
    float speed;
    float delivered;  // the traction force reaching the wheels
    const char* speedText;
    float speedNeedle;
    const char* powerText;
    float powerNeedle;
};

TEST_F(GaugesTest, ShowKilometresPerHourAndPowerShare) {
    // With the defaults: top speed 25 m/s, needle 135 at rest to -135 at the top; power
    // 0..500 with its needle from 150 to -150.
    const GaugeCase cases[] = {
        {0, 0, "0", 135, "0", 150},
        {2.9f, 5000, "10", 135 - 270 * 2.9f / 25, "250", 0},
        {-2.9f, -5000, "10", 135 - 270 * 2.9f / 25, "250", 0},
        {12.5f, 10000, "45", 0, "500", -150},
        {40, 2500, "144", -135, "125", 75},
    };
    Spawn(0, 0);
    for (const GaugeCase& c : cases) {
        SCOPED_TRACE(c.speed);
        e->speed = c.speed;
        e->engineForce = c.delivered;
        e->UpdateHUD();
        EXPECT_EQ(SpeedText(), c.speedText);
        EXPECT_NEAR(NeedleAngle(e->imageSpeedometerNeedle), c.speedNeedle, 1e-3f);
        EXPECT_EQ(PowerText(), c.powerText);
        EXPECT_NEAR(NeedleAngle(e->imageTachometerNeedle), c.powerNeedle, 1e-3f);
    }
}

// The power gauge shows what reaches the wheels: nothing under the full brake, however much
// power the engine has built up, and it falls with the throttle closed.
TEST_F(GaugesTest, ThePowerGaugeShowsWhatTheLocomotiveDelivers) {
    Spawn(0, 0);
    Controls(1, 0);
    Step(500);
    const int working = std::stoi(PowerText());
    EXPECT_GT(working, 50);
    Controls(0, 1);
    Step(5);
    EXPECT_EQ(PowerText(), "0") << "full brake";
    EXPECT_GT(std::fabs(e->potency), 0) << "the engine's power is still up";
    Controls(0, 0);
    Step(250);
    EXPECT_LT(std::stoi(PowerText()), working);
}

TEST_F(GaugesTest, RefreshOnEveryFifthStep) {
    Spawn(0, 0);
    Controls(0, 0);
    e->speed = 20;
    Step(4);
    EXPECT_EQ(SpeedText(), "");
    Step();
    EXPECT_EQ(e->frameCount, 5);
    EXPECT_EQ(SpeedText(), std::to_string(static_cast<int>(std::floor(e->speed * 3.6f))));
}

TEST_F(GaugesTest, AMissingControlIsReportedAndDrivingGoesOn) {
    engine::LogCapture log;
    BuildHud();
    engine::Transform* panel = hud->transform().GetChild(0)->GetChild(0);
    engine::DestroyImmediate(&panel->Find("sliderThrottle")->gameObject());
    locomotive = loco_fixtures::MakeLocomotiveObject("Locomotive 181", 10);
    e = locomotive->AddComponent<VortTrainEngine>();
    e->waypoints = &path;
    runtime.Frame(0);
    EXPECT_EQ(log.Count("sliderThrottle not found"), 1);
    EXPECT_EQ(e->sliderThrottle, nullptr);
    EXPECT_EQ(e->Throttle(), 0);
    EXPECT_EQ(e->Brake(), 1);
    Step(5);
    EXPECT_EQ(SpeedText(), "0");
}

TEST_F(GaugesTest, TheVortanTenderWheelsTurnWithTheSpeed) {
    Spawn(0, 0, -1);
    engine::GameObject* tender = engine::CreateGameObject("Body");
    engine::GameObject* wheel = engine::CreateGameObject("Wheel", &tender->transform());
    auto* clip = tender->AddComponent<WheelAnimation>();
    clip->wheels.push_back(&wheel->transform());
    e->animation = clip;
    e->wheelPerimeter = 2;
    e->speed = -3;
    e->HandleWheelAnimations();
    EXPECT_EQ(clip->speed(), 1);  // not animated yet
    e->isAnimated = true;
    e->HandleWheelAnimations();
    EXPECT_FLOAT_EQ(clip->speed(), 1.5f);  // -3 x -1 / 2 turns per second
    clip->SetSpeed("SomeOtherClip", 9);
    EXPECT_FLOAT_EQ(clip->speed(), 1.5f);
    // One frame of 0.02 s turns the wheel by 1.5 x 360 x 0.02 degrees about its axle.
    e->SetEnabled(false);
    runtime.Frame(0.02);
    EXPECT_NEAR(wheel->transform().localEulerAngles().x, 10.8f, 1e-3f);
}

}  // namespace
}  // namespace railmoor
