/*
 * Records the pose of each vehicle in a standing convoy as a named point object. SaveSpawnPoint
 * finds the station nearest the first vehicle, then makes one point per child of the convoy, in
 * world space, under the points' parent. The trigger handler is separate from this and only
 * removes the component's object.
 */
#include "game/missions/save_spawn_points.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/resources/templates.h"
#include "game/missions/spawn_point_set.h"

namespace railmoor {

engine::Transform* SaveSpawnPoints::GetNearestStation(const engine::Transform& locomotive) const {
    if (!stationParent)
        return nullptr;
    engine::Transform* nearest = nullptr;
    float best = 0;
    for (int i = 0; i < stationParent->childCount(); ++i) {
        engine::Transform* station = stationParent->GetChild(i);
        const float distance =
            engine::Vector3::Distance(station->position(), locomotive.position());
        // The null test takes the first station whatever its distance, so the starting value of
        // `best` is never compared.
        if (!nearest || distance < best) {
            nearest = station;
            best = distance;
        }
    }
    return nearest;
}

void SaveSpawnPoints::SaveSpawnPoint() {
    if (!convoy || !spawnPointsParent || convoy->childCount() == 0) {
        engine::log::Error("SaveSpawnPoints: no convoy with vehicles or no parent for the points");
        return;
    }
    // Looked up once for the whole convoy: a last wagon standing closer to another station still
    // gets this station's name.
    engine::Transform* station = GetNearestStation(*convoy->GetChild(0));
    if (!station) {
        engine::log::Error("SaveSpawnPoints: no station to name the spawn points after");
        return;
    }
    for (int i = 0; i < convoy->childCount(); ++i) {
        const engine::Transform& vehicle = *convoy->GetChild(i);
        engine::GameObject* point = prefabSpawnPoint.empty()
                                        ? engine::CreateGameObject("SpawnPoint")
                                        : engine::Templates::Instantiate(prefabSpawnPoint);
        // A marker that could not be instantiated costs only its own vehicle's point, and the rest
        // are still recorded.
        if (!point)
            continue;
        point->transform().SetPositionAndRotation(vehicle.position(), vehicle.rotation());
        point->SetName(SpawnPointName(station->gameObject().name(), vehicle.gameObject().name()));
        point->transform().SetParent(spawnPointsParent, true);
    }
}

void SaveSpawnPoints::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().CompareTag(kLocomotiveTag))
        engine::Destroy(&gameObject());
}

}  // namespace railmoor
