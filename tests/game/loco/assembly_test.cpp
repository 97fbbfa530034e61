/*
 * Checks how a convoy is built behind a locomotive and how it is turned round. InstantiateWagons
 * lays out the cars one after another along the path, and each car's cursor (segment index plus
 * offset), world position, facing, mass and coupling point are compared with arc lengths worked
 * out by hand. A straight path makes arc length equal to z, which keeps these sums simple. The
 * reversal test uses a circle instead and compares the gaps between vehicles before and after
 * ReverseTrain, so the result of Assemble has to be stored in the engine's convoy first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "game/track/convoy_assembly.h"
#include "game/track/train_joint.h"
#include "game/track/vort_train_engine.h"
#include "tests/game/loco/loco_fixtures.h"

namespace railmoor {
namespace {

using engine::GameObject;
using engine::Vector3;
using Model = Wagon::WagonModels;

// Clear space between two bodies; each expected spacing contains it once.
constexpr float kGap = 0.4f;
constexpr float kSegment = 7;      // every segment of the fixture path
constexpr int kSegments = 20;      // 140 m round
constexpr float kLocomotive = 10;  // body lengths: half-lengths 5, 4 and 3
constexpr float kWagon = 8;
constexpr float kTender = 6;

// Supplies a path, a root object for the convoy, and wagon templates of known length. The
// templates must be registered before Assemble, as the expected spacings rest on their lengths.
class AssemblyTest : public ::testing::Test {
  protected:
    void SetUp() override {
        loco_fixtures::RegisterWagonTemplate("Wagons/Wagon_OpenedBox01", kWagon);
        loco_fixtures::RegisterWagonTemplate("Wagons/Wagon_PlaneBox01", kWagon);
        loco_fixtures::RegisterWagonTemplate("Wagons/Wagon-vortan", kTender);
        loco_fixtures::RegisterWagonTemplate("Wagons/Wagon-ls08", kTender);
        loco_fixtures::RegisterWagonTemplate("Wagons/Wagon-Coal-lk14", kTender);
    }

    // The locomotive on the straight fixture at arc length `arc`, facing `direction`.
    VortTrainEngine& Place(const std::string& name, float arc, int32_t direction) {
        GameObject* locomotive = loco_fixtures::MakeLocomotiveObject(name, kLocomotive);
        locomotive->transform().SetParent(&root->transform());
        locomotive->transform().SetPosition({0, 0, arc});
        auto* e = locomotive->AddComponent<VortTrainEngine>();
        e->waypoints = &path;
        // Splits the arc into a cursor: 73 gives segment 10 and offset 3. The cursor and the world
        // position set above must describe the same point.
        e->SetWaypointIndex(static_cast<int32_t>(arc / kSegment));
        e->position = std::fmod(arc, kSegment);
        e->movementDirection = direction;
        return *e;
    }

    std::vector<TrainJoint*> Assemble(VortTrainEngine& e, const std::vector<Model>& models) {
        std::vector<Wagon> wagons;
        for (Model m : models)
            wagons.emplace_back(m, 0.0f);
        // The joints are stored in the engine as well as returned, because Gaps and the reversal
        // test read them from there.
        e.convoy = InstantiateWagons(root->transform(), e.gameObject(), wagons, path, kGap, false);
        return e.convoy;
    }

    // Members are initialised in the order of declaration, so the runtime exists before root's
    // initialiser creates an object.
    engine::Runtime runtime;
    TrainPath path = loco_fixtures::Straight(std::vector<float>(kSegments, kSegment));
    GameObject* root = engine::CreateGameObject("Convoy");
};

struct Expected {
    // Slot number in the requested list. A tender takes 0 and moves the others up by one, and an
    // empty slot still uses up its number: a Vortan with an empty first slot gives 0 and 2.
    int32_t wagonIndex;
    float arc;  // along the straight fixture, wrapped into [0, 140)
    // 1000 for an ordinary wagon, 0 for a tender.
    float mass;
};

// One convoy and where its cars must stand. For the Vortan the tender stands 5 + 3 + 0.4 + 2 =
// 10.4 behind the locomotive and the next wagon 3 + 4 + 0.4 - 2 = 5.4 behind the tender; if the
// first slot is empty, the next wagon keeps the plain 7.4. The LS 08 and LK 14 tenders stand 2
// closer than the plain 8.4, at 6.4, and the wagon behind them needs no correction.
struct AssemblyCase {
    const char* label;
    const char* locomotive;
    std::vector<Model> wagons;
    int32_t direction;
    float locomotiveArc;
    std::vector<Expected> expected;
};

// Spacing = front half-length + own half-length + 0.4, plus the tender corrections.
const AssemblyCase kCases[] = {
    {"EmptySlotLeavesNoGap",
     "Locomotive 181",
     {Model::Coal_Wagon, Model::Empty, Model::Wood_Logs_Wagon},
     1,
     73,
     {{0, 73 - 9.4f, 1000}, {2, 73 - 9.4f - 8.4f, 1000}}},
    {"VortanTenderFirst",
     "Vortan",
     {Model::Coal_Wagon, Model::Wood_Logs_Wagon},
     1,
     73,
     {{0, 73 - 10.4f, 0}, {1, 73 - 10.4f - 5.4f, 1000}, {2, 73 - 10.4f - 5.4f - 8.4f, 1000}}},
    {"VortanEmptyFirstSlotHasNoCorrection",
     "Vortan",
     {Model::Empty, Model::Wood_Logs_Wagon},
     1,
     73,
     {{0, 73 - 10.4f, 0}, {2, 73 - 10.4f - 7.4f, 1000}}},
    {"Ls08Tender",
     "Locomotive LS 08",
     {Model::Coal_Wagon},
     1,
     73,
     {{0, 73 - 6.4f, 0}, {1, 73 - 6.4f - 7.4f, 1000}}},
    {"Lk14Tender",
     "Locomotive LK 14",
     {Model::Coal_Wagon},
     1,
     73,
     {{0, 73 - 6.4f, 0}, {1, 73 - 6.4f - 7.4f, 1000}}},
    {"BackwardsGoesToHigherIndices",
     "Locomotive 181",
     {Model::Coal_Wagon, Model::Wood_Logs_Wagon},
     -1,
     73,
     {{0, 73 + 9.4f, 1000}, {1, 73 + 9.4f + 8.4f, 1000}}},
    {"BackwardsCarriesOverSeveralSegments",
     "Vortan",
     {Model::Coal_Wagon},
     -1,
     60.5f,
     {{0, 60.5f + 10.4f, 0}, {1, 60.5f + 10.4f + 5.4f, 1000}}},
    {"AcrossTheWrapForwards",
     "Locomotive 181",
     {Model::Coal_Wagon, Model::Coal_Wagon},
     1,
     2,
     {{0, 140 + 2 - 9.4f, 1000}, {1, 140 + 2 - 9.4f - 8.4f, 1000}}},
    {"AcrossTheWrapBackwards",
     "Locomotive 181",
     {Model::Coal_Wagon},
     -1,
     135,
     {{0, 135 + 9.4f - 140, 1000}}},
};

class AssemblyCases : public AssemblyTest, public ::testing::WithParamInterface<AssemblyCase> {};

TEST_P(AssemblyCases, PlacesEachCarAtItsArcGap) {
    const AssemblyCase& c = GetParam();
    VortTrainEngine& e = Place(c.locomotive, c.locomotiveArc, c.direction);
    std::vector<TrainJoint*> joints = Assemble(e, c.wagons);
    // Must stop the test on a mismatch, because the loop indexes both lists by the same n.
    ASSERT_EQ(joints.size(), c.expected.size());
    for (size_t n = 0; n < joints.size(); ++n) {
        SCOPED_TRACE(n);
        const TrainJoint& joint = *joints[n];
        const Expected& want = c.expected[n];
        EXPECT_EQ(joint.wagonIndex, want.wagonIndex);
        // For arc 63.6 this is segment 9 with offset 0.6. Running backwards from 60.5, the tender
        // goes from segment 8 to arc 70.9 on segment 10, so the carry has to pass more than one
        // boundary.
        EXPECT_EQ(joint.waypointIndex(), static_cast<int32_t>(want.arc / kSegment));
        EXPECT_NEAR(joint.position, std::fmod(want.arc, kSegment), 1e-4f);
        EXPECT_EQ(joint.wagonMass, want.mass);
        EXPECT_EQ(joint.mainEngine, &e);
        EXPECT_TRUE(joint.transform().position().ApproxEquals({0, 0, want.arc}, 1e-4f));
        // Facing backwards turns each wagon round with the locomotive.
        Vector3 forward = joint.transform().forward();
        EXPECT_TRUE(forward.ApproxEquals({0, 0, static_cast<float>(c.direction)}, 1e-5f));
        EXPECT_EQ(joint.transform().parent(), &root->transform());
    }
}

INSTANTIATE_TEST_SUITE_P(Convoys, AssemblyCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<AssemblyCase>& param) {
                             // GoogleTest builds the test name from this, so labels must be unique
                             // and use only letters, digits and underscores.
                             return std::string(param.param.label);
                         });

TEST_F(AssemblyTest, CouplesEachCarToAConnectionPointBehindTheVehicleInFront) {
    VortTrainEngine& e = Place("Locomotive 181", 73, 1);
    std::vector<TrainJoint*> joints = Assemble(e, {Model::Coal_Wagon, Model::Coal_Wagon});
    ASSERT_EQ(joints.size(), 2u);
    // Half of (1.5 x gap + the front body's length) behind the front vehicle's centre.
    engine::Transform* first = joints[0]->connectedPoint;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().name(), "Connection Point");
    EXPECT_EQ(first->parent(), &e.transform());
    // This is z = 67.7, inside the gap between the locomotive's rear at 68 and the wagon's front
    // at 67.6.
    EXPECT_TRUE(first->position().ApproxEquals({0, 0, 73 - (0.6f + 10) / 2}, 1e-4f));
    engine::Transform* second = joints[1]->connectedPoint;
    // Each car hangs on the vehicle directly in front of it, not on the locomotive.
    EXPECT_EQ(second->parent(), &joints[0]->transform());
    EXPECT_TRUE(second->position().ApproxEquals({0, 0, 73 - 9.4f - (0.6f + 8) / 2}, 1e-4f));
}

TEST_F(AssemblyTest, CopiesTheCargoTypeAndMarksTheVortanAnimated) {
    VortTrainEngine& e = Place("Vortan", 73, 1);
    std::vector<TrainJoint*> joints = Assemble(e, {Model::Coal_Wagon});
    // The tender is joint 0 although it was not requested, so the coal wagon is joint 1.
    ASSERT_EQ(joints.size(), 2u);
    EXPECT_EQ(joints[1]->cargoType, Wagon::CargoType::Coal);
    EXPECT_TRUE(e.isAnimated);

    // A second locomotive under the same root shows that the mark depends on the locomotive and is
    // not set for every convoy.
    VortTrainEngine& other = Place("Locomotive 181", 30, 1);
    Assemble(other, {Model::Coal_Wagon});
    EXPECT_FALSE(other.isAnimated);
}

TEST(BodyHalfLengthTest, TakesTheLongestOfTheRuleAxes) {
    using engine::Bounds;
    // The second member holds half-sizes, so the longest one is returned as it is and not halved
    // again.
    EXPECT_EQ(BodyHalfLength(Bounds{{}, {1, 2, 5}}), 5);
    EXPECT_EQ(BodyHalfLength(Bounds{{}, {5, 2, 1}}), 5);  // running along x
    EXPECT_EQ(BodyHalfLength(Bounds{{}, {1, 5, 2}}), 5);  // z not longer than y
    EXPECT_EQ(BodyHalfLength(Bounds{{}, {2, 2, 2}}), 2);
}

// A circle makes every placement depend on the path's turn, not only on lengths.
class ReverseTest : public AssemblyTest {
  protected:
    static constexpr std::size_t kCount = 40;
    static constexpr float kRadius = 50;

    ReverseTest() { path = loco_fixtures::Circle(kCount, kRadius); }

    // Arc position of a cursor round the circle, 0 .. circumference.
    float Arc(int32_t index, float offset) const {
        // Using the first segment's length for all of them is right only because the circle's
        // segments are equal.
        return static_cast<float>(index) * path[0].distance + offset;
    }
    float Circumference() const { return kCount * path[0].distance; }
    // Arc from the vehicle in front to the one behind, measured towards the rear.
    std::vector<float> Gaps(const VortTrainEngine& e) const {
        // The sign of movementDirection makes a follower's distance positive whether it stands at
        // lower or higher arcs. The added two turns keep the value above zero before fmod, which
        // matters across the wrap: with the locomotive at 3 and a wagon 9.4 behind it, the raw
        // difference is 9.4 minus one turn, and the result is 9.4 again.
        std::vector<float> gaps;
        float front = Arc(e.waypointIndex(), e.position);
        for (const TrainJoint* w : e.convoy) {
            float here = Arc(w->waypointIndex(), w->position);
            float gap = (front - here) * static_cast<float>(e.movementDirection);
            gaps.push_back(std::fmod(gap + 2 * Circumference(), Circumference()));
            front = here;
        }
        return gaps;
    }
};

TEST_F(ReverseTest, TurningTwiceRestoresEveryGapAndPlacement) {
    GameObject* locomotive = loco_fixtures::MakeLocomotiveObject("Locomotive 181", kLocomotive);
    locomotive->transform().SetParent(&root->transform());
    auto* e = locomotive->AddComponent<VortTrainEngine>();
    e->waypoints = &path;
    e->SetWaypointIndex(0);  // just past sample 0: the wagons stand across the wrap
    e->position = 3;
    locomotive->transform().SetPositionAndRotation(path[0].position, path[0].rotation);
    engine::Quaternion facing = locomotive->transform().rotation();
    Assemble(*e, {Model::Coal_Wagon, Model::Wood_Logs_Wagon, Model::Coal_Wagon});
    ASSERT_EQ(e->convoy.size(), 3u);
    std::vector<float> gaps = Gaps(*e);
    std::vector<std::pair<int32_t, float>> placed;
    for (const TrainJoint* w : e->convoy)
        placed.emplace_back(w->waypointIndex(), w->position);
    EXPECT_GT(placed[0].first, 30);  // behind sample 0, on the last segments

    // Nonzero values, so that the zeros checked after the call prove a reset.
    e->speed = 12;
    e->potency = 500;
    e->engineForce = 400;
    // The new direction is set before the call, since ReverseTrain receives only the root and lays
    // the cars out for the direction it finds.
    e->movementDirection = -1;
    ReverseTrain(root->transform());
    EXPECT_EQ(e->speed, 0);
    EXPECT_EQ(e->potency, 0);
    EXPECT_EQ(e->engineForce, 0);
    EXPECT_NEAR(engine::Quaternion::Angle(locomotive->transform().rotation(), facing), 180, 1e-3);
    // Gaps now measures towards higher arcs, so equal numbers mean that the wagons have changed
    // sides at unchanged distances.
    std::vector<float> turned = Gaps(*e);
    for (size_t n = 0; n < gaps.size(); ++n)
        EXPECT_NEAR(turned[n], gaps[n], 1e-3f) << n;
    // Now in front of the locomotive's old facing, and turned round.
    EXPECT_LT(e->convoy[0]->waypointIndex(), 10);
    const TrainJoint& first = *e->convoy[0];
    Vector3 along =
        path[static_cast<std::size_t>(first.waypointIndex())].rotation * Vector3::forward;
    // Nearly opposite is enough: the path turns 9 degrees per sample, and the limit allows about 8
    // degrees of difference.
    EXPECT_LT(Vector3::Dot(first.transform().forward(), along), -0.99f);

    // The second turn must bring back not just the gaps but also the cursors recorded at the
    // start, so no error may build up.
    e->movementDirection = 1;
    ReverseTrain(root->transform());
    EXPECT_TRUE(locomotive->transform().rotation().ApproxEquals(facing, 1e-2f));
    std::vector<float> back = Gaps(*e);
    for (size_t n = 0; n < gaps.size(); ++n) {
        EXPECT_NEAR(back[n], gaps[n], 1e-3f) << n;
        EXPECT_EQ(e->convoy[n]->waypointIndex(), placed[n].first) << n;
        EXPECT_NEAR(e->convoy[n]->position, placed[n].second, 1e-3f) << n;
        // Placed on its cursor's world point.
        const TrainJoint& w = *e->convoy[n];
        const TrainPathItem& from = path[static_cast<std::size_t>(w.waypointIndex())];
        // NextSample leads from the last sample back to 0, which a wagon standing across the wrap
        // needs.
        const TrainPathItem& to =
            path[static_cast<std::size_t>(NextSample(path, w.waypointIndex()))];
        Vector3 expected = Vector3::Lerp(from.position, to.position, w.position / from.distance);
        EXPECT_TRUE(w.transform().position().ApproxEquals(expected, 1e-4f)) << n;
    }
}

}  // namespace
}  // namespace railmoor
