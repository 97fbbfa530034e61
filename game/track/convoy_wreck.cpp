/*
 * Turns a convoy that runs on the path into a physics wreck and later hands over to a respawn
 * callback. Throw releases the locomotive and its wagons as free bodies, links neighbours with
 * breakable hinges, changes the global gravity, tips the origin vehicle and plays the crash sound.
 * A delayed call by name then reaches RespawnConvoy, which restores gravity before calling back.
 * Destruction restores gravity too, so the change does not outlast this component.
 */
#include "game/track/convoy_wreck.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/track/convoy_assembly.h"
#include "game/track/train_joint.h"
#include "game/track/vort_train_engine.h"
#include "toolkit/scene_names.h"

namespace railmoor {

namespace {

// The hinge turns about this axis (the object's frame) at the back of the front vehicle.
constexpr engine::Vector3 kCouplingAxis{1, 1, 0};

float HalfLength(const engine::GameObject& vehicle, bool isLocomotive) {
    std::optional<engine::Bounds> bounds = BodyBounds(vehicle, isLocomotive);
    return bounds ? BodyHalfLength(*bounds) : 0.0f;
}

}  // namespace

// The name must match the string that Throw gives to Invoke.
ConvoyWreck::ConvoyWreck() {
    RegisterMethod("RespawnConvoy", [this] { RespawnConvoy(); });
}

engine::Rigidbody* ConvoyWreck::Release(engine::GameObject& vehicle,
                                        const engine::Vector3& velocity) {
    if (engine::Transform* colliders = vehicle.transform().Find(names::kColliders))
        colliders->gameObject().SetActive(true);
    auto* body = vehicle.GetComponent<engine::Rigidbody>();
    if (!body)
        return nullptr;
    // The body has to stop being kinematic before it gets its velocity, since physics does not
    // carry a kinematic body along by it.
    body->SetIsKinematic(false);
    body->SetUseGravity(true);
    body->SetDrag(kDrag);
    body->SetVelocity(velocity);
    return body;
}

void ConvoyWreck::Couple(engine::Rigidbody& front, float bodyHalfLength, engine::Rigidbody* back) {
    if (!back)
        return;
    auto* hinge = front.gameObject().AddComponent<engine::HingeJoint>();
    hinge->axis = kCouplingAxis;
    // Puts the hinge one unit short of the half-length behind the origin: a half-length of 6 gives
    // z = -5.
    hinge->anchor = {0, 0, 1 - bodyHalfLength};
    // A random factor from 1 to 50 makes some couplings snap early while others hold.
    hinge->breakForce = std::uniform_real_distribution<float>(1, 50)(random_) * kBreakForceUnit;
    hinge->SetConnectedBody(back);
    ++couplings_;
}

void ConvoyWreck::Throw(VortTrainEngine& locomotive, engine::GameObject& origin) {
    // A second run would save the wreck's gravity as the one to restore, and add a second set of
    // hinges.
    if (thrown_)
        return;
    thrown_ = true;
    // The wreck goes on the way the convoy moved, whichever way the locomotive faced.
    const float along = locomotive.speed * static_cast<float>(locomotive.movementDirection);
    engine::Rigidbody* front =
        Release(locomotive.gameObject(), locomotive.transform().forward() * along);
    float frontHalf = HalfLength(locomotive.gameObject(), true);
    savedGravity_ = engine::Physics::gravity();
    gravityChanged_ = true;
    engine::Physics::SetGravity(kWreckGravity);

    for (TrainJoint* wagon : locomotive.convoy) {
        engine::Rigidbody* body =
            Release(wagon->gameObject(), wagon->transform().forward() * along);
        // A vehicle without a rigidbody leaves front null, so the next wagon is not coupled and
        // the chain starts again from there.
        if (front)
            Couple(*front, frontHalf, body);
        front = body;
        frontHalf = HalfLength(wagon->gameObject(), false);
    }

    const TrainPath& path = locomotive.Path();
    // A negative index turns into a huge unsigned value, so the range check below also catches it
    // and the curve counts as 0.
    const auto segment = static_cast<std::size_t>(locomotive.waypointIndex());
    if (auto* tipped = origin.GetComponent<engine::Rigidbody>())
        TipOver(*tipped, locomotive.speed, segment < path.size() ? path[segment].normalDir : 0);

    crash_ = gameObject().AddComponent<engine::AudioSource>();
    crash_->clip = engine::AudioClip::Load(kCrashClip);
    crash_->Play();
    Invoke("RespawnConvoy", kRespawnDelay);
}

void ConvoyWreck::TipOver(engine::Rigidbody& vehicle, float speed, int32_t curveSense) {
    const engine::Transform& t = vehicle.transform();
    // Turning about up x vertical leans the vehicle further; upright, the curve decides.
    engine::Vector3 axis = engine::Vector3::Cross(engine::Vector3::up, t.up());
    // The cross product's length is the sine of the lean, so this treats a lean under about 0.001
    // radians as upright.
    if (axis.SqrMagnitude() < 1e-6f)
        axis = t.forward() * static_cast<float>(curveSense);
    // Doubling the speed gives four times the spin, until kMaxSpin caps it.
    const float spin = std::min(speed * speed * kSpinPerSpeedSquared, kMaxSpin);
    vehicle.AddTorque(axis.Normalized() * spin, engine::ForceMode::VelocityChange);
}

void ConvoyWreck::RestoreGravity() {
    // Lets only the first call after a wreck restore gravity, so a later OnDestroy does not
    // overwrite a value set since.
    if (!gravityChanged_)
        return;
    gravityChanged_ = false;
    engine::Physics::SetGravity(savedGravity_);
}

void ConvoyWreck::RespawnConvoy() {
    RestoreGravity();
    if (respawn)
        respawn();
}

void ConvoyWreck::OnDestroy() {
    RestoreGravity();
}

}  // namespace railmoor
