/*
 * Converts a tile's painted trees into scene objects and checks which model each one gets and at
 * what height. Six templates stamp their index on what they build, so the model can be read back
 * from the result. A rock under part of the tile separates trees whose ray hits something from the
 * one whose ray does not.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/terrain_renderer.h"
#include "engine/resources/templates.h"
#include "game/world/terrain_tree_to_scene_object.h"

using namespace railmoor;
using engine::Vector3;

namespace {

// Which of the six templates an object came from: each template tags its instance.
struct TreeKind : engine::Component {
    int kind = 0;
};

}  // namespace

TEST(TerrainTrees, EachTreeTakesTheModelOfTheGroundUnderIt) {
    engine::Runtime runtime;
    std::array<std::string, 6> paths;
    for (int i = 0; i < 6; ++i) {
        paths[static_cast<size_t>(i)] = "Test/Tree" + std::to_string(i);
        // The index is captured by value, because the template is built long after this loop has
        // ended.
        engine::Templates::Register(paths[static_cast<size_t>(i)], [i](engine::GameObject& root) {
            root.AddComponent<TreeKind>()->kind = i;
        });
    }
    // A 100 m tile at (100, 0, 0) with a rock under its western half; 20 trees over the rock
    // and one over the bare east, where nothing catches the ray.
    engine::GameObject* tile = engine::CreateGameObject("Main Terrain_Slice_0_1");
    tile->transform().SetPosition({100, 0, 0});
    auto* terrain = tile->AddComponent<engine::TerrainRenderer>();
    // Painted heights are shares of this: 0.2 puts the trees over the rock at 10 m, 0.1 the
    // eastern one at 5 m.
    terrain->heightScale = 50;
    terrain->SetHeights(2, 100, {0, 0, 0, 0});
    for (int i = 0; i < 20; ++i)
        terrain->treeInstances.push_back({0.1f + 0.015f * static_cast<float>(i), 0.2f, 0.5f});
    // x = 100 + 0.9 * 100 = 190, well clear of the rock, which ends at 150. The other trees run
    // from 110 to 138.5.
    terrain->treeInstances.push_back({0.9f, 0.1f, 0.5f});
    engine::GameObject* rock = engine::CreateGameObject("Mountain Rock");
    rock->AddComponent<engine::BoxCollider>()->size = {50, 10, 100};
    rock->transform().SetPosition({125, 0, 50});  // top at 5 m
    engine::GameObject* parent = engine::CreateGameObject("ConvertedTrees");
    runtime.Frame(0.02);
    // The rock was moved after its collider was added, so physics has to take over the new
    // position before rays are cast.
    engine::Physics::SyncTransforms();

    auto* tool = engine::CreateGameObject("Tool")->AddComponent<TerrainTreeToSceneObject>();
    tool->trees = paths;
    tool->listOfTerrains = {"Main Terrain_Slice_0_1", "Main Terrain_Slice_9_9"};
    tool->treesParent = "ConvertedTrees";
    EXPECT_EQ(tool->Convert(), 21) << "the missing tile is skipped";

    std::set<int> over_rock;
    for (TreeKind* tree : parent->GetComponentsInChildren<TreeKind>()) {
        Vector3 at = tree->transform().position();
        if (at.x < 150) {
            over_rock.insert(tree->kind);
            // The rock's top at 5 m plus 2 m. The painted 10 m would have given 12, so the ray's
            // hit decides here.
            EXPECT_NEAR(at.y, 7, 1e-3f) << "on the rock's top, 2 m up";
        } else {
            EXPECT_EQ(tree->kind, 0) << "nothing under it";
            EXPECT_NEAR(at.y, 7, 1e-3f) << "its painted 5 m and 2 m more, not 1000 m up";
        }
    }
    // The model is drawn at random for each tree, so 20 trees are used to make it very unlikely
    // that one of the two never turns up.
    EXPECT_EQ(over_rock, (std::set<int>{4, 5})) << "both mountain models, by chance";
    EXPECT_EQ(terrain->treeInstances.size(), 21u) << "the painted trees stay";
}
