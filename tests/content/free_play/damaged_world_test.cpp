// The free-play world from damaged copies of its packaged files: nothing comes back, after one
// error line that names the file, and never a crash.
#include <gtest/gtest.h>

#include <string>

#include "content/free_play/free_play_world.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "game/track/track_path_source.h"
#include "game/world/railway_world.h"

namespace railmoor {
namespace {

// A case replaces one packaged file with damaged text and loads twice: both loads give null, but
// only one error line may appear, so the second failure has to stay silent.
TEST(DamagedWorldTest, EachDamagedWorldFileOrTrackPathGivesNoWorldAndOneLine) {
    struct Case {
        std::string resource;
        std::string text;
    };
    const std::string layout(kRailwayLayoutResource), terrain(kRailwayTerrainResource),
        regions(kRailwayRegionsResource);
    // Covers missing fields, a wrong format, cut-off text, a resolution with no heights to match,
    // and two waypoints at the same distance.
    const Case cases[] = {
        {layout, "{}"},
        {layout, "{\"seed\": 1, \"stations\": [{\"city\": 40}]}"},
        {terrain, "\x89PNG\r\n\x1a\n not a terrain"},
        {terrain, "{\"resolution\": 100000, \"heights\": []}"},
        {regions, "{\"cells\": [1, 2"},
        {kWaypointsResource, "{}"},
        {kWaypointsResource, "{\"waypoints\": [{\"distance\": 1}, {\"distance\": 1}]}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.resource + ": " + c.text);
        // Forgets the failure of the case before, which may concern the same file and would
        // otherwise keep this one's line from being logged.
        engine::Resources::ForgetFailures();
        engine::Resources::RegisterText(c.resource, c.text);
        engine::LogCapture log;
        EXPECT_EQ(LoadFreePlayWorld(), nullptr);
        EXPECT_EQ(LoadFreePlayWorld(), nullptr);
        EXPECT_EQ(log.ErrorCount(), 1);
        EXPECT_TRUE(log.Contains(c.resource)) << "the line names the file";
        // Restores the packaged file, so the next case has only its own damage.
        engine::Resources::UnregisterText(c.resource);
    }
    engine::Resources::ForgetFailures();
    EXPECT_NE(LoadFreePlayWorld(), nullptr) << "the packaged files themselves read";
}

}  // namespace
}  // namespace railmoor
