#include "content/parts/running_gear.h"

#include <gtest/gtest.h>

#include "content/parts/palette.h"
#include "content/parts/vehicle_parts.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/render/mesh_renderer.h"

using namespace railmoor;

// Far wheelsets are drawn from a much coarser mesh of the same size, so nothing jumps when the
// level changes (a steam engine's crank pins, 9 cm, are left off).
TEST(RunningGearTest, EveryWheelsetHasACoarseFarLevelOfTheSameSize) {
    engine::Runtime runtime;
    engine::GameObject* root = engine::CreateGameObject("Wagon");
    parts::VehicleParts vehicle(*root, "Test wagon");
    for (parts::WheelStyle style : {parts::WheelStyle::Disc, parts::WheelStyle::Spoked}) {
        SCOPED_TRACE(static_cast<int>(style));
        engine::Transform& wheelset =
            parts::AddWheelset(vehicle, 0, {0.7f, style, parts::palette::kWheelSteel});
        auto* renderer = wheelset.gameObject().GetComponent<engine::MeshRenderer>();
        ASSERT_NE(renderer, nullptr);
        ASSERT_EQ(renderer->farLevels.size(), 1u);
        const engine::Mesh& near = *renderer->mesh;
        const engine::Mesh& far = *renderer->farLevels[0].mesh;
        EXPECT_LT(far.triangleCount() * 3, near.triangleCount());
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_NEAR(far.bounds.size()[axis], near.bounds.size()[axis], 0.1f) << axis;
    }
}
