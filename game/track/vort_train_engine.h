#pragma once
// The locomotive: each physics step it turns throttle and brake into a traction force, works out
// the convoy's effective mass and the pull of the slopes, integrates one signed speed along the
// track path, places and turns itself on the path, builds a roll from the curvature and hands
// over to the derailment when the roll passes the stability limit. The wagons (TrainJoint) read
// its speed and settings and move themselves.
//
// What the rest of the game plugs in, each empty (skipped) until it is set:
// - `stationCheck` runs in the middle of every step, after the roll impulse and before the roll
//   smoothing: the station stop, which the station scene controller installs with its partners
//   when it spawns the convoy. It may disable the locomotive; the step still finishes. It also
//   runs once as the locomotive starts (StandOnPath), so a convoy spawned at a platform is
//   stopped before it ever steps.
// - `onDropConvoy` receives the vehicle whose roll passed the limit, after DropConvoy has
//   disabled the locomotive and its wagons: the derailment (rigid bodies, camera, respawn).
// - `gameHUD` is the driving HUD root, set by the station scene controller (SetGameHud) before
//   the locomotive starts; the controls and gauges are looked up under it. Without it nobody
//   drives: no throttle, no brake, no gauges. It turns null when that object is destroyed.
// The cameras and the cargo animations find the locomotive themselves.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/quaternion.h"
#include "game/track/train_path_item.h"
#include "game/track/vort_train_engine_follow.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Rigidbody;
class Slider;
class Text;
class Image;
}  // namespace engine

namespace railmoor {

class TrainJoint;
class WheelAnimation;

class VortTrainEngine : public PathFollower {
  public:
    std::string prefabGameHUD;  // template path; not used by the behaviour
    static engine::GameObject* gameHUD;
    // Sets gameHUD and clears it again when `hud` is destroyed.
    static void SetGameHud(engine::GameObject* hud);
    engine::Slider* sliderThrottle = nullptr;
    engine::Slider* sliderBrake = nullptr;
    // The locomotive's rigid body; it moves only after a derailment.
    engine::Rigidbody* trainRigidbody = nullptr;
    bool safeBrakeIsOn = false;
    engine::Text* textSpeedometer = nullptr;
    engine::Image* imageSpeedometerNeedle = nullptr;
    float speedometerMin = 45, speedometerMax = 315, speedometerOffset = -180;
    engine::Text* textTachometer = nullptr;
    engine::Image* imageTachometerNeedle = nullptr;
    float tachometerOffset = -180, tachometerMin = 30, tachometerMax = 330;
    // The track path, owned by the station scene controller and shared by every vehicle.
    const TrainPath* waypoints = nullptr;
    // The wagons in coupling order, nearest first.
    std::vector<TrainJoint*> convoy;
    // -1 outside station zones, else the zone's Cities value.
    int32_t cityIndex = -1;
    float acceleration = 0;
    // Signed speed along the path, m/s; positive towards higher sample indices.
    float speed = 0;
    // maxPotency / trainMass / cineticFriction, set at start: the level-track top speed alone.
    float maxSpeed = 0;

    // Settings; each model's template may carry its own values (locomotive_settings.h).
    float stability = 10;
    float maxStableAngle = 15;
    float rotationFactor = 30;
    float rotationMultiplier = 10;
    float brakeStrength = 30;  // not used by the behaviour
    float PSIfactor = 500;
    // +1 faces towards higher sample indices, -1 the other way; the throttle drives that way.
    int32_t movementDirection = 1;
    float staticFriction = 0.8f;
    float cineticFriction = 0.4f;
    float wagonMassModifier = 1;
    float potencyIncrease = 0.1f;
    float potency = 0;
    float maxPotency = 10000;
    float trainMass = 1000;
    float rotationDamping = 20;
    bool isAnimated = false;
    float wheelPerimeter = 6.2831855f;
    float engineForce = 0;
    // True until the locomotive has stood on its path once: a fresh locomotive on a platform
    // stops silently.
    bool firstRun = true;
    // From a stop until the locomotive leaves that station's zone: the zone takes no second stop,
    // even once a pause on the way out has taken the scene off the station.
    bool inZoneOfLastStop = false;
    // Set by the first DropConvoy: a convoy derails once, however many vehicles tip together.
    bool dropped = false;
    WheelAnimation* animation = nullptr;
    // Cities value of the last station stop.
    int32_t LastStation = 0;
    engine::ParticleSystem* trainSmoke = nullptr;
    int32_t frameCount = 0;
    // Running sum and last term of the mass and gravity sums.
    float F = 0, Nx = 0;
    int32_t cameraIndex = 0;
    // The locomotive that started last; null once it is destroyed.
    static VortTrainEngine* instance;
    int32_t indexOfCab = 0;

    std::function<void(VortTrainEngine&)> stationCheck;
    std::function<void(VortTrainEngine&, engine::GameObject& origin)> onDropConvoy;

    const TrainPath& Path() const override;

    ~VortTrainEngine() override;
    void Start() override;
    void FixedUpdate() override;

    // Places a fresh locomotive on its path facing the way it runs and takes its station stop,
    // before any step: it stands still, disabled, until the departure, and no step turns it.
    void StandOnPath();
    // One integration step.
    void MoveWagon();
    // Effective convoy mass: wagons on slopes weigh more, less the faster the convoy runs forward
    // and more when it rolls against its facing.
    float CalculateConvoyMass(float frictionFactor);
    // Slope force on the convoy; positive pushes towards higher indices (downhill).
    float CalculateConvoyGravity(float gravity);
    void HandleWheelAnimations();
    void UpdateHUD();
    // A finger on a driving slider: reminds the player that the latched safe brake holds them.
    void OnSliderMouseDownHandler();
    // A vehicle's roll passed the limit: the locomotive and every wagon stop running, then the
    // derailment takes over. Only the first call of a convoy counts.
    void DropConvoy(engine::GameObject& origin);

    // The driving views (game/cameras/driving_views.h): the next one, view `index` (outside
    // 0..6: view 0), view 0 after the showcase, and the tunnel view.
    void OnButtonChangeCameraDown();
    void OnButtonChangeCameraUp() {}
    void SetCamera(int32_t index);
    void ActivateGameCameras();
    void SetTunnelView();

    RollSettings Roll() const;
    // Throttle and brake slider values, 0..1. Without a driving HUD nobody works the controls:
    // no throttle and no brake.
    float Throttle() const;
    float Brake() const;

  private:
    void FindControls();
};

}  // namespace railmoor
