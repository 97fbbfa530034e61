#include "game/track/track_path_source.h"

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

TrainPath ParseOrReport(std::string_view text, std::string_view source) {
    std::string error;
    auto holder = ParseTrainPath(text, error);
    if (!holder) {
        engine::log::Error(std::string(source) + ": " + error);
        return {};
    }
    return std::move(holder->waypoints);
}

}  // namespace

TrainPath LoadTrackPath() {
    auto text = engine::Resources::LoadText(kWaypointsResource);
    if (!text) {
        engine::log::Error(std::string("Resource not found: ") + kWaypointsResource);
        return {};
    }
    return ParseOrReport(*text, kWaypointsResource);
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
    if (stationPoints != nullptr)
        CurveComplexity::DefineStations(path, *stationPoints);
    return path;
}

TrainPath LoadOrBuildTrackPath(const engine::Vector3& firstPosition,
                               const engine::Vector3& firstForward) {
    std::string cached = engine::prefs::GetString(keys::kWaypoints);
    if (!cached.empty())
        return ParseOrReport(cached, keys::kWaypoints);
    const engine::GameObject* stationPoints = engine::GameObject::Find(kStationPointsName);
    if (stationPoints == nullptr)
        engine::log::Error(std::string(kStationPointsName) + " not found: no station zones");
    TrainPath path = BuildTrackPath(firstPosition, firstForward, stationPoints);
    engine::prefs::SetString(keys::kWaypoints, WriteTrainPath(TrainPathHolder{path}));
    return path;
}

}  // namespace railmoor
