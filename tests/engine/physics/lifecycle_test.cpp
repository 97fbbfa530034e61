/*
 * Checks that physics objects can come and go while the simulation runs. The tests tear down a
 * whole runtime, destroy objects in the middle of contacts and add or remove components on a
 * falling body, then keep stepping. Raycasts and contact logs show what the world still contains
 * afterwards.
 */
#include <gtest/gtest.h>

#include "engine/physics/hinge_joint.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/sphere_collider.h"
#include "tests/engine/physics/physics_test_support.h"

using namespace engine;
using namespace physics_test;

namespace {

using LifecycleTest = PhysicsTest;

TEST_F(LifecycleTest, TheWorldBelongsToTheRuntime) {
    PhysicsWorld& world = Physics::World();
    EXPECT_EQ(&Physics::World(), &world);
    EXPECT_EQ(runtime.physicsStepper(), &world);
    {
        // While inner lives, Physics and the object helpers work on its world, so the crate and
        // the ground below are created there.
        Runtime inner;
        EXPECT_NE(&Physics::World(), &world) << "each runtime has its own";
        Physics::SetGravity({0, -1, 0});
        Rigidbody* body = BodyBox("Crate", {0, 5, 0}, {1, 1, 1});
        body->gameObject().AddComponent<HingeJoint>();
        Box("Ground", {0, 0, 0}, {4, 1, 4})->isTrigger = true;
        // Called on inner directly, because Steps would advance the fixture's runtime instead.
        inner.RunFrames(5, kDt);
    }  // torn down with live bodies, joints and triggers
    // The outer world is current again and never saw the gravity of -1.
    EXPECT_TRUE(Near(Physics::gravity(), {0, -9.81f, 0}, 1e-6f));
}

TEST_F(LifecycleTest, DestroyingAnObjectWithABodyInContactIsClean) {
    BoxCollider* ground = Box("Ground", {0, 0, 0}, {10, 1, 10});
    BoxCollider* zone = Box("Zone", {0, 1, 0}, {4, 2, 4});
    zone->isTrigger = true;
    auto* zone_log = zone->gameObject().AddComponent<ContactLog>();
    auto* ground_log = ground->gameObject().AddComponent<ContactLog>();

    Rigidbody* wagon = BodyBox("Wagon", {0, 1.2f, 0}, {1, 1, 1});
    GameObject* part = CreateGameObject("Colliders", &wagon->transform());
    part->AddComponent<SphereCollider>()->center = {0, 0, 1};
    Rigidbody* other = BodyBox("Other", {3, 1.2f, 0}, {1, 1, 1});
    auto* hinge = wagon->gameObject().AddComponent<HingeJoint>();
    hinge->SetConnectedBody(other);
    Steps(20);
    // One enter for each of the wagon's two colliders; the other crate starts at x = 2.5, outside
    // the zone's edge at 2.
    ASSERT_EQ(zone_log->Count("enter"), 2);
    ASSERT_GE(ground_log->Count("collision"), 2);

    // At this moment the wagon touches the ground, overlaps the zone and is hinged to the other
    // crate, so all three links have to be undone.
    Destroy(&wagon->gameObject());
    Steps(20);
    EXPECT_EQ(zone_log->Count("exit"), 0) << "dropped silently";
    RaycastHit hit;
    // The zone is in the ray's path too, but triggers are skipped by default.
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, 20, LayerMask::kAllLayers, hit));
    EXPECT_EQ(hit.collider, ground) << "the wagon is gone from the world";
    EXPECT_NEAR(other->transform().position().y, 1.0f, 0.05f) << "the other side still stands";

    DestroyImmediate(&other->gameObject());
    // ground_log goes with the ground, so it is not read after this.
    DestroyImmediate(&ground->gameObject());
    Steps(5);
}

TEST_F(LifecycleTest, ComponentsAddedAndRemovedMidFlight) {
    Rigidbody* body = BodyBox("Crate", {0, 20, 0}, {1, 1, 1});
    Steps(5);
    auto* extra = body->gameObject().AddComponent<SphereCollider>();
    extra->radius = 2;
    Steps(1);
    RaycastHit hit;
    // The ray is aimed at the current height because the crate is falling. The sphere of radius 2
    // is met at z = -2, in front of the box's face at -0.5.
    ASSERT_TRUE(Physics::Raycast({0, body->transform().position().y, -10}, {0, 0, 1}, 20,
                                 LayerMask::kAllLayers, hit));
    EXPECT_NEAR(hit.distance, 8, 0.05f) << "the sphere is part of the body now";
    // Kept now, as the body that leads to the object is about to be destroyed.
    GameObject* crate = &body->gameObject();
    Destroy(extra);
    Destroy(body);
    Steps(1);
    float y = crate->transform().position().y;
    Steps(10);
    EXPECT_FLOAT_EQ(crate->transform().position().y, y) << "without its body the box is static";
    ASSERT_TRUE(Physics::Raycast({0, y, -10}, {0, 0, 1}, 20, LayerMask::kAllLayers, hit));
    // From z = -10 to the box's face at -0.5.
    EXPECT_NEAR(hit.distance, 9.5f, 2e-3f) << "and the sphere is gone";
    EXPECT_EQ(hit.rigidbody, nullptr);
}

}  // namespace
