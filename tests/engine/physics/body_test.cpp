/*
 * Drives rigid bodies through the fixture's runtime and compares their motion with closed-form
 * physics. A typical test builds a scene with Box and BodyBox, changes the body or the gravity,
 * advances it with Steps and then reads the transform and velocity back. One step is kDt = 0.02 s,
 * so 50 steps are one second. GoogleTest makes a new fixture for each test, and with it a new
 * runtime, so a changed gravity need not be put back. Tolerances follow from the size of a step or
 * from how far a contact may settle.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/sphere_collider.h"
#include "tests/engine/physics/physics_test_support.h"

using namespace engine;
using namespace physics_test;

namespace {

using BodyTest = PhysicsTest;

TEST_F(BodyTest, FallsHalfGTSquaredUnderGravity) {
    Rigidbody* body = BodyBox("Crate", {0, 100, 0}, {1, 1, 1});
    const int steps = 50;
    // With g = 9.81 the 50 steps add up to g * kDt^2 * (1 + 2 + ... + 50) = 5.003 m against the
    // ideal 4.905 m. The difference of 0.098 m is half of the allowed 0.196 m.
    Steps(steps);
    float t = steps * kDt;
    float drop = 100 - body->transform().position().y;
    // Stepping with the velocity at the end of each step lands within one step's fall of it.
    EXPECT_NEAR(drop, 0.5f * kG * t * t, kG * kDt * t);
    EXPECT_NEAR(body->velocity().y, -kG * t, 1e-3f);
    EXPECT_TRUE(Near(body->transform().rotation() * Vector3::up, Vector3::up, 1e-5f))
        << "no spin from a straight fall";
}

TEST_F(BodyTest, ComesToRestOnABoxAndReportsTheImpactOnce) {
    BoxCollider* ground = Box("Ground", {0, 0, 0}, {10, 1, 10});  // top at y = 0.5
    Rigidbody* body = BodyBox("Crate", {0, 3, 0}, {1, 1, 1});     // bottom 2 m above it
    // Both sides get a log, so the same impact can be compared from each point of view.
    auto* ground_log = ground->gameObject().AddComponent<ContactLog>();
    auto* crate_log = body->gameObject().AddComponent<ContactLog>();
    Steps(250);
    // Half the crate above the ground's top: 0.5 + 0.5 = 1.
    EXPECT_NEAR(body->transform().position().y, 1.0f, 0.02f);
    EXPECT_TRUE(Near(body->velocity(), Vector3::zero, 0.05f));
    EXPECT_TRUE(body->IsSleeping()) << "at rest long enough to sleep";

    // The full list is compared, so a second report from a bounce or from settling would fail. It
    // also guarantees that entries[0] exists below.
    ASSERT_EQ(crate_log->Kinds(), std::vector<std::string>{"collision"});
    ASSERT_EQ(ground_log->Kinds(), std::vector<std::string>{"collision"});
    const Collision& hit = crate_log->entries[0].collision;
    // sqrt(2 * 9.81 * 2) is about 6.26 m/s.
    float impact = std::sqrt(2 * kG * 2.0f);  // after falling 2 m
    EXPECT_EQ(hit.collider, ground);
    // The ground has a collider but no Rigidbody.
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_TRUE(Near(hit.relativeVelocity, {0, impact, 0}, 0.3f))
        << "the ground comes up at the falling crate";
    // Asserted, since GetContact(0) is read next.
    ASSERT_GE(hit.contactCount, 1);
    EXPECT_TRUE(Near(hit.GetContact(0).normal, Vector3::up, 1e-3f));
    EXPECT_NEAR(hit.GetContact(0).point.y, 0.5f, 0.05f);
    // Seen from the ground, the other party is the crate and both the relative velocity and the
    // normal change sign.
    const Collision& seen = ground_log->entries[0].collision;
    EXPECT_EQ(seen.collider, body->GetComponent<Collider>());
    EXPECT_EQ(seen.rigidbody, body);
    EXPECT_TRUE(Near(seen.relativeVelocity, {0, -impact, 0}, 0.3f));
    EXPECT_TRUE(Near(seen.GetContact(0).normal, Vector3::down, 1e-3f));
}

TEST_F(BodyTest, GravityCanBeChanged) {
    EXPECT_TRUE(Near(Physics::gravity(), {0, -9.81f, 0}, 1e-6f));
    struct Case {
        Vector3 gravity;
        bool use_gravity;
        Vector3 moved;  // after 1 s: g t^2 / 2 when used
    };
    const Case cases[] = {
        {{0, -30, 0}, true, {0, -15, 0}},
        {{5, 0, 0}, true, {2.5f, 0, 0}},
        {{0, -30, 0}, false, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        Physics::SetGravity(c.gravity);
        EXPECT_TRUE(Near(Physics::gravity(), c.gravity, 1e-6f));
        Rigidbody* body = BodyBox("Crate", {0, 0, 0}, {1, 1, 1});
        body->SetUseGravity(c.use_gravity);
        Steps(50);
        // One step's gain in speed times the one second of travel: 0.6 m for a gravity of 30,
        // where stepping really overshoots by about 0.3 m.
        float tolerance = c.gravity.Magnitude() * kDt * 1.0f;
        EXPECT_TRUE(Near(body->transform().position(), c.moved, tolerance));
        // The next case puts its crate at the same place, so this one has to be gone at once.
        DestroyImmediate(&body->gameObject());
    }
}

TEST_F(BodyTest, SleepingBodiesTakeUpANewGravity) {
    Box("Ground", {0, 0, 0}, {10, 1, 10});
    Rigidbody* body = BodyBox("Crate", {0, 1, 0}, {1, 1, 1});
    // Four seconds, enough for the crate to settle and fall asleep.
    Steps(200);
    ASSERT_TRUE(body->IsSleeping());
    Physics::SetGravity({0, 20, 0});
    // Woken by hand after the change; the test does not rely on SetGravity to do it.
    body->WakeUp();
    EXPECT_FALSE(body->IsSleeping());
    // Half a second at 20 m/s^2 lifts the crate about 2.5 m, from 1 to 3.5.
    Steps(25);
    EXPECT_GT(body->transform().position().y, 2.0f) << "falls upwards";
    body->Sleep();
    EXPECT_TRUE(body->IsSleeping());
    float y = body->transform().position().y;
    // A sleeping body is not moved by gravity, so its height stays the same even in mid-air.
    Steps(5);
    EXPECT_FLOAT_EQ(body->transform().position().y, y);
}

TEST_F(BodyTest, DragDecaysSpeedExponentially) {
    Physics::SetGravity(Vector3::zero);
    Rigidbody* body = BodyBox("Puck", {0, 0, 0}, {1, 1, 1});
    body->SetDrag(1);
    body->SetVelocity({10, 0, 0});
    Steps(50);
    // 10/e is about 3.679. Multiplying by (1 - drag * kDt) in each step would give 10 * 0.98^50 =
    // 3.642, outside the tolerance, so the decay has to be truly exponential.
    EXPECT_NEAR(body->velocity().x, 10 * std::exp(-1.0f), 0.01f);
}

TEST_F(BodyTest, ForceModesChangeVelocityAsTheirNamesSay) {
    Physics::SetGravity(Vector3::zero);
    struct Case {
        ForceMode mode;
        float expected_vx;  // after one step, mass 2, amount 4
    };
    // Force and Acceleration act over the step's 0.02 s, the other two at once; Force and Impulse
    // are divided by the mass. In order that gives 0.04, 0.08, 2 and 4 m/s.
    const Case cases[] = {
        {ForceMode::Force, 4.0f / 2 * kDt},
        {ForceMode::Acceleration, 4.0f * kDt},
        {ForceMode::Impulse, 4.0f / 2},
        {ForceMode::VelocityChange, 4.0f},
    };
    // A force must count the same whether the body has already been through a step or was created
    // just now.
    for (bool before_first_step : {false, true}) {
        for (const Case& c : cases) {
            // The trace shows the mode's number, plus 10 for the run that adds the force before
            // any step.
            SCOPED_TRACE(static_cast<int>(c.mode) + (before_first_step ? 10 : 0));
            Rigidbody* body = BodyBox("Puck", {0, 0, 0}, {1, 1, 1});
            body->SetMass(2);
            if (!before_first_step)
                Steps(1);
            body->AddForce({4, 0, 0}, c.mode);
            Steps(1);
            EXPECT_NEAR(body->velocity().x, c.expected_vx, 1e-4f);
            Steps(1);
            EXPECT_NEAR(body->velocity().x, c.expected_vx, 1e-4f) << "a force lasts one step";
            DestroyImmediate(&body->gameObject());
        }
    }
}

TEST_F(BodyTest, PositiveTorqueAboutForwardTurnsRightTowardsUp) {
    Physics::SetGravity(Vector3::zero);
    Rigidbody* body = BodyBox("Wheel", {0, 0, 0}, {1, 1, 1});
    // Without damping the spin stays at 1 rad/s, so the angle is simply the time.
    body->SetAngularDrag(0);
    body->AddTorque({0, 0, 1}, ForceMode::VelocityChange);
    Steps(25);  // 0.5 rad about +z
    EXPECT_TRUE(Near(body->angularVelocity(), {0, 0, 1}, 1e-4f));
    Quaternion expected = Quaternion::AngleAxis(0.5f * Mathf::Rad2Deg, Vector3::forward);
    EXPECT_TRUE(body->transform().rotation().ApproxEquals(expected, 0.5f));
    // sin(0.5) is about 0.48: the right axis has turned towards up.
    EXPECT_GT(body->transform().right().y, 0.4f);
}

TEST_F(BodyTest, ConstraintsFreezeAxes) {
    Rigidbody* body = BodyBox("Slider", {0, 5, 0}, {1, 1, 1});
    body->SetConstraints(kFreezePositionY | kFreezeRotation);
    body->SetVelocity({1, 0, 0});
    // Would set the box spinning about y if rotation were not frozen.
    body->AddTorque({0, 5, 0}, ForceMode::Impulse);
    Steps(50);
    // One metre along x in one second, with gravity held off by the frozen y axis.
    EXPECT_TRUE(Near(body->transform().position(), {1, 5, 0}, 1e-3f));
    EXPECT_TRUE(body->transform().rotation().ApproxEquals(Quaternion::identity, 1e-2f));
    body->SetConstraints(kFreezeNone);
    Steps(10);
    EXPECT_LT(body->transform().position().y, 5.0f);
}

TEST_F(BodyTest, KinematicBodyFollowsItsTransformAndPushesDynamicOnes) {
    Box("Ground", {0, 0, 0}, {40, 1, 10});
    Rigidbody* pusher = BodyBox("Pusher", {-3, 1.5f, 0}, {1, 2, 2}, true);
    Rigidbody* crate = BodyBox("Crate", {0, 1.0f, 0}, {1, 1, 1});
    Steps(10);
    for (int i = 0; i < 50; ++i) {
        // Moved a little before each step, so that the body's speed can be taken from its motion:
        // 0.1 m per 0.02 s. Its front face starts 2 m short of the crate and reaches it after
        // about 20 steps.
        pusher->transform().Translate({0.1f, 0, 0});  // 5 m/s
        Steps(1);
    }
    EXPECT_TRUE(Near(pusher->transform().position(), {2, 1.5f, 0}, 1e-4f))
        << "neither gravity nor the crate moved it";
    EXPECT_TRUE(Near(pusher->velocity(), {5, 0, 0}, 1e-2f)) << "measured from its motion";
    // The pusher's front face ends at x = 2.5, so a crate resting against it has its centre near
    // 3.
    EXPECT_GT(crate->transform().position().x, 2.4f) << "pushed ahead of the pusher";
    RaycastHit hit;
    // The ray goes through the pusher's new position, which shows that its collider moved along
    // with the transform.
    ASSERT_TRUE(Physics::Raycast({2, 1.5f, -5}, {0, 0, 1}, 10, LayerMask::kAllLayers, hit));
    EXPECT_EQ(hit.rigidbody, pusher);
}

TEST_F(BodyTest, SwitchingKinematicOffHandsTheBodyToPhysics) {
    Rigidbody* car = BodyBox("Car", {0, 10, 0}, {1, 1, 3}, true);
    Steps(5);
    EXPECT_FLOAT_EQ(car->transform().position().y, 10);
    // No step is run between this and the switch to dynamic, since a kinematic body's velocity is
    // otherwise measured from its motion.
    car->SetVelocity({3, 0, 0});
    EXPECT_TRUE(Near(car->velocity(), {3, 0, 0}, 1e-6f)) << "kept for when it turns dynamic";
    car->SetIsKinematic(false);
    car->AddTorque({0, 0, 2}, ForceMode::VelocityChange);
    Steps(25);
    float t = 25 * kDt;
    Vector3 p = car->transform().position();
    // After 0.5 s the car is 1.5 m along x and has fallen about 1.23 m.
    EXPECT_NEAR(p.x, 3 * t, 1e-2f);
    EXPECT_NEAR(10 - p.y, 0.5f * kG * t * t, kG * kDt * t);
    EXPECT_NEAR(car->angularVelocity().z, 2, 0.1f);

    // Switched back in mid-air: neither gravity nor the remaining velocity may carry it further.
    car->SetIsKinematic(true);
    Vector3 held = car->transform().position();
    Steps(10);
    EXPECT_TRUE(Near(car->transform().position(), held, 1e-6f));
}

TEST_F(BodyTest, SettingTheTransformTeleportsADynamicBody) {
    Rigidbody* body = BodyBox("Crate", {0, 50, 0}, {1, 1, 1});
    Steps(10);
    body->transform().SetPosition({20, 50, 0});
    Steps(1);
    EXPECT_NEAR(body->transform().position().x, 20, 1e-4f);
    // Eleven steps of falling give about -2.16 m/s; starting again at the teleport would leave
    // only -0.2.
    EXPECT_LT(body->velocity().y, -1.5f) << "the teleport keeps the velocity";
}

TEST_F(BodyTest, CentreOfMassFollowsTheCollidersUnlessSet) {
    Rigidbody* body = BodyBox("Wagon", {5, 0, 0}, {2, 2, 2});
    auto* box = body->GetComponent<BoxCollider>();
    // Changed after the body exists, so a step is run before the centre of mass is read.
    box->center = {0, 1, 0};
    auto* top = CreateGameObject("Top", &body->transform());
    top->transform().SetLocalPosition({0, 1, 2});
    top->AddComponent<SphereCollider>()->radius = 0.01f;  // too small to count
    Steps(1);
    EXPECT_TRUE(Near(body->centerOfMass(), {0, 1, 0}, 1e-3f));
    // Compared through the transform because the wagon has started to fall.
    EXPECT_TRUE(
        Near(body->worldCenterOfMass(), body->transform().TransformPoint({0, 1, 0}), 1e-3f));
    body->SetCenterOfMass({0, 0, 1});
    EXPECT_TRUE(
        Near(body->worldCenterOfMass(), body->transform().TransformPoint({0, 0, 1}), 1e-4f));
    // Goes back to the centre worked out from the colliders, without needing a step.
    body->ResetCenterOfMass();
    EXPECT_TRUE(Near(body->centerOfMass(), {0, 1, 0}, 1e-3f));
}

TEST_F(BodyTest, ChildCollidersMoveWithTheBodyAndStayBehindWithoutIt) {
    GameObject* root = CreateGameObject("Wagon");
    root->transform().SetPosition({0, 10, 0});
    GameObject* part = CreateGameObject("Colliders", &root->transform());
    part->transform().SetLocalPosition({0, 0, 3});
    part->AddComponent<BoxCollider>();
    // Lets the collider enter the world as static geometry before its parent gets a body.
    Steps(1);
    auto* body = root->AddComponent<Rigidbody>();  // after its collider was already static
    Steps(25);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 20, 3}, {0, -1, 0}, 30, LayerMask::kAllLayers, hit));
    EXPECT_EQ(hit.rigidbody, body);
    // The box top starts at 10.5 and falls about 1.3 m in 25 steps, to roughly 9.2.
    EXPECT_LT(hit.point.y, 10.0f) << "fell with its body";
    Destroy(body);
    // Gives the removal a frame to go through before the resting height is read.
    Steps(1);
    float y = part->transform().position().y;
    Steps(10);
    EXPECT_FLOAT_EQ(part->transform().position().y, y);
    ASSERT_TRUE(Physics::Raycast({0, 20, 3}, {0, -1, 0}, 30, LayerMask::kAllLayers, hit));
    EXPECT_EQ(hit.rigidbody, nullptr) << "static geometry now";
}

}  // namespace
