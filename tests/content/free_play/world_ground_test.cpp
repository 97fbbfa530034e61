// The free-play ground as the scene builds it: sixteen linked tiles, and every station town on
// level ground with its people and traffic.
#include <gtest/gtest.h>

#include <cmath>

#include "content/stations/station_layout.h"
#include "engine/render/terrain_renderer.h"
#include "game/economy/citie_manager.h"
#include "game/world/npc_path_follow.h"
#include "game/world/terrain_neighbor.h"
#include "game_fixture.h"

namespace free_play_testing {
namespace {

engine::TerrainRenderer* Tile(int row, int column) {
    engine::GameObject* object = engine::GameObject::Find(TerrainNeighbor::TileName(row, column));
    return object ? object->GetComponent<engine::TerrainRenderer>() : nullptr;
}

// The ground's height under a world point, from the tile that holds it.
float GroundAt(const engine::Vector3& world) {
    for (engine::TerrainRenderer* tile : engine::TerrainRenderer::allTerrains()) {
        engine::Vector3 local = world - tile->transform().position();
        if (local.x >= 0 && local.z >= 0 && local.x <= tile->size() && local.z <= tile->size())
            return tile->SampleHeight(world);
    }
    return NAN;
}

TEST_F(GameTest, TheGroundIsSixteenLinkedTilesWithEveryTownOnLevelGround) {
    StartGame();
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            SCOPED_TRACE(TerrainNeighbor::TileName(row, column));
            engine::TerrainRenderer* tile = Tile(row, column);
            ASSERT_NE(tile, nullptr);
            EXPECT_EQ(tile->left(), column > 0 ? Tile(row, column - 1) : nullptr);
            EXPECT_EQ(tile->right(), column < 3 ? Tile(row, column + 1) : nullptr);
            EXPECT_EQ(tile->bottom(), row > 0 ? Tile(row - 1, column) : nullptr);
            EXPECT_EQ(tile->top(), row < 3 ? Tile(row + 1, column) : nullptr);
        }

    auto towns = engine::FindObjectsOfType<CitieManager>();
    ASSERT_EQ(towns.size(), 12u);
    for (CitieManager* town : towns) {
        SCOPED_TRACE(town->gameObject().name());
        // The road, the square and the pavement, in the station's frame at paving height.
        for (engine::Vector3 local : {engine::Vector3{40, 0, -70}, engine::Vector3{44, 0, 95},
                                      engine::Vector3{30, 0, 30}, engine::Vector3{46.5f, 0, 0}}) {
            local.y = stations::kGroundY;
            engine::Vector3 paving = town->transform().TransformPoint(local);
            EXPECT_NEAR(GroundAt(paving), paving.y - 0.04f, 0.05f) << local.x << " " << local.z;
        }
        EXPECT_GE(town->gameObject().GetComponentsInChildren<NPCPathFollow>().size(), 20u);
    }
}

}  // namespace
}  // namespace free_play_testing
