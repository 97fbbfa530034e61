// The physics step of a running convoy must not allocate: this program counts every allocation.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <vector>

#include "tests/game/loco/driving_fixture.h"

namespace {
long g_allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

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

    long before = g_allocations;
    std::vector<float> probe(16);  // the counter sees allocations
    ASSERT_EQ(g_allocations - before, 1);
    before = g_allocations;
    for (int n = 0; n < 200; ++n)
        PhysicsStep();
    EXPECT_EQ(g_allocations - before, 0);
    EXPECT_EQ(checks, 210);
    EXPECT_TRUE(loco.IsEnabled());
    EXPECT_GT(loco.trainSmoke->emissionRate, 10);
    EXPECT_NE(loco.textSpeedometer->text, "");
}

}  // namespace
}  // namespace railmoor
