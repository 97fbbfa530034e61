#include "content/parts/wheel_spin.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/math/mathf.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
using railmoor::WheelSpin;

namespace {

class WheelSpinTest : public ::testing::Test {
  protected:
    WheelSpinTest() {
        vehicle = engine::CreateGameObject("Wagon");
        // Facing world +x, so "forward" is not the world's z.
        vehicle->transform().SetRotation(Quaternion::Euler(0, 90, 0));
        wheel = engine::CreateGameObject("Wheelset", &vehicle->transform());
        spin = vehicle->AddComponent<WheelSpin>();
        spin->Add(wheel->transform(), 0.5f);
        runtime.RunFrames(1);
    }
    // Where a point on the tyre that started at the top of the wheel is now, in the vehicle's
    // frame relative to the axle.
    Vector3 TopOfTyre() const { return wheel->transform().localRotation() * Vector3{0, 0.5f, 0}; }

    engine::Runtime runtime;
    GameObject* vehicle;
    GameObject* wheel;
    WheelSpin* spin;
};

}  // namespace

TEST_F(WheelSpinTest, RollingForwardTurnsTheTopOfTheWheelForward) {
    // A quarter turn of a 0.5 m wheel is pi / 4 m of travel.
    vehicle->transform().Translate(vehicle->transform().forward() * (engine::Mathf::kPi / 4));
    runtime.RunFrames(1);
    Vector3 top = TopOfTyre();
    EXPECT_NEAR(top.y, 0, 1e-4f);
    EXPECT_NEAR(top.z, 0.5f, 1e-4f) << "the top went forward";
}

TEST_F(WheelSpinTest, RollingBackTurnsTheOtherWayAndSidewaysDoesNothing) {
    vehicle->transform().Translate(vehicle->transform().forward() * -(engine::Mathf::kPi / 4));
    runtime.RunFrames(1);
    EXPECT_NEAR(TopOfTyre().z, -0.5f, 1e-4f);
    Quaternion before = wheel->transform().localRotation();
    vehicle->transform().Translate(vehicle->transform().right() * 2);
    runtime.RunFrames(1);
    EXPECT_TRUE(wheel->transform().localRotation().ApproxEquals(before, 1e-3f));
}

TEST_F(WheelSpinTest, APlacementJumpIsNotARoll) {
    Quaternion before = wheel->transform().localRotation();
    vehicle->transform().Translate(vehicle->transform().forward() * 40);
    runtime.RunFrames(1);
    EXPECT_TRUE(wheel->transform().localRotation().ApproxEquals(before, 1e-3f));
}

TEST_F(WheelSpinTest, CouplingRodsRideWithTheCrankPins) {
    GameObject* rod = engine::CreateGameObject("CouplingRod", &vehicle->transform());
    Vector3 rest{0.9f, 1.2f, 0};
    rod->transform().SetLocalPosition(rest);
    spin->rodWheelRadius = 0.5f;
    spin->AddRod(rod->transform(), 0.25f);
    // The pin is half way out on the wheel: the rod follows the pin's path exactly.
    for (float travel : {0.3f, 0.5f, 1.1f}) {
        vehicle->transform().Translate(vehicle->transform().forward() * travel);
        runtime.RunFrames(1);
        Vector3 pin = wheel->transform().localRotation() * Vector3{0, 0.25f, 0};
        Vector3 moved = rod->transform().localPosition() - rest;
        EXPECT_NEAR(moved.y, pin.y - 0.25f, 1e-4f);
        EXPECT_NEAR(moved.z, pin.z, 1e-4f);
        EXPECT_NEAR(moved.x, 0, 1e-6f);
    }
}
