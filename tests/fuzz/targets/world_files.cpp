// The railway as the packaged files describe it: the track path and the world's layout, ground
// and regions.
#include <string>

#include "content/free_play/track_line.h"
#include "engine/core/json.h"
#include "game/track/curve_complexity.h"
#include "game/track/path_cursor.h"
#include "game/track/train_path_holder.h"
#include "game/world/railway_world_json.h"
#include "tests/fuzz/fuzz_targets.h"

namespace railmoor::fuzz {

bool TrackPath(std::string_view bytes) {
    PrepareFuzzing();
    std::string error, repaired;
    std::optional<TrainPathHolder> holder = ParseTrainPath(bytes, error, &repaired);
    if (!holder)
        return false;
    // This refers into holder, which therefore has to outlive every use of path below.
    const TrainPath& path = holder->waypoints;
    Require(path.size() >= 3, "a read path closes a loop");
    for (const TrainPathItem& item : path) {
        Require(item.distance > 0, "every segment has a length");
        Require(item.normalDir == -1 || item.normalDir == 1, "normalDir is -1 or 1");
        Require(item.cityIndex >= 0 && item.cityIndex <= 11, "cityIndex is a city");
    }
    // What the scene and the vehicles do with a path.
    TrackLine line(path);
    // The distances cover the start, a point before it, the middle of the loop and one far beyond
    // a usual length, so lookups outside 0 to length() run as well.
    for (float d : {0.0f, 1.5f, -7.0f, line.length() * 0.5f, 1e6f}) {
        (void)line.PointAt(d);
        (void)line.DirectionAt(d);
    }
    line.DistanceFrom(path[0].position.x, path[0].position.z);
    // A copy of a waypoint's position, so snapping works on a local value and the path stays as
    // read. With the minimum of three items this is item 1.
    engine::Vector3 point = path[path.size() / 2].position;
    float offset = 0;
    Require(CurveComplexity::SnapToPath(path, point, offset) >= 0, "a point snaps to the path");
    PathCursor cursor;
    // One cursor takes the steps in turn, so the travel asked for adds up to 0.5, 250.5, -749.5
    // and -746.5: it goes forwards and then back past where it began.
    for (float step : {0.5f, 250.0f, -1000.0f, 3.0f})
        cursor.Advance(path, step);
    Require(cursor.index >= 0 && cursor.index < static_cast<int32_t>(path.size()),
            "a cursor stays on the path");
    return true;
}

// One JSON document read as each of the three world files.
bool WorldData(std::string_view bytes) {
    PrepareFuzzing();
    std::string error;
    std::optional<engine::Json> document = engine::json::Parse(bytes, error);
    if (!document)
        return false;
    // The readers are tried independently on the same document, and one acceptance is enough. A
    // refusal by one does not stop the next.
    bool accepted = false;
    RailwayLayout layout;
    if (ReadRailwayLayout(*document, layout, error)) {
        accepted = true;
        for (const RailwayStation& station : layout.stations)
            Require(layout.Station(station.city) != nullptr, "a listed station is found");
    }
    RailwayTerrain terrain;
    if (ReadRailwayTerrain(*document, terrain, error)) {
        accepted = true;
        // The samples lie far outside on both sides, at zero and 3.5 past originX, so the lookup
        // must cope with positions off the grid; x serves for both coordinates.
        for (float x : {-1e9f, 0.0f, terrain.originX + 3.5f, 1e9f})
            (void)terrain.HeightAt(x, x);
    }
    RailwayRegions regions;
    if (ReadRailwayRegions(*document, regions, error)) {
        accepted = true;
        // The second coordinate is negated, so the far samples fall on the two opposite corners
        // that the terrain loop does not visit.
        for (float x : {-1e9f, 0.0f, regions.originX + 3.5f, 1e9f})
            (void)regions.RegionAt(x, -x);
    }
    return accepted;
}

}  // namespace railmoor::fuzz
