#pragma once
// One coupled car of a running convoy. Each physics step it advances its own path cursor by the
// locomotive's travel and places, turns and rolls itself exactly as the locomotive does; since
// every vehicle moves by the same distance, the arc length between neighbours stays what the
// assembly set. There is no station check here: the locomotive stops the convoy.
#include <cstdint>

#include "game/data/wagon.h"
#include "game/track/vort_train_engine_follow.h"

namespace engine {
class Rigidbody;
}  // namespace engine

namespace railmoor {

class VortTrainEngine;

// What every wagon weighs on the track, whatever it is and carries.
inline constexpr float kWagonMass = 1000;

class TrainJoint : public PathFollower {
  public:
    // The locomotive: source of speed, direction, track path and roll settings.
    VortTrainEngine* mainEngine = nullptr;
    // The wagon's own rigid body; it moves only after a derailment.
    engine::Rigidbody* currentRigidbodyVelocity = nullptr;
    // Index in the assembled element list (a tender car is 0); matches the car index.
    int32_t wagonIndex = 0;
    // Counted in the locomotive's effective mass and slope force; 0 for a tender car.
    float wagonMass = kWagonMass;
    // The "Connection Point" behind the vehicle in front.
    engine::Transform* connectedPoint = nullptr;
    Wagon::CargoType cargoType = Wagon::CargoType::Empty;

    const TrainPath& Path() const override;

    // Coupling happens at the station, where the stop may disable the wagon before it ever starts.
    void Awake() override;
    void FixedUpdate() override { MoveWagon(); }
    void MoveWagon();

  protected:
    // The new segment's start rotation becomes the target, once the wagon belongs to a convoy.
    void OnWaypointIndexSet() override;
};

}  // namespace railmoor
