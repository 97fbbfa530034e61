/*
 * Puts a mission route into the scene and runs its stop markers and result panels. The static
 * entry points act through the one registered spawner. Placing a route checks the input, loads the
 * spawn-point set, clears the previous route, switches on the stop markers, then assembles the
 * convoy and moves its vehicles to their points. Update afterwards blinks the active markers with
 * one shared alpha. Names tie the parts together: spawn points, vehicles and markers are matched
 * by text without regard to case.
 */
#include "game/missions/convoy_spawner.h"

#include <algorithm>
#include <cctype>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/prefs/preferences.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/templates.h"
#include "game/cameras/camera_rig.h"
#include "game/data/mission_config.h"
#include "game/data/station_names.h"
#include "game/missions/mission_convoy.h"
#include "game/missions/spawn_point_set.h"

namespace railmoor {

namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative values other than
// EOF, which a plain char can hold.
std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return Lower(a) == Lower(b);
}

std::string StationName(int32_t station) {
    return ToString(static_cast<StationSceneNames>(station));
}

}  // namespace

ConvoySpawner* ConvoySpawner::instance = nullptr;

std::string StopPointName(int32_t station, std::string_view direction) {
    return "STOP_POINT_" + StationName(station) + "_" + std::string(direction);
}

// The latest spawner constructed becomes the one the static functions use.
ConvoySpawner::ConvoySpawner() {
    instance = this;
    currentMaterial.blend = engine::BlendMode::Alpha;
}

// The pointer is cleared only if it is still ours; a newer spawner may have registered before this
// one is destroyed, and it must stay reachable.
ConvoySpawner::~ConvoySpawner() {
    if (instance == this)
        instance = nullptr;
}

bool ConvoySpawner::SetMissionParams(const std::vector<int32_t>& listOfStations,
                                     const std::vector<bool>& listOfEnabledStations,
                                     ConvoyNames currentConvoy, bool going) {
    if (!instance) {
        engine::log::Error("ConvoySpawner: no spawner in this scene to place the route");
        return false;
    }
    return instance->Place(listOfStations, listOfEnabledStations, currentConvoy, going);
}

// Everything that can refuse the route is checked while the previous one still stands. Clear must
// stay below the last refusal, or a bad route would wipe a good scene.
bool ConvoySpawner::Place(const std::vector<int32_t>& stations, const std::vector<bool>& stops,
                          ConvoyNames convoyName, bool going) {
    const std::string convoyPath = MissionConvoyPrefabName(convoyName);
    const std::string setPath = SpawnPointSetPath(convoyName, going);
    // Logs the reason with the convoy and direction and returns false, so that each check can
    // return its result directly.
    auto refuse = [&](const std::string& why) {
        engine::log::Error("ConvoySpawner: cannot place " + ToString(convoyName) + " " +
                           std::string(DirectionName(going)) + ": " + why);
        return false;
    };
    // The two lists run in parallel, with stops[i] belonging to stations[i], so their lengths must
    // agree.
    if (stations.empty() || stations.size() != stops.size())
        return refuse("the route lists " + std::to_string(stations.size()) + " stations and " +
                      std::to_string(stops.size()) + " stop flags");
    // The numbers are cast to StationSceneNames further down, so the range has to be settled here.
    for (int32_t station : stations)
        if (station < 0 || station >= kMissionStationCount)
            return refuse("station " + std::to_string(station) + " is not one of 0 to 11");
    if (!waypoints || waypoints->empty())
        return refuse("the scene has no track path");
    if (!engine::Templates::Exists(convoyPath) || !engine::Templates::Exists(setPath))
        return refuse("no template " +
                      (engine::Templates::Exists(convoyPath) ? setPath : convoyPath));

    // The new set is created beside the old one and is not stored in spawnPointsParent until it
    // proves usable.
    engine::GameObject* set = engine::Templates::Instantiate(setPath, engine::Vector3::zero,
                                                             engine::Quaternion::identity);
    const std::string first = Lower(StationName(stations.front()));
    std::vector<engine::Transform*> points;
    for (int i = 0; set && i < set->transform().childCount(); ++i) {
        engine::Transform* point = set->transform().GetChild(i);
        // A point belongs to the first station if its name contains the station's scene name
        // anywhere, so the set may hold points for other stations too.
        if (Lower(point->gameObject().name()).find(first) != std::string::npos)
            points.push_back(point);
    }
    // Also reached when instantiation gave no set, because the loop then collects nothing. A set
    // that was created but has no fitting point is destroyed here, since nothing else holds it.
    if (points.empty()) {
        if (set)
            engine::Destroy(set);
        return refuse("no spawn point at " + StationName(stations.front()));
    }

    Clear();
    spawnPointsParent = set;
    EnableStopPoints(stations, stops, DirectionName(going));
    {
        engine::prefs::Action choice;
        SetCurrentConvoy(Lower(ToString(convoyName)));
        SetCurrentStation(first);
    }
    // The first matching point only provides a starting pose for the whole convoy; the loop below
    // gives the vehicles their own. The sign is the running direction: 1 along the station
    // numbering, -1 against it.
    convoy = AssembleMissionConvoy(convoyName, points.front()->position(),
                                   points.front()->rotation(), going ? 1 : -1, *waypoints);
    if (!convoy)
        return false;
    for (int i = 0; i < convoy->transform().childCount(); ++i) {
        engine::Transform& vehicle = *convoy->transform().GetChild(i);
        const std::string exact =
            Lower(SpawnPointName(StationName(stations.front()), vehicle.gameObject().name()));
        const std::string name = Lower(vehicle.gameObject().name());
        engine::Transform* match = nullptr;
        // An exact name match is preferred, and if several points share that name the last one
        // wins.
        for (engine::Transform* point : points)
            if (Lower(point->gameObject().name()) == exact)
                match = point;
        // Without an exact match, the first point whose name merely contains the vehicle's name is
        // taken. The !match condition keeps this looser test from overriding an exact hit.
        for (size_t k = 0; !match && k < points.size(); ++k)
            if (Lower(points[k]->gameObject().name()).find(name) != std::string::npos)
                match = points[k];
        // A vehicle with no matching point stays where the assembly put it.
        if (match)
            vehicle.SetPositionAndRotation(match->position(), match->rotation());
    }
    return true;
}

// Cameras are released before the convoy is destroyed, so they must not be moved below that step.
// Both pointers end up null, which makes a second call harmless and lets Locomotive() in the
// mission controller see that there is no convoy.
void ConvoySpawner::Clear() {
    if (convoy) {
        ReleaseCameras(*convoy);
        // Gone at the end of the frame, but no longer running meanwhile.
        convoy->SetActive(false);
        engine::Destroy(convoy);
    }
    if (spawnPointsParent)
        engine::Destroy(spawnPointsParent);
    convoy = nullptr;
    spawnPointsParent = nullptr;
}

void ConvoySpawner::EnableStopPoints(const std::vector<int32_t>& listOfStations,
                                     const std::vector<bool>& listOfEnabledStations,
                                     std::string_view currentDirection) {
    // Starting from all off removes the markers of an earlier route. Entries are dereferenced
    // directly, so the list must hold no nulls.
    for (engine::GameObject* marker : listOfStopPoints)
        marker->SetActive(false);
    // Index 0 is skipped because the convoy already stands there, whatever its flag says. Flags 1,
    // 0, 1 for stations 3, 4, 5 light only the marker of station 5.
    for (size_t i = 1; i < listOfStations.size() && i < listOfEnabledStations.size(); ++i) {
        if (!listOfEnabledStations[i])
            continue;
        if (engine::GameObject* marker = FindStopPoint(listOfStations[i], currentDirection)) {
            marker->SetActive(true);
            ShowStopPoint(*marker);
        }
    }
}

engine::GameObject* ConvoySpawner::FindStopPoint(int32_t station,
                                                 std::string_view direction) const {
    const std::string name = StopPointName(station, direction);
    for (engine::GameObject* marker : listOfStopPoints)
        if (SameIgnoringCase(marker->name(), name))
            return marker;
    return nullptr;
}

void ConvoySpawner::ShowStopPoint(engine::GameObject& stopPoint) {
    if (auto* renderer = stopPoint.GetComponent<engine::MeshRenderer>())
        renderer->SetEnabled(true);
    // Only direct children are visited, and a child's light is looked at only when it has no mesh
    // renderer.
    for (int i = 0; i < stopPoint.transform().childCount(); ++i) {
        engine::GameObject& child = stopPoint.transform().GetChild(i)->gameObject();
        if (auto* renderer = child.GetComponent<engine::MeshRenderer>())
            renderer->SetEnabled(true);
        else if (auto* light = child.GetComponent<engine::Light>())
            light->SetEnabled(true);
    }
}

void ConvoySpawner::Update() {
    float alpha = currentMaterial.color.a;
    // fadeSpeed is the seconds a full 0 to 1 change would take, so a larger value blinks more
    // slowly, and it must not be zero. At 1, the way from 0.85 down to 0.15 lasts about 0.7
    // seconds.
    const float change = engine::Time::deltaTime() / fadeSpeed;
    // The direction flips only after a limit has been passed, so alpha can overshoot by one step:
    // from 0.2 with a change of 0.1 it reaches 0.1, and rises from the next frame.
    if (faiding) {
        alpha -= change;
        if (alpha < kFadeLow)
            faiding = false;
    } else {
        alpha += change;
        if (alpha > kFadeHigh)
            faiding = true;
    }
    currentMaterial.color.a = alpha;
    // The marker's own renderer and its children's, looked at in place: nothing allocated.
    auto fade = [alpha](engine::GameObject& object) {
        // Opaque materials are left alone.
        if (auto* renderer = object.GetComponent<engine::MeshRenderer>();
            renderer && renderer->material.transparent())
            renderer->material.color.a = alpha;
    };
    for (engine::GameObject* marker : listOfStopPoints) {
        if (!marker->activeSelf())
            continue;
        fade(*marker);
        for (int i = 0; i < marker->transform().childCount(); ++i)
            fade(marker->transform().GetChild(i)->gameObject());
    }
}

void ConvoySpawner::ShowMissionCompleted() {
    if (instance && instance->panelMissionCompled)
        instance->panelMissionCompled->SetActive(true);
}

void ConvoySpawner::ShowMissionFailed() {
    if (instance && instance->panelMissionFailed)
        instance->panelMissionFailed->SetActive(true);
}

// Hides both panels, whichever was shown, so callers need not know how the mission ended.
void ConvoySpawner::HideMessagePanels() {
    if (!instance)
        return;
    for (engine::GameObject* panel : {instance->panelMissionCompled, instance->panelMissionFailed})
        if (panel)
            panel->SetActive(false);
}

void ConvoySpawner::SetCurrentConvoy(std::string_view text) {
    engine::prefs::SetString(keys::kCurrentConvoy, text);
}

void ConvoySpawner::SetCurrentStation(std::string_view text) {
    engine::prefs::SetString(keys::kCurrentStation, text);
}

void ConvoySpawner::SetCurrentDirection(std::string_view text) {
    engine::prefs::SetString(keys::kCurrentDirection, text);
}

}  // namespace railmoor
