// The packaged spawn-point sets are what the tool makes from the packaged railway today, and
// each set places every vehicle of its convoy at every station.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "content/free_play/free_play_world.h"
#include "content/register_content.h"
#include "engine/core/runtime.h"
#include "game/data/station_names.h"
#include "game/missions/spawn_point_set.h"
#include "tests/support/file_bytes.h"
#include "tests/support/source_dir.h"
#include "tools/spawn_points/spawn_point_sets.h"

using namespace railmoor;

namespace {

using railmoor::test::ReadBytes;

TEST(PackagedSpawnPointsTest, TheSetsAreWhatTheToolWritesByteForByte) {
    // Declared before the world, so it is destroyed after it.
    engine::Runtime runtime;
    RegisterContent();
    auto world = LoadFreePlayWorld();
    ASSERT_TRUE(world);
    const std::vector<spawngen::SetFile> files = spawngen::GenerateSpawnPointSets(*world, runtime);
    // Every convoy name has two sets, so adding a convoy raises the expected number by itself.
    ASSERT_EQ(files.size(), 2u * static_cast<size_t>(EnumCount<ConvoyNames>()));
    const std::filesystem::path assets = railmoor::test::SourceDir() / "assets";
    for (const spawngen::SetFile& file : files) {
        SCOPED_TRACE(file.path);
        EXPECT_TRUE(ReadBytes(assets / file.path) == file.text)
            << "assets/" << file.path << " is stale: run spawn_points to refresh it";
        // The generated text is parsed here, not the packaged file, so the checks below still
        // describe the tool's output when an asset is stale.
        std::string error;
        auto points = ParseSpawnPointSet(file.text, error);
        ASSERT_TRUE(points) << error;
        std::set<std::string> names;
        // insert reports false for a name already in the set, which makes a repeated point name
        // fail with that name.
        for (const SpawnPoint& point : *points)
            EXPECT_TRUE(names.insert(point.name).second) << point.name << " twice";
        // The points are grouped by station, with the same number for each of the 12. A set of 36
        // points has 3 vehicles per station, and station 2 begins at index 6. Without an even
        // division these indexes would point into the wrong group.
        ASSERT_EQ(points->size() % 12, 0u);
        const size_t vehicles = points->size() / 12;
        // rfind with position 0 matches only at the start of the name, so a result of 0 means the
        // name begins with the prefix. The closing underscore stops a longer station name with the
        // same beginning from matching.
        for (int32_t s = 0; s < 12; ++s)
            EXPECT_EQ((*points)[static_cast<size_t>(s) * vehicles].name.rfind(
                          "SpawnPoint_" + ToString(static_cast<StationSceneNames>(s)) + "_", 0),
                      0u)
                << "station " << s << " begins with its locomotive's point";
    }
}

TEST(PackagedSpawnPointsTest, SetsReadBackAndDamagedOnesSayWhy) {
    // The values include a fraction with no exact binary form, a negative and a large number, so
    // the text must carry each of them without loss that the comparison would notice.
    const std::vector<SpawnPoint> points{{"SpawnPoint_Station01_A", {1, 2, 3}, {0, 0.5f, 0, 1}},
                                         {"SpawnPoint_Station01_B", {0.1f, -2, 3e5f}, {}}};
    std::string error;
    auto read = ParseSpawnPointSet(FormatSpawnPointSet("SET", points), error);
    ASSERT_TRUE(read) << error;
    ASSERT_EQ(read->size(), 2u);
    EXPECT_EQ((*read)[1].name, "SpawnPoint_Station01_B");
    EXPECT_EQ((*read)[1].position, (engine::Vector3{0.1f, -2, 3e5f}));
    EXPECT_EQ((*read)[0].rotation, (engine::Quaternion{0, 0.5f, 0, 1}));
    // Each damaged text is paired with words its error message must contain; for a bad point these
    // are its index and the field at fault.
    const std::pair<const char*, const char*> damaged[] = {
        {"{", ""},
        {"{\"points\":3}", "points"},
        {"{\"points\":[{\"name\":\"A\",\"position\":[1,2],\"rotation\":[0,0,0,1]}]}",
         "points[0]: position"},
        {"{\"points\":[{\"name\":7,\"position\":[1,2,3],\"rotation\":[0,0,0,1]}]}",
         "points[0]: name"},
    };
    for (const auto& [text, where] : damaged) {
        // Cleared each time so that a message left by the previous case can't satisfy the search.
        error.clear();
        EXPECT_FALSE(ParseSpawnPointSet(text, error)) << text;
        EXPECT_NE(error.find(where), std::string::npos) << text << ": " << error;
    }
}

}  // namespace
