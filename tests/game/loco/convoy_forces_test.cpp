#include <gtest/gtest.h>

#include "tests/game/loco/driving_fixture.h"

namespace railmoor {
namespace {

using loco_fixtures::DrivingTest;

struct ForcesCase {
    const char* label;
    float speed;
    int32_t direction;
    float mass;      // effective mass with cineticFriction 0.4
    float lastTerm;  // Nx after the mass sum
};

// The locomotive (1000 kg) stands on a 3 % descent; behind it a wagon on a 2 % climb, a tender
// (0 kg) and a wagon on a 5 % descent. At |speed| 4 the factor is k = 1 + 2 = 3; each wagon's
// term is (|slope| + 1) x 1000 x 0.4, divided by k running forward and multiplied running back.
const ForcesCase kCases[] = {
    {"RunningForward", 4, 1, 1000 + (408 + 420) / 3.0f, 420 / 3.0f},
    {"RollingBack", -4, 1, 1000 + (408 + 420) * 3.0f, 420 * 3.0f},
    {"FacingBackwardsRunningForward", -4, -1, 1000 + (408 + 420) / 3.0f, 420 / 3.0f},
    {"FacingBackwardsRollingBack", 4, -1, 1000 + (408 + 420) * 3.0f, 420 * 3.0f},
    {"Standing", 0, 1, 1000 + 408 + 420, 420},
};

class ConvoyForcesTest : public DrivingTest, public ::testing::WithParamInterface<ForcesCase> {
  protected:
    ConvoyForcesTest() {
        path = loco_fixtures::Straight(std::vector<float>(10, 20));
        path[5].inclination = 0.03f;
        path[4].inclination = -0.02f;
        path[3].inclination = 0.01f;
        path[2].inclination = 0.05f;
    }

    void BuildConvoy() {
        Spawn(5, 10);
        Couple(4, 15);
        Couple(3, 15, 0);  // a tender car
        Couple(2, 15);
    }
};

TEST_P(ConvoyForcesTest, SumsTheWagonsOnTheirOwnSlopes) {
    const ForcesCase& c = GetParam();
    BuildConvoy();
    e->speed = c.speed;
    e->movementDirection = c.direction;
    EXPECT_FLOAT_EQ(e->CalculateConvoyMass(0.4f), c.mass);
    EXPECT_FLOAT_EQ(e->F, c.mass);
    EXPECT_FLOAT_EQ(e->Nx, c.lastTerm);
    // 1000 x 10 x 0.03 - 1000 x 10 x 0.02 + 0 + 1000 x 10 x 0.05, whatever the motion.
    EXPECT_FLOAT_EQ(e->CalculateConvoyGravity(10), 300 - 200 + 500);
    EXPECT_FLOAT_EQ(e->Nx, 500);
}

INSTANTIATE_TEST_SUITE_P(Motions, ConvoyForcesTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ForcesCase>& param) {
                             return std::string(param.param.label);
                         });

class ConvoyAloneTest : public DrivingTest {};

TEST_F(ConvoyAloneTest, WithoutWagonsTheSumsAreTheLocomotiveAlone) {
    path = loco_fixtures::Straight(std::vector<float>(4, 20));
    path[1].inclination = -0.04f;
    Spawn(1, 0);
    e->wagonMassModifier = 3;
    e->speed = 9;
    EXPECT_FLOAT_EQ(e->CalculateConvoyMass(0.4f), 1000);
    EXPECT_FLOAT_EQ(e->CalculateConvoyGravity(10), -400);
}

TEST_F(ConvoyAloneTest, TheWagonMassModifierScalesOnlyTheWagons) {
    path = loco_fixtures::Straight(std::vector<float>(4, 20));
    Spawn(2, 0);
    Couple(1, 0);
    e->wagonMassModifier = 0.5f;
    e->speed = 0;
    EXPECT_FLOAT_EQ(e->CalculateConvoyMass(0.4f), 1000 + 200);
}

}  // namespace
}  // namespace railmoor
