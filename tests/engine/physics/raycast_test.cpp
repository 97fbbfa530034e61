/*
 * Checks what Physics::Raycast reports. The parameterised RaycastTest fires one ray at each
 * collider shape in kCases and compares the hit with hand-computed values, then repeats it with
 * other layer masks and a shorter range. The RaycastRulesTest cases cover triggers, disabled
 * colliders, geometry moved by code, terrain edits and rejected shape data. Many casts run without
 * a step first, so changes have to reach the queries on their own or through SyncTransforms.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/core/log.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/heightfield_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/sphere_collider.h"
#include "tests/engine/physics/physics_test_support.h"

using namespace engine;
using namespace physics_test;

namespace {

// Both differ from layer 0, which Box uses by default.
constexpr int kTargetLayer = 8;
constexpr int kOccluderLayer = 9;

struct RayCase {
    const char* name;
    // A function rather than a pointer, because the table is built before any fixture, and so
    // before the runtime the collider has to live in.
    std::function<Collider*()> build;  // makes the target on kTargetLayer
    // The direction need not be unit length; the distance is in world units regardless.
    Vector3 origin, direction;
    Vector3 point, normal;
    float distance;
};

Collider* RotatedBox() {
    GameObject* object = CreateGameObject("Wall");
    object->SetLayer(kTargetLayer);
    object->transform().SetPosition({0, 0, 10});
    // Yaw 90: local +x points along world -z, so the long side and the centre offset lie on z.
    object->transform().SetRotation(Quaternion::Euler(0, 90, 0));
    auto* box = object->AddComponent<BoxCollider>();
    // The ray along z tells mistakes apart: it should hit at 7, but would hit at 8 if this centre
    // were ignored and at 9 if the rotation were.
    box->center = {1, 0, 0};
    box->size = {4, 2, 2};
    return box;  // centre at z = 9, spanning z 7..11
}

// Along z, scaled: radius 0.5 x 2 (the larger cross scale), length 4 x 1.5 from tip to tip.
Collider* ScaledCapsule() {
    GameObject* object = CreateGameObject("Buffer");
    object->SetLayer(kTargetLayer);
    object->transform().SetPosition({0, 0, 10});
    object->transform().SetLocalScale({2, 1, 1.5f});
    auto* capsule = object->AddComponent<CapsuleCollider>();
    // Selects the z axis. The half length is 4 * 1.5 / 2 = 3, hence the tips 3 either side of z =
    // 10.
    capsule->direction = 2;
    capsule->radius = 0.5f;
    capsule->height = 4;
    return capsule;  // tips at z = 7 and 13
}

Collider* OffsetSphere() {
    GameObject* object = CreateGameObject("Bag");
    object->SetLayer(kTargetLayer);
    object->transform().SetPosition({3, 0, 0});
    object->transform().SetLocalScale({2, 2, 2});
    auto* sphere = object->AddComponent<SphereCollider>();
    // The offset is scaled as well: 1 becomes 2 before the object's position is added. A ray down
    // from y = 10 meets the top at 3, after 7.
    sphere->center = {0, 1, 0};
    sphere->radius = 0.5f;
    return sphere;  // radius 1 round (3, 2, 0)
}

Collider* ScaledQuad() {
    GameObject* object = CreateGameObject("Deck");
    object->SetLayer(kTargetLayer);
    object->transform().SetPosition({0, 2, 0});
    object->transform().SetLocalScale({3, 1, 3});
    auto* mesh = object->AddComponent<MeshCollider>();
    // Two triangles sharing the diagonal from (-1, -1) to (1, 1). The ray from above lands inside
    // the first one, while the ray from below, at (1, 1) in the world, meets the shared edge.
    mesh->SetMesh({{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}}, {0, 1, 2, 0, 2, 3});
    return mesh;  // the quad |x|, |z| <= 3 at y = 2
}

// Heights rise 1 per sample along x (2 m cells) and 0.6 per sample along z (3 m cells): the plane
// y = 0.5 (x - 100) + 0.2 (z - 50), whichever way the cells are split into triangles.
Collider* SlopedTerrain() {
    GameObject* object = CreateGameObject("Terrain");
    object->SetLayer(kTargetLayer);
    object->transform().SetPosition({100, 0, 50});
    std::vector<float> heights;
    // Samples are stored row by row with x running fastest, 5 along x for each of the 4 rows in z.
    for (int z = 0; z < 4; ++z)
        for (int x = 0; x < 5; ++x)
            heights.push_back(static_cast<float>(x) + 0.6f * static_cast<float>(z));
    auto* terrain = object->AddComponent<HeightfieldCollider>();
    // The first sample sits at the object's position, not the centre of the field. At (105, 54.5)
    // the height is 0.5 * 5 + 0.2 * 4.5 = 3.4, so a ray from y = 20 travels 16.6.
    terrain->SetHeights(5, 4, heights, {2, 3});
    return terrain;
}

// The two mesh rays expect opposite normals: a triangle can be hit from either side, and the
// normal faces the ray's origin.
const RayCase kCases[] = {
    {"box", RotatedBox, {0, 0, 0}, {0, 0, 1}, {0, 0, 7}, {0, 0, -1}, 7},
    {"capsule", ScaledCapsule, {0, 0, 0}, {0, 0, 1}, {0, 0, 7}, {0, 0, -1}, 7},
    {"sphere", OffsetSphere, {3, 10, 0}, {0, -1, 0}, {3, 3, 0}, {0, 1, 0}, 7},
    {"mesh from above", ScaledQuad, {2.5f, 10, -2.5f}, {0, -1, 0}, {2.5f, 2, -2.5f}, {0, 1, 0}, 8},
    {"mesh from below", ScaledQuad, {1, -5, 1}, {0, 2, 0}, {1, 2, 1}, {0, -1, 0}, 7},
    {"heightfield",
     SlopedTerrain,
     {105, 20, 54.5f},
     {0, -1, 0},
     {105, 3.4f, 54.5f},
     Vector3{-0.5f, 1, -0.2f}.Normalized(),
     16.6f},
};

class RaycastTest : public PhysicsTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RaycastTest, HitsOnlyTheMaskedLayerWithPointAndNormal) {
    const RayCase& c = GetParam();
    Collider* target = c.build();
    // Halfway along the ray, on another layer.
    Vector3 unit = c.direction.Normalized();
    // Uses the unit direction, because the midpoint is measured in world units: with (0, 2, 0) as
    // given, the box would land twice as far along.
    BoxCollider* occluder =
        Box("Occluder", c.origin + unit * (c.distance / 2), {0.5f, 0.5f, 0.5f}, kOccluderLayer);

    RaycastHit hit;
    // The mask lets the ray pass the nearer occluder, and no step has run since the colliders were
    // made.
    ASSERT_TRUE(
        Physics::Raycast(c.origin, c.direction, 100, LayerMask::GetMask(kTargetLayer), hit));
    EXPECT_EQ(hit.collider, target);
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_TRUE(Near(hit.point, c.point, 2e-3f));
    EXPECT_TRUE(Near(hit.normal, c.normal, 1e-3f));
    EXPECT_NEAR(hit.distance, c.distance, 2e-3f);

    // The same ray with all layers now stops at the occluder.
    ASSERT_TRUE(Physics::Raycast(c.origin, c.direction, 100, LayerMask::kAllLayers, hit));
    EXPECT_EQ(hit.collider, occluder) << "the nearest collider of any layer";
    // The inverted mask leaves out the two layers in the scene, so nothing remains to hit.
    EXPECT_FALSE(Physics::Raycast(c.origin, c.direction, 100,
                                  ~LayerMask::GetMask(kTargetLayer, kOccluderLayer)));
    // One centimetre short of the surface is a miss. For the ray with direction (0, 2, 0) this
    // also shows that the range is not multiplied by the direction's length.
    EXPECT_FALSE(Physics::Raycast(c.origin, c.direction, c.distance - 0.01f,
                                  LayerMask::GetMask(kTargetLayer)))
        << "a ray stops at maxDistance";
}

INSTANTIATE_TEST_SUITE_P(Shapes, RaycastTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<RayCase>& param_info) {
                             // GoogleTest does not accept spaces in test names, so "mesh from
                             // above" becomes mesh_from_above.
                             std::string name = param_info.param.name;
                             for (char& ch : name)
                                 if (ch == ' ')
                                     ch = '_';
                             return name;
                         });

using RaycastRulesTest = PhysicsTest;

TEST_F(RaycastRulesTest, TriggersAreIgnoredUnlessAskedFor) {
    BoxCollider* wall = Box("Wall", {0, 0, 10}, {4, 4, 1});
    BoxCollider* zone = Box("Zone", {0, 0, 5}, {4, 4, 1});
    zone->isTrigger = true;
    RaycastHit hit;
    // The zone is nearer, yet the default query passes through it and reports the wall.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 50, LayerMask::kAllLayers, hit));
    EXPECT_EQ(hit.collider, wall);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 50, LayerMask::kAllLayers, hit,
                                 QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.collider, zone);
    // The zone is centred at 5 and 1 thick, so its face is at 4.5.
    EXPECT_NEAR(hit.distance, 4.5f, 2e-3f);
}

TEST_F(RaycastRulesTest, ADisabledColliderNoLongerHits) {
    struct Way {
        const char* name;
        std::function<void(BoxCollider&)> off, on;
    };
    // Two ways to switch a collider off, each paired with the call that undoes it.
    const Way ways[] = {
        {"component disabled", [](BoxCollider& b) { b.SetEnabled(false); },
         [](BoxCollider& b) { b.SetEnabled(true); }},
        {"object deactivated", [](BoxCollider& b) { b.gameObject().SetActive(false); },
         [](BoxCollider& b) { b.gameObject().SetActive(true); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        BoxCollider* box = Box("Target", {0, 0, 5}, {1, 1, 1});
        EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
        way.off(*box);
        // Must hold right away, without a step, and again after stepping, which must not bring the
        // collider back.
        EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
        Steps(2);
        EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
        way.on(*box);
        EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
        // Both ways use the same spot, so a box left behind would be hit in the next round.
        DestroyImmediate(&box->gameObject());
        EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1})) << "destroyed";
    }
}

TEST_F(RaycastRulesTest, StaticGeometryMovedByCodeIsFoundAtItsNewPlace) {
    BoxCollider* box = Box("Gate", {0, 0, 5}, {1, 1, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 50, LayerMask::kAllLayers, hit));
    box->transform().SetPosition({0, 0, 8});
    // Stepping picks up the moved transform; the front face is now at 8 - 0.5 = 7.5.
    Steps(1);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 50, LayerMask::kAllLayers, hit));
    EXPECT_NEAR(hit.distance, 7.5f, 2e-3f);

    box->transform().SetPosition({0, 0, 12});
    box->size = {1, 1, 3};
    // Takes the place of a step and picks up both changes: 12 - 3 / 2 = 10.5.
    Physics::SyncTransforms();
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 50, LayerMask::kAllLayers, hit));
    EXPECT_NEAR(hit.distance, 10.5f, 2e-3f) << "moved and resized without a step";
}

TEST_F(RaycastRulesTest, TerrainEditsReachTheCollisionSurface) {
    GameObject* object = CreateGameObject("Terrain");
    auto* terrain = object->AddComponent<HeightfieldCollider>();
    terrain->SetHeights(3, 3, std::vector<float>(9, 0.0f), {1, 1});
    // The ray comes down exactly on this middle sample, so it should meet the height just set.
    // Neither edit is followed by a step.
    terrain->SetHeight(1, 1, 2);  // above the old highest sample: the shape is made again
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({1, 10, 1}, {0, -1, 0}, 20, LayerMask::kAllLayers, hit));
    EXPECT_NEAR(hit.point.y, 2, 1e-3f);
    terrain->SetHeight(1, 1, 1);  // within the old range: edited in place
    ASSERT_TRUE(Physics::Raycast({1, 10, 1}, {0, -1, 0}, 20, LayerMask::kAllLayers, hit));
    EXPECT_NEAR(hit.point.y, 1, 1e-3f);
    EXPECT_FLOAT_EQ(terrain->GetHeight(1, 1), 1);
}

TEST_F(RaycastRulesTest, BadShapeDataIsRefusedAndLogged) {
    GameObject* object = CreateGameObject("Broken");
    // Set up before the bad calls so that it sees their errors.
    LogCapture capture;
    // Index 3 is out of range with three vertices, and the 2 x 2 field below gets three heights
    // instead of four. Each is refused with one error.
    object->AddComponent<MeshCollider>()->SetMesh({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1, 3});
    object->AddComponent<HeightfieldCollider>()->SetHeights(2, 2, {0, 0, 0}, {1, 1});
    EXPECT_EQ(capture.ErrorCount(), 2);
    // The ray would cross both the triangle and the field's cell, so a miss means that neither
    // left a shape behind.
    EXPECT_FALSE(Physics::Raycast({0.2f, 5, 0.2f}, {0, -1, 0}));
}

}  // namespace
