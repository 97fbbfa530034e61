// The mission mode's packaged files: route files and spawn-point sets.
#include <string>

#include "game/data/mission_config.h"
#include "game/missions/mission_run.h"
#include "game/missions/spawn_point_set.h"
#include "tests/fuzz/fuzz_targets.h"

namespace railmoor::fuzz {

bool RouteFile(std::string_view bytes) {
    PrepareFuzzing();
    const MissionConfig route = ParseMissionConfig(bytes, 1);
    Require(route.TotalDistance == 0, "the distance line is not read");
    if (RouteProblem(route))
        return false;
    Require(route.StationList.size() >= 2 && route.StationList.size() <= 7,
            "a playable route has 2 to 7 stations");
    (void)DescribeRoute("LS08", 0, route);
    // A playable route can be driven to its end: every stop in order.
    MissionRun run(route);
    for (int32_t guard = 0; guard < 8 && !run.over(); ++guard) {
        const int32_t city = MissionStationCity(run.nextStop());
        Require(city >= 0, "a stop is a city");
        run.Observe(city, 0);
    }
    Require(run.over(), "a playable route ends once every stop is made");
    return true;
}

bool SpawnPoints(std::string_view bytes) {
    PrepareFuzzing();
    std::string error;
    auto points = ParseSpawnPointSet(bytes, error);
    Require(points.has_value() == error.empty(), "a refusal says why, an acceptance does not");
    return points.has_value();
}

}  // namespace railmoor::fuzz
