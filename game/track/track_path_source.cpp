#include "game/track/track_path_source.h"

#include <map>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "engine/resources/resources.h"
#include "game/track/curve_complexity.h"
#include "game/track/train_path_holder.h"
#include "toolkit/pref_keys.h"

namespace railmoor {
namespace {

// The last sound text read from each source and its path: every spawn reads the same track
// again, and parsing it is most of a spawn's loading.
struct ReadText {
    std::string text;
    TrainPath path;
};
std::map<std::string, ReadText, std::less<>>& LastRead() {
    static std::map<std::string, ReadText, std::less<>> last;
    return last;
}

// The path in a text, or nothing with the reason in `error`; values put right are logged in one
// line naming the source (each time: only texts that needed nothing put right are kept).
std::optional<TrainPath> ReadPath(std::string_view text, std::string_view source,
                                  std::string& error) {
    auto last = LastRead().find(source);
    if (last != LastRead().end() && last->second.text == text)
        return last->second.path;
    std::string repaired;
    auto holder = ParseTrainPath(text, error, &repaired);
    if (!holder)
        return std::nullopt;
    if (!repaired.empty()) {
        engine::log::Error(std::string(source) + ": " + repaired);
        return std::move(holder->waypoints);
    }
    ReadText& kept = LastRead()[std::string(source)];
    kept.text = text;
    kept.path = holder->waypoints;
    return std::move(holder->waypoints);
}

}  // namespace

TrainPath LoadTrackPath() {
    if (engine::Resources::HasFailed(kWaypointsResource))
        return {};
    auto text = engine::Resources::LoadText(kWaypointsResource);
    if (!text) {
        engine::Resources::ReportFailure(kWaypointsResource,
                                         std::string("Resource not found: ") + kWaypointsResource);
        return {};
    }
    std::string error;
    std::optional<TrainPath> path = ReadPath(*text, kWaypointsResource, error);
    if (!path) {
        engine::Resources::ReportFailure(kWaypointsResource, kWaypointsResource + (": " + error));
        return {};
    }
    return std::move(*path);
}

TrainPath BuildTrackPath(const engine::Vector3& firstPosition, const engine::Vector3& firstForward,
                         const engine::GameObject* stationPoints) {
    CurveComplexity builder;
    builder.offsetX = 0.8f;
    builder.offsetY = 0.7f;
    builder.pathLayer = 11;
    builder.groundLayer = 10;
    builder.maxIterations = 20000;
    builder.GetPathVertexes(firstPosition, firstForward);
    TrainPath path = CurveComplexity::SmoothPath(builder.waypoints, 0.5f);
    if (path.size() < 3) {
        // The walk has said where the corridor failed; a path this short is no loop.
        engine::log::Error("Track path not built: " + std::to_string(path.size()) +
                           " samples, a closed path needs at least 3");
        return {};
    }
    if (stationPoints != nullptr)
        CurveComplexity::DefineStations(path, *stationPoints);
    return path;
}

TrainPath LoadOrBuildTrackPath(const engine::Vector3& firstPosition,
                               const engine::Vector3& firstForward) {
    std::string cached = engine::prefs::GetString(keys::kWaypoints);
    if (!cached.empty()) {
        std::string error;
        if (std::optional<TrainPath> path = ReadPath(cached, keys::kWaypoints, error))
            return std::move(*path);
        // A damaged cache is built again rather than failing for good.
        engine::log::Error(std::string(keys::kWaypoints) + ": " + error + "; building it again");
    }
    const engine::GameObject* stationPoints = engine::GameObject::Find(kStationPointsName);
    if (stationPoints == nullptr)
        engine::log::Error(std::string(kStationPointsName) + " not found: no station zones");
    TrainPath path = BuildTrackPath(firstPosition, firstForward, stationPoints);
    // Only a finished path is kept: a failed build is tried again next time.
    if (!path.empty())
        engine::prefs::SetString(keys::kWaypoints, WriteTrainPath(TrainPathHolder{path}));
    return path;
}

}  // namespace railmoor
