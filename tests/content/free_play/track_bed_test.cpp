#include <gtest/gtest.h>

#include "content/free_play/free_play_world.h"
#include "content/free_play/track_line.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/render/instanced_mesh_renderer.h"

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
