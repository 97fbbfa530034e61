// The station towns' people and traffic: every template builds, a town fills its platform and
// road with followers that keep moving round their loops, and their step allocates nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "content/register_content.h"
#include "content/scenery/ambient_life.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/templates.h"
#include "game/world/npc_path.h"
#include "game/world/npc_path_follow.h"
#include "game/world/walk_cycle.h"
#include "tests/support/counting_allocator.h"

namespace {

using railmoor::CityAnbient;
using railmoor::NPCPathFollow;

class AmbientLifeTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { railmoor::RegisterContent(); }
    engine::Runtime runtime;
};

}  // namespace

// A figure's look is spread over its body and limbs, a vehicle's over its body, glass and lamps.
TEST_F(AmbientLifeTest, EveryFigureAndVehicleTemplateBuildsAMesh) {
    for (const std::string& path : railmoor::scenery::AmbientTemplatePaths()) {
        engine::GameObject* object = engine::Templates::Instantiate(path);
        ASSERT_NE(object, nullptr) << path;
        size_t vertices = 0;
        float lowest = std::numeric_limits<float>::max();
        for (auto* renderer : object->GetComponentsInChildren<engine::MeshRenderer>()) {
            vertices += renderer->mesh->vertexCount();
            lowest = std::min(lowest,
                              renderer->transform().position().y + renderer->mesh->bounds.Min().y);
        }
        EXPECT_GT(vertices, 50u) << path;
        // Standing on its origin, facing +z.
        EXPECT_NEAR(lowest, 0, 0.05f) << path;
        auto* walk = object->GetComponent<railmoor::WalkCycle>();
        if (path.starts_with("Ambient/Person")) {
            ASSERT_NE(walk, nullptr) << path;
            for (engine::Transform* limb :
                 {walk->body, walk->leftLeg, walk->rightLeg, walk->leftArm, walk->rightArm})
                EXPECT_NE(limb, nullptr) << path;
        } else {
            EXPECT_EQ(walk, nullptr) << path << ": vehicles roll";
        }
    }
}

TEST_F(AmbientLifeTest, ATownsFollowersKeepMovingAndTheirStepAllocatesNothing) {
    engine::GameObject* station = engine::CreateGameObject("Station");
    station->transform().SetPosition({100, 20, -300});
    railmoor::scenery::AddTownLife(station->transform(), CityAnbient::florest, 3);
    std::vector<NPCPathFollow*> followers = station->GetComponentsInChildren<NPCPathFollow>();
    ASSERT_EQ(followers.size(), 26u) << "21 people, 4 cars and a truck";
    std::vector<engine::Vector3> start;
    for (NPCPathFollow* f : followers)
        start.push_back(f->transform().position());

    for (int i = 0; i < 10; ++i)
        runtime.Frame(0.02);  // started and warm
    long before = counting_allocator::Allocations();
    for (int i = 0; i < 500; ++i)
        runtime.Frame(0.02);
    EXPECT_EQ(counting_allocator::Allocations() - before, 0) << "10 s of steps";

    // Pauses last at most 5 s, so in 10 s everyone has gone somewhere, and stayed on the
    // ground it walks or drives on.
    for (size_t i = 0; i < followers.size(); ++i) {
        engine::Vector3 now = followers[i]->transform().position();
        EXPECT_GT((now - start[i]).Magnitude(), 2.0f) << i;
        EXPECT_NEAR(now.y, start[i].y, 0.05f) << i;
    }
}
