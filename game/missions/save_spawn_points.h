#pragma once
// The authoring side of the spawn points: placed in a scene with a convoy standing at a station,
// it records where each vehicle of the convoy stands, as a point named "SpawnPoint_" + the
// station nearest the locomotive + "_" + the vehicle's name under `spawnPointsParent`. The
// spawn-point tool runs it at every station for every convoy and direction. A locomotive
// entering its trigger volume removes it.
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "toolkit/scene_names.h"

namespace engine {
class Transform;
}

namespace railmoor {

class SaveSpawnPoints : public engine::Component {
  public:
    static constexpr const char* kLocomotiveTag = names::kLocomotiveTag;

    int32_t timeScale = 1;  // not used
    // Template path of a point's marker; empty makes a bare object.
    std::string prefabSpawnPoint;
    // Scene objects of the authoring scene, which outlives this component.
    engine::Transform* spawnPointsParent = nullptr;
    engine::Transform* convoy = nullptr;
    engine::Transform* stationParent = nullptr;
    bool updateTime = false;  // not used

    // Of stationParent's children, the nearest to `locomotive` (the first of equals); null
    // without children.
    engine::Transform* GetNearestStation(const engine::Transform& locomotive) const;
    // One point per vehicle of `convoy`, named after the station nearest its first vehicle.
    // Without a convoy, a parent or any station: one error line and no point.
    void SaveSpawnPoint();
    void OnTriggerEnter(engine::Collider& other) override;
    bool WantsFixedUpdate() const override { return false; }
};

}  // namespace railmoor
