#include <gtest/gtest.h>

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
