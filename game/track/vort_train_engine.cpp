/*
 * Drives the convoy: each physics step turns the controls into a force, the force into a signed
 * speed, and the speed into a new place on the path. Mass and slope pull are summed over the
 * wagons' own path samples, so the step needs a path that is not empty. The wagons are not moved
 * from here; they read the speed themselves. The station check and the derailment are callbacks,
 * and either can be left unset.
 */
#include "game/track/vort_train_engine.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "game/track/train_joint.h"
#include "game/track/wheel_animation.h"
#include "toolkit/scene_names.h"

namespace railmoor {

using engine::Mathf::Lerp;

engine::GameObject* VortTrainEngine::gameHUD = nullptr;
VortTrainEngine* VortTrainEngine::instance = nullptr;

namespace {

// Rides on the driving HUD and forgets it as the HUD is freed, whether or not it ever woke
// (the HUD often starts inactive), so the static never outlives its object or its runtime.
class GameHudLink : public engine::Component {
  public:
    explicit GameHudLink(const engine::GameObject* hud) : hud_(hud) {}
    ~GameHudLink() override {
        // Another HUD may have been set since; the end of the old one must not clear the new one.
        if (VortTrainEngine::gameHUD == hud_)
            VortTrainEngine::gameHUD = nullptr;
    }
    bool WantsFixedUpdate() const override { return false; }

  private:
    const engine::GameObject* hud_;
};

}  // namespace

void VortTrainEngine::SetGameHud(engine::GameObject* hud) {
    gameHUD = hud;
    // Setting the same HUD again adds no second link, and a null `hud` only clears the pointer.
    if (hud && !hud->GetComponent<GameHudLink>())
        hud->AddComponent<GameHudLink>(hud);
}

VortTrainEngine::~VortTrainEngine() {
    // A locomotive started later has taken over `instance`, and the end of an older one must leave
    // it in place.
    if (instance == this)
        instance = nullptr;
}

const TrainPath& VortTrainEngine::Path() const {
    static const TrainPath kNoPath;
    return waypoints ? *waypoints : kNoPath;
}

RollSettings VortTrainEngine::Roll() const {
    return {stability, rotationFactor, rotationMultiplier, rotationDamping, maxStableAngle};
}

void VortTrainEngine::Start() {
    instance = this;
    // The speed at which full traction equals rolling friction for a locomotive without wagons.
    // With the default settings this is 10000 / 1000 / 0.4 = 25 m/s.
    maxSpeed = maxPotency / trainMass / cineticFriction;
    trainRigidbody = GetComponent<engine::Rigidbody>();
    FindControls();
    transformRef = &transform();
    targetRotation = transformRef->rotation();
    engine::Transform* colliders = transform().Find(names::kColliders);
    boxCollider = colliders ? &colliders->gameObject() : nullptr;
    if (gameHUD)
        gameHUD->SetActive(false);
    // The smoke belongs to the locomotive; weather emitters elsewhere in the scene are not it.
    trainSmoke = gameObject().GetComponentInChildren<engine::ParticleSystem>(true);
    // Comes last because the station check may run in here and should find the fields above
    // already set.
    StandOnPath();
}

void VortTrainEngine::StandOnPath() {
    const TrainPath& path = Path();
    if (path.empty())
        return;
    targetRotation = ItemAt(path, waypointIndex()).rotation;
    MoveAlongPath(0);
    OrientAlongPath(movementDirection);
    if (!stationCheck)
        return;
    stationCheck(*this);
    // Cleared only after the check, which can therefore still tell a fresh locomotive. Without a
    // check the flag stays set until the first step.
    firstRun = false;
}

void VortTrainEngine::FixedUpdate() {
    if (trainSmoke) {
        // Emission is one rate here: the middle of the range 2 v + 10 .. 4 v + 10 per second.
        trainSmoke->emissionRate = std::max(0.0f, 3.0f * speed + 10.0f);
    }
    MoveWagon();
    if (++frameCount % 5 == 0)
        UpdateHUD();
}

void VortTrainEngine::MoveWagon() {
    const TrainPath& path = Path();
    if (path.empty())
        return;
    const float dt = engine::Time::deltaTime();
    const float theta = Throttle();
    const float beta = Brake();
    const float d = static_cast<float>(movementDirection);

    // Potency carries the sign of the facing and closes only a small part of the gap per step.
    // From rest at full throttle, with a 0.02 s step, the factor is 0.1 * 0.02 = 0.002 and potency
    // becomes 20 of 10000.
    potency = Lerp(potency, maxPotency * theta * d, potencyIncrease * dt);
    friction = Lerp(cineticFriction, staticFriction, beta);
    // Falls with the square of the brake, so light braking costs little force. At half brake it is
    // 0.75, and the friction above is 0.6 with the default settings.
    brakeForce = 1 - beta * beta;
    cMass = CalculateConvoyMass(cineticFriction);
    // Braking fades the slope force out: at full brake a standing convoy does not roll.
    cP = Lerp(0, CalculateConvoyGravity(10), brakeForce);
    // A heavier convoy builds traction more slowly.
    engineForce = Lerp(engineForce, potency, (trainMass / cMass) * potencyIncrease * dt);
    if (beta > 0) {
        // Caps the traction already built up, which would otherwise fade only slowly. At full
        // brake the cap is 0, so friction alone acts on the speed.
        maxEngForce = Lerp(0, std::fabs(potency), brakeForce);
        if (std::fabs(engineForce) > maxEngForce)
            engineForce = maxEngForce * (potency < 0 ? -1.0f : 1.0f);
    }
    // Friction is a rate per second applied to speed, not a force, so it is not divided by the
    // mass.
    acceleration = (engineForce + cP) / cMass - friction * speed;
    speed += acceleration * dt;
    HandleWheelAnimations();

    MoveAlongPath(speed * dt);
    OrientAlongPath(movementDirection);
    AddCurveImpulse(speed, movementDirection, stability, dt);
    if (stationCheck)
        stationCheck(*this);
    firstRun = false;
    if (SmoothRoll(speed, dt, Roll()))
        DropConvoy(gameObject());
}

// The locomotive counts in full, each wagon by its slope, the friction factor and the speed. At 9
// m/s k is 4, so a level wagon of mass 1000 with factor 0.4 and modifier 1 adds 100 running
// forward and 1600 running backward. At standstill k is 1 and the direction makes no difference.
float VortTrainEngine::CalculateConvoyMass(float frictionFactor) {
    const TrainPath& path = Path();
    Nx = F = trainMass;
    const float k = 1 + std::sqrt(std::fabs(speed));
    const bool runningForward = speed * static_cast<float>(movementDirection) >= 0;
    for (const TrainJoint* wagon : convoy) {
        float term = (std::fabs(ItemAt(path, wagon->waypointIndex()).inclination) + 1) *
                     wagon->wagonMass * wagonMassModifier * frictionFactor;
        term = runningForward ? term / k : term * k;
        Nx = term;
        F += term;
    }
    return F;
}

// Each vehicle uses the slope under itself, so the pulls on the two sides of a crest work against
// each other. F and Nx are shared with the mass sum, so use the returned values.
float VortTrainEngine::CalculateConvoyGravity(float gravity) {
    const TrainPath& path = Path();
    F = trainMass * gravity * ItemAt(path, waypointIndex()).inclination;
    for (const TrainJoint* wagon : convoy) {
        float term = wagon->wagonMass * gravity * ItemAt(path, wagon->waypointIndex()).inclination;
        Nx = term;
        F += term;
    }
    return F;
}

// Speed over perimeter gives wheel turns per second; multiplying by the facing makes the animation
// run backward when the convoy rolls against it.
void VortTrainEngine::HandleWheelAnimations() {
    if (isAnimated && animation)
        animation->SetSpeed("AnimationWheels",
                            speed * static_cast<float>(movementDirection) / wheelPerimeter);
}

void VortTrainEngine::DropConvoy(engine::GameObject& origin) {
    if (dropped)
        return;
    // Set before the callback, so a call to DropConvoy from inside it returns at once.
    dropped = true;
    SetEnabled(false);
    for (TrainJoint* wagon : convoy)
        wagon->SetEnabled(false);
    if (onDropConvoy)
        onDropConvoy(*this, origin);
}

}  // namespace railmoor
