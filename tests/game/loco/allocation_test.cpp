// The physics step of a running convoy must not allocate: this program counts every allocation.
#include <gtest/gtest.h>

#include <vector>

#include "tests/game/loco/driving_fixture.h"
#include "tests/support/counting_allocator.h"

namespace railmoor {
namespace {

class AllocationTest : public loco_fixtures::DrivingTest {
  protected:
    AllocationTest() { path = loco_fixtures::Circle(400, 300); }

    // One physics step of the locomotive and every wagon, outside the frame loop.
    void PhysicsStep() {
        engine::Time::State().in_fixed_step = true;
        e->FixedUpdate();
        for (TrainJoint* wagon : e->convoy)
            wagon->FixedUpdate();
        engine::Time::State().in_fixed_step = false;
    }
};

TEST_F(AllocationTest, APhysicsStepOfAConvoyAllocatesNothing) {
    withSmoke = true;
    VortTrainEngine& loco = Spawn(200, 0);
    for (int n = 0; n < 20; ++n)
        Couple(198 - 2 * n, 0.5f);
    int checks = 0;
    loco.stationCheck = [&checks](VortTrainEngine&) { ++checks; };
    Controls(1, 0);
    loco.speed = 15;
    for (int n = 0; n < 10; ++n)
        PhysicsStep();
    ASSERT_NE(loco.trainSmoke, nullptr);

    long before = counting_allocator::Allocations();
    std::vector<float> probe(16);  // the counter sees allocations
    ASSERT_EQ(counting_allocator::Allocations() - before, 1);
    before = counting_allocator::Allocations();
    for (int n = 0; n < 200; ++n)
        PhysicsStep();
    EXPECT_EQ(counting_allocator::Allocations() - before, 0);
    EXPECT_EQ(checks, 210);
    EXPECT_TRUE(loco.IsEnabled());
    EXPECT_GT(loco.trainSmoke->emissionRate, 10);
    EXPECT_NE(loco.textSpeedometer->text, "");
}

}  // namespace
}  // namespace railmoor
