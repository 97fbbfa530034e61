// Trees, rocks and town buildings: meshes per region, planting, templates.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/register_content.h"
#include "content/scenery/scenery_catalogue.h"
#include "content/scenery/town_buildings.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/instanced_mesh_renderer.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/templates.h"

namespace {

using engine::GameObject;
using railmoor::CityAnbient;
using namespace railmoor::scenery;

// Checks the trees, rocks and town buildings from both ends: what the catalogue hands out, and
// what the templates and planted patches make of it. The tests walk each region's items, compare
// the catalogue's mesh with the one on the instantiated template, and read a patch back through
// the matrices of its instanced renderers. The content is registered once for the suite, because
// templates are looked up by path, while each test gets a runtime of its own. The loops run over
// this array, so a region left out of it is not covered by them.
const CityAnbient kRegions[] = {CityAnbient::desert, CityAnbient::florest, CityAnbient::snow};

class SceneryTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { railmoor::RegisterContent(); }
    engine::Runtime runtime;
};

// Every copy's position in a planted patch, renderer by renderer.
std::vector<engine::Vector3> Spots(engine::Transform& patch) {
    std::vector<engine::Vector3> spots;
    // A copy is a matrix in its renderer, and the origin put through that matrix is where the copy
    // stands. The list keeps the order of renderers, then of matrices, so two patches compare
    // equal only when they match copy by copy.
    for (auto* r : patch.gameObject().GetComponentsInChildren<engine::InstancedMeshRenderer>())
        for (const engine::Matrix4x4& m : r->matrices)
            spots.push_back(m.MultiplyPoint3x4(engine::Vector3::zero));
    return spots;
}

}  // namespace

TEST_F(SceneryTest, EveryRegionGrowsItemsThatStandOnTheGround) {
    for (CityAnbient region : kRegions) {
        SCOPED_TRACE(railmoor::ToString(region));
        ASSERT_GE(SceneryItems(region).size(), 3u);
        for (const SceneryItem& item : SceneryItems(region)) {
            SCOPED_TRACE(std::string(item.name));
            auto mesh = SceneryMesh(region, item.name);
            ASSERT_NE(mesh, nullptr);
            // Compares pointers: a second call that built an equal mesh afresh would fail here.
            EXPECT_EQ(mesh, SceneryMesh(region, item.name)) << "built once, shared";
            EXPECT_EQ(mesh->colors.size(), mesh->vertexCount());
            // With the next check this lets the lowest point lie from 2 m below the origin to 5 cm
            // above it, so an item may sink into the ground but hardly float.
            EXPECT_LE(mesh->bounds.Min().y, 0.05f) << "reaches down to the ground";
            EXPECT_GE(mesh->bounds.Min().y, -2.0f) << "not buried";
            EXPECT_GT(mesh->bounds.Max().y, 0.5f);
            EXPECT_LT(mesh->bounds.Max().y, 20.0f);
            GameObject* placed =
                engine::Templates::Instantiate(SceneryTemplatePath(region, item.name));
            ASSERT_NE(placed, nullptr);
            EXPECT_EQ(placed->GetComponent<engine::MeshRenderer>()->mesh, mesh);
        }
        // A name the region does not have gives null, not some default mesh.
        EXPECT_EQ(SceneryMesh(region, "NoSuchTree"), nullptr);
    }
}

TEST_F(SceneryTest, APatchPlantsItsCountWithinItsRadiusTheSameWayForTheSameSeed) {
    engine::Vector3 centre{50, 3, -20};
    engine::Transform& a = AddSceneryPatch(nullptr, CityAnbient::florest, centre, 30, 200, 7);
    engine::Transform& b = AddSceneryPatch(nullptr, CityAnbient::florest, centre, 30, 200, 7);
    // Only the seed differs from the two patches above, so the differing spots further down can
    // come from nothing else.
    engine::Transform& c = AddSceneryPatch(nullptr, CityAnbient::florest, centre, 30, 200, 8);
    std::vector<engine::Vector3> spots = Spots(a);
    ASSERT_EQ(spots.size(), 200u);
    for (const engine::Vector3& p : spots) {
        EXPECT_NEAR(p.y, centre.y, 1e-4f);
        EXPECT_LE(engine::Vector3::Distance(p, centre), 30 + 1e-3f);
    }
    EXPECT_EQ(Spots(b), spots);
    EXPECT_NE(Spots(c), spots);
    // Every kind of the region shows up in a patch this size.
    for (auto* r : a.gameObject().GetComponentsInChildren<engine::InstancedMeshRenderer>())
        EXPECT_FALSE(r->matrices.empty()) << r->gameObject().name();
}

TEST_F(SceneryTest, BuildingEveryTemplateLogsNothing) {
    // The capture has to be there before the first build, or lines logged while building would be
    // missed.
    engine::LogCapture log;
    for (CityAnbient region : kRegions)
        for (const SceneryItem& item : SceneryItems(region))
            engine::Templates::Instantiate(SceneryTemplatePath(region, item.name));
    for (const std::string& path : TownBuildingPaths())
        engine::Templates::Instantiate(path);
    AddSceneryPatch(nullptr, CityAnbient::snow, engine::Vector3::zero, 10, 20, 1);
    // Two frames let the new objects start and update, so what they log then counts too.
    runtime.RunFrames(2);
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
}

TEST_F(SceneryTest, TownBuildingsAreFiledLowAndHigh) {
    int lows = 0, highs = 0;
    for (const std::string& path : TownBuildingPaths()) {
        SCOPED_TRACE(path);
        // A bool adds 0 or 1, so each path counts once at most; one under neither folder is missed
        // by both counts and makes the sum at the end fall short.
        lows += path.starts_with("Builds/Lows/");
        highs += path.starts_with("Builds/Hights/");
        GameObject* building = engine::Templates::Instantiate(path);
        ASSERT_NE(building, nullptr);
        auto* renderer = building->GetComponent<engine::MeshRenderer>();
        ASSERT_NE(renderer, nullptr);
        float height = renderer->mesh->bounds.Max().y;
        // Works both ways: a building filed high must be over 15 m, and one filed low must not be.
        EXPECT_EQ(path.starts_with("Builds/Hights/"), height > 15) << "height " << height;
        EXPECT_NEAR(renderer->mesh->bounds.Min().y, 0, 1e-4f);
    }
    EXPECT_GE(lows, 3);
    EXPECT_GE(highs, 2);
    EXPECT_EQ(lows + highs, static_cast<int>(TownBuildingPaths().size()));
}
