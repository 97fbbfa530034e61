#include <gtest/gtest.h>

#include <string>

#include "content/free_play/free_play_world.h"
#include "content/free_play/track_line.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/render/instanced_mesh_renderer.h"
#include "engine/render/mesh_renderer.h"

namespace railmoor {

// Far sleepers are drawn as their top face alone: the same top, at the same height, so the
// track looks the same where the level changes.
TEST(TrackBedTest, FarSleepersAreTheirTopFaceAtTheSameHeight) {
    engine::Runtime runtime;
    engine::Scene scene("Track", 0);
    TrainPath path(2);
    path[0].position = {0, 1, 0};
    path[1].position = {0, 1, 100};
    BuildTrackBed(scene, TrackLine(path));
    engine::GameObject* object = scene.Find("Railway/Sleepers");
    ASSERT_NE(object, nullptr);
    auto* sleepers = object->GetComponent<engine::InstancedMeshRenderer>();
    ASSERT_NE(sleepers, nullptr);
    ASSERT_EQ(sleepers->farLevels.size(), 1u);
    const engine::Mesh& near = *sleepers->mesh;
    const engine::Mesh& far = *sleepers->farLevels[0].mesh;
    EXPECT_EQ(far.triangleCount(), 2u);
    EXPECT_LT(far.triangleCount() * 5, near.triangleCount());
    EXPECT_FLOAT_EQ(far.bounds.Max().y, near.bounds.Max().y);
    EXPECT_FLOAT_EQ(far.bounds.size().x, near.bounds.size().x);
    EXPECT_FLOAT_EQ(far.bounds.size().z, near.bounds.size().z);
    for (const engine::Vector3& n : far.normals)
        EXPECT_GT(n.y, 0.99f) << "facing up";
}

}  // namespace railmoor

namespace railmoor {

// Every load of a scene on the packaged line lays the parts made once with the world: the same
// meshes, shared, and the same track as one made from the line afresh.
TEST(TrackBedTest, ScenesLaidFromTheSamePartsShareMeshesAndMatchATrackMadeAfresh) {
    engine::Runtime runtime;
    TrainPath path(3);
    path[0].position = {0, 1, 0};
    path[1].position = {0, 1, 300};
    path[2].position = {200, 1, 500};
    const TrackLine line(path);
    const std::shared_ptr<const TrackBedParts> bed = MakeTrackBed(line);
    engine::Scene first("First", 0), second("Second", 1), afresh("Afresh", 2);
    BuildTrackBed(first, *bed);
    BuildTrackBed(second, *bed);
    BuildTrackBed(afresh, line);
    auto meshes = [](const engine::Scene& scene) {
        std::vector<const engine::Mesh*> found;
        for (const auto& object : scene.objects())
            if (auto* r = object->GetComponent<engine::MeshRenderer>())
                found.push_back(r->mesh.get());
        return found;
    };
    const std::vector<const engine::Mesh*> a = meshes(first), b = meshes(second),
                                           c = meshes(afresh);
    ASSERT_GE(a.size(), 6u) << "two pieces or more, each with its ballast and two rails";
    EXPECT_EQ(a, b) << "shared, not copied";
    ASSERT_EQ(a.size(), c.size());
    for (size_t i = 0; i < a.size(); ++i)
        EXPECT_EQ(a[i]->positions, c[i]->positions) << "mesh " << i;
    auto sleepers = [](const engine::Scene& scene) {
        return scene.Find("Railway/Sleepers")->GetComponent<engine::InstancedMeshRenderer>();
    };
    EXPECT_EQ(sleepers(first)->mesh, sleepers(second)->mesh);
    ASSERT_GT(sleepers(first)->matrices.size(), 100u);
    EXPECT_EQ(sleepers(first)->matrices, sleepers(afresh)->matrices);
}

}  // namespace railmoor

namespace railmoor {

// The trees and rocks are placed once with the packaged world: every scene laid from it shares
// the same meshes, and the copies stand where scenery made afresh puts them.
TEST(SceneryTest, ScenesLaidFromTheWorldShareMeshesAndMatchSceneryMadeAfresh) {
    engine::Runtime runtime;
    const std::shared_ptr<const FreePlayWorld> world = PackagedFreePlayWorld();
    ASSERT_NE(world, nullptr);
    ASSERT_NE(world->scenery, nullptr);
    FreePlayWorld bare = *world;
    bare.scenery = nullptr;
    engine::Scene first("First", 0), second("Second", 1), afresh("Afresh", 2);
    BuildScenery(first, *world);
    BuildScenery(second, *world);
    BuildScenery(afresh, bare);
    size_t kinds = 0, copies = 0;
    for (const char* name : {"Pines", "SnowPines", "Broadleaves", "Cacti", "Rocks", "SandRocks"}) {
        SCOPED_TRACE(name);
        auto kind = [&](const engine::Scene& scene) {
            engine::GameObject* found = scene.Find(std::string("Scenery/") + name);
            return found ? found->GetComponent<engine::InstancedMeshRenderer>() : nullptr;
        };
        ASSERT_NE(kind(first), nullptr);
        ASSERT_NE(kind(afresh), nullptr);
        EXPECT_EQ(kind(first)->mesh, kind(second)->mesh) << "shared, not made again";
        EXPECT_NE(kind(first)->mesh, kind(afresh)->mesh);
        EXPECT_EQ(kind(first)->mesh->positions, kind(afresh)->mesh->positions);
        EXPECT_EQ(kind(first)->farLevels.size(), kind(afresh)->farLevels.size());
        EXPECT_EQ(kind(first)->matrices, kind(afresh)->matrices);
        ++kinds;
        copies += kind(first)->matrices.size();
    }
    EXPECT_EQ(kinds, 6u);
    EXPECT_GT(copies, 1000u) << "the packaged land is wooded";
}

}  // namespace railmoor
