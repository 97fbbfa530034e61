#pragma once
// A free-play derailment made physical: every vehicle of the convoy leaves the track path and
// becomes a falling rigid body with its collision box switched on, the vehicles stay coupled by
// hinges that break under a random load, and the vehicle that tipped is thrown over with a torque
// that grows with the square of the speed and carries on the lean the curve gave it. The world
// pulls harder while the wreck lies there, the crash sound plays, and after a few seconds the
// respawn runs. The component sits on the convoy's root and goes with it; the normal gravity comes
// back at the respawn or when the wreck is destroyed, whichever comes first.
#include <cstdint>
#include <functional>
#include <random>

#include "engine/core/component.h"
#include "engine/math/vector3.h"

namespace engine {
class AudioSource;
class GameObject;
class HingeJoint;
class Rigidbody;
}  // namespace engine

namespace railmoor {

class VortTrainEngine;

class ConvoyWreck : public engine::Component {
  public:
    static constexpr engine::Vector3 kWreckGravity{0, -30, 0};
    static constexpr float kDrag = 0.01f;
    // The tipped vehicle's spin about its length, rad/s per (m/s)^2 of speed, at most kMaxSpin:
    // a wreck at 65 km/h rolls over once or twice.
    static constexpr float kSpinPerSpeedSquared = 1.0f / 90;
    static constexpr float kMaxSpin = 8;
    // A coupling holds this much force times a factor drawn from 1 to 50.
    static constexpr float kBreakForceUnit = 50000;
    static constexpr float kRespawnDelay = 5;
    static constexpr const char* kCrashClip = "sounds/crash";

    // Run once, kRespawnDelay seconds after the throw: the fresh convoy at the last station.
    std::function<void()> respawn;

    ConvoyWreck();

    // The locomotive has already stopped its cars; `origin` is the vehicle whose roll passed the
    // limit. Runs once per wreck.
    void Throw(VortTrainEngine& locomotive, engine::GameObject& origin);
    // Gives the world its own gravity back; harmless when it already has it.
    void RestoreGravity();

    // Sets `vehicle` spinning about its length onto the side it leans to (the curve's outer
    // side; upright, the side `curveSense` names), faster with the square of `speed`.
    static void TipOver(engine::Rigidbody& vehicle, float speed, int32_t curveSense);

    bool thrown() const { return thrown_; }
    // Hinges made at the throw, one per pair of neighbouring vehicles with bodies.
    int couplings() const { return couplings_; }
    engine::AudioSource* crashSound() const { return crash_; }

    void OnDestroy() override;
    bool WantsFixedUpdate() const override { return false; }

  private:
    // The vehicle's body falls freely with its box on, moving as the convoy moved.
    engine::Rigidbody* Release(engine::GameObject& vehicle, const engine::Vector3& velocity);
    // A breakable hinge at the back of `front`'s body, holding `back`.
    void Couple(engine::Rigidbody& front, float bodyHalfLength, engine::Rigidbody* back);
    void RespawnConvoy();

    engine::Vector3 savedGravity_;
    bool gravityChanged_ = false;
    bool thrown_ = false;
    int couplings_ = 0;
    engine::AudioSource* crash_ = nullptr;
    std::mt19937 random_{std::random_device{}()};
};

}  // namespace railmoor
