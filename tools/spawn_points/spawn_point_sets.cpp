/*
 * Builds the text of one spawn-point file per convoy and direction by staging the convoys in
 * temporary scene objects. The station markers are made once and shared, while each file gets a
 * fresh parent whose children become its points. At every station a convoy is placed, recorded and
 * removed before the next one. A single saver component does all the recording, so its pointers
 * must be set before each save.
 */
#include "tools/spawn_points/spawn_point_sets.h"

#include <stdexcept>

#include "content/free_play/free_play_world.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "game/data/station_names.h"
#include "game/missions/mission_convoy.h"
#include "game/missions/save_spawn_points.h"
#include "game/missions/spawn_point_set.h"

namespace railmoor::spawngen {

namespace {

// The stations in path order, which is the mission mode's numbering, named by their scene names.
engine::Transform& StationMarkers(const RailwayLayout& layout) {
    engine::GameObject* parent = engine::CreateGameObject("Stations");
    for (size_t i = 0; i < layout.stations.size(); ++i) {
        // The index is cast straight to the enum, so stations[0] takes the name of value 0 and
        // reordering the layout would rename the markers.
        engine::GameObject* station = engine::CreateGameObject(
            ToString(static_cast<StationSceneNames>(i)), &parent->transform());
        station->transform().SetPosition(layout.stations[i].convoyPoint);
    }
    return parent->transform();
}

std::vector<SpawnPoint> PointsOf(const engine::Transform& parent) {
    std::vector<SpawnPoint> points;
    for (int i = 0; i < parent.childCount(); ++i) {
        const engine::Transform& point = *parent.GetChild(i);
        points.push_back({point.gameObject().name(), point.position(), point.rotation()});
    }
    return points;
}

}  // namespace

std::vector<SetFile> GenerateSpawnPointSets(const FreePlayWorld& world, engine::Runtime& runtime) {
    const RailwayLayout& layout = world.world.layout;
    engine::GameObject* author = engine::CreateGameObject("SpawnPointAuthor");
    auto* saver = author->AddComponent<SaveSpawnPoints>();
    saver->stationParent = &StationMarkers(layout);
    std::vector<SetFile> files;
    for (int32_t c = 0; c < EnumCount<ConvoyNames>(); ++c) {
        const auto convoy = static_cast<ConvoyNames>(c);
        for (bool going : {true, false}) {
            engine::GameObject* parent = engine::CreateGameObject("SpawnPoints");
            saver->spawnPointsParent = &parent->transform();
            for (const RailwayStation& station : layout.stations) {
                engine::GameObject* placed =
                    AssembleMissionConvoy(convoy, station.convoyPoint, station.convoyRotation,
                                          going ? 1 : -1, world.path);
                if (!placed)
                    throw std::runtime_error("cannot assemble " + ToString(convoy));
                saver->convoy = &placed->transform();
                saver->SaveSpawnPoint();
                engine::Destroy(placed);
                // Running a frame here clears the destroyed convoy away before the next one is
                // assembled.
                runtime.Frame(0);
            }
            const std::string path = SpawnPointSetPath(convoy, going);
            // The set's name is what follows the last slash, so "SpawnPoints/A" gives "A"; without
            // a slash the whole path is used, since npos + 1 wraps to 0.
            files.push_back({path + ".json", FormatSpawnPointSet(path.substr(path.rfind('/') + 1),
                                                                 PointsOf(parent->transform()))});
            engine::Destroy(parent);
        }
    }
    // The last convoy is already destroyed, so the saver drops its pointer before the final frame.
    saver->convoy = nullptr;
    // The markers are reached through the saver, so they go before its owner.
    engine::Destroy(&saver->stationParent->gameObject());
    engine::Destroy(author);
    runtime.Frame(0);
    return files;
}

}  // namespace railmoor::spawngen
