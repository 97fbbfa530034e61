// The station templates: their stages follow the city's level, and nothing of them stands in
// the way of a passing convoy.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "content/register_content.h"
#include "content/stations/station_templates.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/templates.h"
#include "game/economy/citie_manager.h"

namespace {

using engine::GameObject;
using railmoor::CitieManager;
using railmoor::CityAnbient;

// Builds a station through AddStation for each of these regions and checks its stages, its convoy
// point, the clearance to the track and the marks on the platform. The manager switches the stages
// during a frame, so tests that look at them run one first. Tests that measure against the track
// move the station to the origin without rotation, where x is the distance from the track's centre
// line and z runs along it.
const CityAnbient kRegions[] = {CityAnbient::desert, CityAnbient::florest, CityAnbient::snow};

class StationTest : public ::testing::TestWithParam<CityAnbient> {
  protected:
    static void SetUpTestSuite() { railmoor::RegisterContent(); }

    // Placed away from the origin and turned by 30 degrees, so a part left at the world's origin
    // or unrotated does not match by chance.
    CitieManager& Station() {
        return railmoor::stations::AddStation(railmoor::Cities::Denver, GetParam(), {100, 20, -50},
                                              engine::Quaternion::Euler(0, 30, 0));
    }
    engine::Runtime runtime;
};

}  // namespace

TEST_P(StationTest, IsRegisteredUnderItsRegionsPath) {
    EXPECT_EQ(railmoor::stations::StationTemplatePath(GetParam()),
              "Stations/Station_" + railmoor::ToString(GetParam()));
    EXPECT_TRUE(engine::Templates::Exists(railmoor::stations::StationTemplatePath(GetParam())));
}

TEST_P(StationTest, ShowsTheStagesOfItsLevelOverTheAlwaysThereBase) {
    CitieManager& station = Station();
    EXPECT_EQ(station.citie, railmoor::Cities::Denver);
    EXPECT_EQ(station.gameObject().name(), "Station Denver");
    ASSERT_EQ(station.levelStages.size(), 11u) << "one stage per city level, 0 to 10";
    for (size_t i = 0; i < station.levelStages.size(); ++i) {
        // Numbers below 10 are padded to two digits: Stage07, then Stage10.
        std::string name = (i < 10 ? "Stage0" : "Stage") + std::to_string(i);
        EXPECT_EQ(station.levelStages[i]->name(), name);
        EXPECT_EQ(&station.levelStages[i]->transform().parent()->gameObject(),
                  &station.gameObject());
    }
    runtime.RunFrames(1);  // the manager starts with the city not owned
    engine::Transform* base = station.transform().Find("Platform");
    ASSERT_NE(base, nullptr);
    EXPECT_NE(base->gameObject().GetComponent<engine::MeshRenderer>(), nullptr);
    EXPECT_TRUE(base->gameObject().activeInHierarchy()) << "the platform is there unbought";
    for (GameObject* stage : station.levelStages)
        EXPECT_FALSE(stage->activeSelf());

    // Bought (level 0, cityLevel 1) and upgraded three times: stages 0 to 3.
    station.cityLevel = 1;
    // cityLevel runs one ahead of the highest stage shown: 1 shows stage 0, and three upgrades
    // bring it to 4, which shows stages 0 to 3. Lower stages stay on when a higher one is added.
    for (int i = 0; i < 3; ++i)
        station.Upgrade();
    for (size_t i = 0; i < station.levelStages.size(); ++i)
        EXPECT_EQ(station.levelStages[i]->activeSelf(), i <= 3) << "stage " << i;
}

TEST_P(StationTest, TheConvoyPointStandsOnTheTrackFacingAlongIt) {
    CitieManager& station = Station();
    ASSERT_NE(station.ConvoyPointPos, nullptr);
    EXPECT_EQ(station.ConvoyPointPos->gameObject().name(), "ConvoyPoint");
    const engine::Transform& root = station.transform();
    // No frame has run yet, so the point must be in place as soon as AddStation returns.
    EXPECT_TRUE(engine::Vector3::ApproxEquals(station.ConvoyPointPos->position(), root.position()));
    EXPECT_TRUE(station.ConvoyPointPos->rotation().ApproxEquals(root.rotation()));
}

TEST_P(StationTest, EveryStageHasSomethingToShowAndNothingFoulsTheTrack) {
    CitieManager& station = Station();
    station.transform().SetPositionAndRotation(engine::Vector3::zero, engine::Quaternion::identity);
    // One above the highest stage, 10, so all eleven are on. It is set before the first frame, in
    // which the manager starts and applies it.
    station.cityLevel = 11;
    runtime.RunFrames(1);
    for (GameObject* stage : station.levelStages) {
        auto* renderer = stage->GetComponent<engine::MeshRenderer>();
        ASSERT_NE(renderer, nullptr) << stage->name();
        EXPECT_GT(renderer->mesh->triangleCount(), 10u) << stage->name();
    }
    // A convoy sweeps 1.6 m either side of the track's centre line (its widest body is 3.1 m):
    // everything of the station stays beyond that on the platform side.
    auto renderers = station.gameObject().GetComponentsInChildren<engine::MeshRenderer>();
    // Eleven stages and the platform make at least 12 renderers. A smaller number would mean the
    // clearance check below had skipped part of the station.
    EXPECT_GT(renderers.size(), 11u);
    for (auto* renderer : renderers)
        EXPECT_GE(renderer->worldBounds().Min().x, 1.6f) << renderer->gameObject().name();
}

// The platform marks where stopping counts: a yellow line along its edge the whole zone long,
// and a red stop board high at each end for a driver to see ahead.
TEST_P(StationTest, ThePlatformMarksTheStoppingZone) {
    CitieManager& station = Station();
    station.transform().SetPositionAndRotation(engine::Vector3::zero, engine::Quaternion::identity);
    runtime.RunFrames(1);
    engine::Transform* base = station.transform().Find("Platform");
    ASSERT_NE(base, nullptr);
    const engine::Mesh& mesh = *base->gameObject().GetComponent<engine::MeshRenderer>()->mesh;
    // The loop below uses one index for both arrays, so there has to be a colour for each vertex.
    ASSERT_EQ(mesh.colors.size(), mesh.positions.size());
    // Compares the colours with some slack: 0.02 is about 5 steps of 255 in each channel. Alpha is
    // left out.
    auto near = [](const engine::Color& a, const engine::Color& b) {
        return std::abs(a.r - b.r) < 0.02f && std::abs(a.g - b.g) < 0.02f &&
               std::abs(a.b - b.b) < 0.02f;
    };
    const engine::Color yellow = engine::Color::FromRgba8(250, 206, 40);
    const engine::Color red = engine::Color::FromRgba8(206, 32, 30);
    // Starts the wrong way round, so the first yellow vertex sets both ends. If there is none, the
    // values stay far from 165 and the checks fail.
    float lineFrom = 1e9f, lineTo = -1e9f;
    bool boardBefore = false, boardAfter = false;
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        const engine::Vector3& v = mesh.positions[i];
        // The limit on x keeps to the platform's edge by the track, so yellow further in does not
        // stretch the line.
        if (near(mesh.colors[i], yellow) && v.x < 2.5f) {
            lineFrom = std::min(lineFrom, v.z);
            lineTo = std::max(lineTo, v.z);
        }
        // Only red above 2.5 m counts as a board, since it has to be seen from afar; red lower
        // down is passed over.
        if (near(mesh.colors[i], red) && v.y > 2.5f) {
            boardBefore |= v.z < -150;
            boardAfter |= v.z > 150;
        }
    }
    // The line runs from -165 to 165, a zone of 330 m centred on the station's origin. The boards
    // need only stand beyond 150 m on either side.
    EXPECT_NEAR(lineFrom, -165, 0.5f);
    EXPECT_NEAR(lineTo, 165, 0.5f);
    EXPECT_TRUE(boardBefore);
    EXPECT_TRUE(boardAfter);
}

TEST_P(StationTest, BuildingLogsNothing) {
    engine::LogCapture log;
    Station();
    // Covers what is logged when the manager starts and updates, besides the building itself.
    runtime.RunFrames(2);
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
}

// Runs each test once per region and ends its name with the region's. GoogleTest accepts only
// letters, digits and underscores there and wants the names distinct, which ToString has to keep
// to.
INSTANTIATE_TEST_SUITE_P(EveryRegion, StationTest, ::testing::ValuesIn(kRegions),
                         [](const auto& p) { return railmoor::ToString(p.param); });
