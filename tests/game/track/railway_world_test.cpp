/*
 * Exercises a railway world's height grid, climate grid and layout: lookups by world position,
 * writing to JSON and reading back. Small hand-made values let the tests compare exact text and
 * exact error messages. The readers return false and fill an error string that names the offending
 * member, and several bad inputs are good output with one edit. The last test loads the world
 * through shared resource state, so it has to put that state back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>

#include "engine/resources/resources.h"
#include "game/world/railway_world.h"
#include "game/world/railway_world_json.h"

using namespace railmoor;
using engine::Vector3;

namespace {

// 3 x 3 samples, 10 m apart from (100, 200): heights rise 1 m per column and 10 m per row.
RailwayTerrain Slope() {
    RailwayTerrain terrain;
    terrain.originX = 100;
    terrain.originZ = 200;
    terrain.cellSize = 10;
    terrain.resolution = 3;
    // Row-major with x running fastest: heights[row * 3 + column], where z picks the row. Position
    // (120, 210) is column 2, row 1, so index 5 and height 12.
    terrain.heights = {0, 1, 2, 10, 11, 12, 20, 21, 22};
    return terrain;
}

TEST(RailwayTerrainTest, HeightsAreBilinearAndClampedAtTheEdges) {
    RailwayTerrain terrain = Slope();
    EXPECT_FLOAT_EQ(terrain.HeightAt(100, 200), 0);
    EXPECT_FLOAT_EQ(terrain.HeightAt(105, 200), 0.5f);
    // Halfway between columns 1 and 2 and between rows 1 and 2: the mean of 11, 12, 21 and 22.
    EXPECT_FLOAT_EQ(terrain.HeightAt(115, 215), 16.5f);
    EXPECT_FLOAT_EQ(terrain.HeightAt(120, 220), 22);  // the far corner
    EXPECT_FLOAT_EQ(terrain.HeightAt(0, 0), 0);       // outside: the nearest edge
    EXPECT_FLOAT_EQ(terrain.HeightAt(500, 210), 12);
    EXPECT_EQ(RailwayTerrain{}.HeightAt(1, 1), 0);
}

TEST(RailwayTerrainTest, ItsTextHasOneRowPerLineAndReadsBack) {
    std::string text = WriteRailwayTerrain(Slope());
    EXPECT_EQ(text,
              "{\"originX\":100.0,\"originZ\":200.0,\"cellSize\":10.0,\"resolution\":3,"
              "\"heights\":[\n0.0,1.0,2.0,\n10.0,11.0,12.0,\n20.0,21.0,22.0\n]}\n");
    std::string error;
    RailwayTerrain read;
    ASSERT_TRUE(ReadRailwayTerrain(*engine::json::Parse(text, error), read, error)) << error;
    EXPECT_EQ(read.heights, Slope().heights);
    EXPECT_EQ(read.resolution, 3);

    std::string shortened = text;
    // Drops the last number with its comma, so the text still parses and the failure comes from
    // the count check against 3 x 3.
    shortened.replace(shortened.find(",22.0"), 5, "");
    EXPECT_FALSE(ReadRailwayTerrain(*engine::json::Parse(shortened, error), read, error));
    EXPECT_EQ(error, "heights: 8 values, expected 9");
}

TEST(RailwayRegionsTest, CellsAreDigitsOfTheirClimate) {
    RailwayRegions regions;
    regions.originX = -20;
    regions.originZ = -20;
    regions.cellSize = 20;
    regions.resolution = 2;
    // Row 0 is the low-z row: desert below x = 0, florest from there on. Both cells of row 1 are
    // snow. In the text these climates become the digits 0, 1 and 2.
    regions.cells = {CityAnbient::desert, CityAnbient::florest, CityAnbient::snow,
                     CityAnbient::snow};
    EXPECT_EQ(regions.RegionAt(-1, -1), CityAnbient::desert);
    EXPECT_EQ(regions.RegionAt(1, -19), CityAnbient::florest);
    EXPECT_EQ(regions.RegionAt(0, 0), CityAnbient::snow);  // cells own their low edges
    EXPECT_EQ(regions.RegionAt(-500, 500), CityAnbient::snow);
    EXPECT_EQ(RailwayRegions{}.RegionAt(0, 0), CityAnbient::florest);

    std::string text = WriteRailwayRegions(regions);
    EXPECT_EQ(text,
              "{\"originX\":-20.0,\"originZ\":-20.0,\"cellSize\":20.0,\"resolution\":2,"
              "\"rows\":[\n\"01\",\n\"22\"\n]}\n");
    std::string error;
    RailwayRegions read;
    ASSERT_TRUE(ReadRailwayRegions(*engine::json::Parse(text, error), read, error)) << error;
    EXPECT_EQ(read.cells, regions.cells);

    for (auto [from, to, expected] :
         {std::tuple{"\"22\"", "\"23\"", "rows[1]: '3' is not a region"},
          std::tuple{"\"22\"", "\"2\"", "rows[1]: 1 cells, expected 2"},
          std::tuple{",\n\"22\"", "", "rows: 1 rows, expected 2"},
          std::tuple{"\"resolution\":2", "\"resolution\":1", "resolution: 1 is outside 2..4097"}}) {
        // Each case starts from a fresh copy of the good text. An edit must keep it valid JSON,
        // because the parse result is dereferenced directly, and its search string must occur in
        // the text or replace throws.
        std::string bad = text;
        bad.replace(bad.find(from), std::string(from).size(), to);
        EXPECT_FALSE(ReadRailwayRegions(*engine::json::Parse(bad, error), read, error)) << bad;
        EXPECT_EQ(error, expected);
    }
}

RailwayLayout SmallLayout() {
    // Bridges and safeSpeed are left unset so that the round trip also covers an empty list and a
    // default value.
    RailwayLayout layout;
    layout.seed = 7;
    layout.loopLength = 1234.5f;
    layout.spawnPosition = {1, 2, 3};
    RailwayStation station;
    station.city = Cities::Denver;
    station.region = CityAnbient::desert;
    station.platformStart = {10, 0.7f, 20};
    station.platformEnd = {10, 0.7f, 350};
    station.convoyPoint = {10, 0.7f, 35};
    station.zoneStart = 100;
    station.zoneLength = 330;
    layout.stations.push_back(station);
    layout.tunnels.push_back({{0, 0, 0}, {0, 0, 200}, 500, 200, 12.5f});
    WarningBoard board;
    board.position = {3.5f, 0, 40};
    board.movementDirection = -1;
    board.trackDistance = 640;
    board.distanceToCurve = 200;
    board.curveRadius = 180;
    layout.warningBoards.push_back(board);
    return layout;
}

TEST(RailwayLayoutTest, ReadsBackWhatItWrites) {
    std::string error;
    RailwayLayout read;
    ASSERT_TRUE(ReadRailwayLayout(ToJson(SmallLayout()), read, error)) << error;
    EXPECT_EQ(read.seed, 7u);
    EXPECT_FLOAT_EQ(read.loopLength, 1234.5f);
    ASSERT_EQ(read.stations.size(), 1u);
    EXPECT_EQ(read.stations[0].city, Cities::Denver);
    EXPECT_EQ(read.stations[0].region, CityAnbient::desert);
    EXPECT_EQ(read.stations[0].platformEnd, (Vector3{10, 0.7f, 350}));
    ASSERT_EQ(read.tunnels.size(), 1u);
    EXPECT_FLOAT_EQ(read.tunnels[0].depth, 12.5f);
    EXPECT_TRUE(read.bridges.empty());
    ASSERT_EQ(read.warningBoards.size(), 1u);
    EXPECT_EQ(read.warningBoards[0].movementDirection, -1);
    EXPECT_EQ(read.warningBoards[0].safeSpeed, 0);
    // The lookup returns a pointer into the stations vector, so it must not be kept across changes
    // to that vector. A city without a station gives null.
    EXPECT_EQ(read.Station(Cities::Denver), &read.stations[0]);
    EXPECT_EQ(read.Station(Cities::Boston), nullptr);
}

TEST(RailwayLayoutTest, BadMembersAreNamed) {
    engine::Json json = ToJson(SmallLayout());
    // Error text is built from the outside in: list and index, then the member, then the value and
    // its allowed range.
    json["stations"][0]["city"] = 12;
    std::string error;
    RailwayLayout read;
    EXPECT_FALSE(ReadRailwayLayout(json, read, error));
    EXPECT_EQ(error, "stations[0]: city: 12 is outside 0..11");
    json = ToJson(SmallLayout());
    json["warningBoards"][0]["movementDirection"] = 2;
    EXPECT_FALSE(ReadRailwayLayout(json, read, error));
    EXPECT_EQ(error, "warningBoards[0]: movementDirection: 2 is outside -1..1");
}

TEST(LoadRailwayWorldTest, NamesTheResourceThatIsMissing) {
    // The resource root and registered texts outlive this test, so the root is saved here and
    // restored at the end. The checks in between are EXPECT, which carry on after a failure, so
    // the clean-up is still reached.
    std::filesystem::path root = engine::Resources::Root();
    engine::Resources::SetRoot("/nonexistent-railmoor-assets");
    std::string error;
    EXPECT_FALSE(LoadRailwayWorld(error));
    EXPECT_EQ(error, "world/railway: resource not found");
    // With a valid layout registered, loading gets as far as the terrain, whose absent cellSize
    // fails the positive check.
    engine::Resources::RegisterText("world/railway", engine::json::Dump(ToJson(SmallLayout())));
    engine::Resources::RegisterText("world/terrain", "{\"originX\":0}");
    EXPECT_FALSE(LoadRailwayWorld(error));
    EXPECT_EQ(error, "world/terrain: cellSize: must be positive");
    engine::Resources::UnregisterText("world/railway");
    engine::Resources::UnregisterText("world/terrain");
    engine::Resources::SetRoot(root);
}

}  // namespace
