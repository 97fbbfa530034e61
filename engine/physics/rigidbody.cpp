/*
 * Holds a body's settings and passes them to its Bullet body when there is one. Damping, freezes
 * and gravity are applied directly, while mass, kinematic state and centre of mass go through a
 * rebuild by the world. Velocities and pushes reach Bullet only while the body is dynamic and in
 * the world; otherwise they wait in pending_, except that pushes on a kinematic body are dropped.
 * The world's Rebuild hands over what waited through ApplyPending.
 */
#include "engine/physics/rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"

namespace engine {

using bullet::FromBt;
using bullet::ToBt;

namespace {

// Bullet treats a mass of zero as static, so a dynamic body must keep a little.
constexpr float kMinMass = 1e-7f;
// Bullet's own thresholds (0.8 m/s, 1 rad/s) put slowly sliding bodies to sleep.
constexpr float kSleepLinear = 0.1f;
constexpr float kSleepAngular = 0.1f;

// Gives 0 for a frozen axis and 1 for a free one, and relies on the x, y and z flags being
// consecutive bits. With kFreezePositionY (4) and x_flag 2, the flags tested are 2, 4 and 8,
// giving (1, 0, 1).
btVector3 FreeAxes(int constraints, int x_flag) {
    auto free = [&](int flag) { return (constraints & flag) ? 0.0f : 1.0f; };
    return {free(x_flag), free(x_flag << 1), free(x_flag << 2)};
}

}  // namespace

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
    if (world_)
        world_->Unregister(*this);
    // Joints on other objects point here and would otherwise be left with a dangling pointer.
    for (HingeJoint* joint : connected_joints_)
        joint->connected_ = nullptr;
}

void Rigidbody::OnEnable() {
    Physics::World().Register(*this);
}

void Rigidbody::OnDisable() {
    if (world_)
        world_->Unregister(*this);
}

// The body_ check alone is not enough: between Build and the first Rebuild the Bullet body exists
// outside the world.
bool Rigidbody::dynamicInWorld() const {
    return body_ && !kinematic_ && body_->isInWorld();
}

// While unregistered there is nothing to remake; the stored settings are read when the body is
// built.
void Rigidbody::Rebuild() {
    if (world_)
        world_->Rebuild(*this);
}

void Rigidbody::SetMass(float mass) {
    mass_ = std::max(mass, kMinMass);
    Rebuild();
}

void Rigidbody::SetDrag(float drag) {
    // A negative drag would turn into negative damping in ApplyDamping.
    drag_ = std::max(drag, 0.0f);
    if (body_)
        ApplyDamping();
}

void Rigidbody::SetAngularDrag(float drag) {
    angular_drag_ = std::max(drag, 0.0f);
    if (body_)
        ApplyDamping();
}

void Rigidbody::SetUseGravity(bool use) {
    use_gravity_ = use;
    if (body_)
        ApplyGravity();
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    // Avoids a rebuild, which would also take the body's joints apart.
    if (kinematic == kinematic_)
        return;
    kinematic_ = kinematic;
    Rebuild();
}

void Rigidbody::SetConstraints(int constraints) {
    constraints_ = constraints;
    if (body_)
        ApplyFactors();
}

Vector3 Rigidbody::velocity() const {
    // A waiting velocity wins, so a caller reads back what it has just set even before Bullet has
    // it.
    if (pending_.has_velocity)
        return pending_.velocity;
    return body_ ? FromBt(body_->getLinearVelocity()) : Vector3::zero;
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
    if (!dynamicInWorld()) {
        pending_.has_velocity = true;
        pending_.velocity = velocity;
        return;
    }
    body_->setLinearVelocity(ToBt(velocity));
    // Bullet does not move a sleeping body, whatever its velocity.
    body_->activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
    if (pending_.has_angular_velocity)
        return pending_.angular_velocity;
    return body_ ? FromBt(body_->getAngularVelocity()) : Vector3::zero;
}

void Rigidbody::SetAngularVelocity(const Vector3& velocity) {
    if (!dynamicInWorld()) {
        pending_.has_angular_velocity = true;
        pending_.angular_velocity = velocity;
        return;
    }
    body_->setAngularVelocity(ToBt(velocity));
    body_->activate(true);
}

void Rigidbody::SetCenterOfMass(const Vector3& local) {
    center_of_mass_ = local;
    explicit_center_of_mass_ = true;
    Rebuild();
}

void Rigidbody::ResetCenterOfMass() {
    explicit_center_of_mass_ = false;
    Rebuild();
}

Vector3 Rigidbody::worldCenterOfMass() const {
    if (body_)
        return FromBt(body_->getCenterOfMassPosition());
    return transform().TransformPoint(center_of_mass_);
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    Push(force, mode, false);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    Push(torque, mode, true);
}

// Shared by AddForce and AddTorque, and by ApplyPending for replaying. The kinematic test comes
// before the queue, so such pushes are lost rather than kept.
void Rigidbody::Push(const Vector3& amount, ForceMode mode, bool angular) {
    if (kinematic_)
        return;
    if (!dynamicInWorld()) {
        pending_.pushes.push_back({amount, mode, angular});
        return;
    }
    body_->activate(true);
    btVector3 v = ToBt(amount);
    if (!angular) {
        switch (mode) {
            case ForceMode::Force:
                body_->applyCentralForce(v);
                break;
            case ForceMode::Acceleration:
                // Multiplying by the mass cancels Bullet's division: an acceleration of 3 on a
                // mass of 2 is a force of 6, which again gives 3. VelocityChange does the same
                // with an impulse.
                body_->applyCentralForce(v * mass_);
                break;
            case ForceMode::Impulse:
                body_->applyCentralImpulse(v);
                break;
            case ForceMode::VelocityChange:
                body_->applyCentralImpulse(v * mass_);
                break;
        }
        return;
    }
    // Angular accelerations and velocity changes bypass the inertia, as their names say.
    switch (mode) {
        case ForceMode::Force:
            body_->applyTorque(v);
            break;
        case ForceMode::Impulse:
            body_->applyTorqueImpulse(v);
            break;
        case ForceMode::Acceleration:
            // Turns the acceleration into one step's change of velocity, 10 rad/s^2 over 0.02 s
            // being 0.2 rad/s, and then shares the next case.
            v *= Time::fixedDeltaTime();
            [[fallthrough]];
        case ForceMode::VelocityChange:
            // The angular factor is zero on frozen axes, which setAngularVelocity would not
            // respect by itself.
            body_->setAngularVelocity(body_->getAngularVelocity() + v * body_->getAngularFactor());
            break;
    }
}

bool Rigidbody::IsSleeping() const {
    return body_ && body_->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::WakeUp() {
    if (dynamicInWorld())
        body_->activate(true);
}

void Rigidbody::Sleep() {
    if (!dynamicInWorld())
        return;
    // Clears the motion so that the body does not carry on with it when woken.
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
    body_->setActivationState(ISLAND_SLEEPING);
}

// With drag 2 the damping is 1 - e^-2, about 0.865. Over 0.5 s the speed is scaled by 0.135^0.5,
// about 0.37, which is e^-1.
void Rigidbody::ApplyDamping() {
    // Bullet scales velocity by (1 - damping)^dt each step; this makes that e^(-drag dt).
    body_->setDamping(1.0f - std::exp(-drag_), 1.0f - std::exp(-angular_drag_));
}

void Rigidbody::ApplyFactors() {
    body_->setLinearFactor(FreeAxes(constraints_, kFreezePositionX));
    body_->setAngularFactor(FreeAxes(constraints_, kFreezeRotationX));
}

// Needs world_ to be set. Without the flag, a later change of the world's gravity or adding the
// body again would give it gravity despite the setting.
void Rigidbody::ApplyGravity() {
    int flags = body_->getFlags();
    if (use_gravity_) {
        body_->setFlags(flags & ~BT_DISABLE_WORLD_GRAVITY);
        body_->setGravity(ToBt(world_->gravity()));
    } else {
        body_->setFlags(flags | BT_DISABLE_WORLD_GRAVITY);
        body_->setGravity(btVector3(0, 0, 0));
    }
}

void Rigidbody::ApplySleepThresholds() {
    body_->setSleepingThresholds(kSleepLinear, kSleepAngular);
}

// Velocities go first, so that queued pushes add to them: a velocity of 5 and a VelocityChange of
// 1 along it make 6.
void Rigidbody::ApplyPending() {
    if (pending_.has_velocity)
        body_->setLinearVelocity(ToBt(pending_.velocity));
    if (pending_.has_angular_velocity)
        body_->setAngularVelocity(ToBt(pending_.angular_velocity));
    // Moved out and cleared before replaying, because Push may append to pending_.pushes, which
    // must not be the list being walked.
    std::vector<PendingPush> pushes = std::move(pending_.pushes);
    pending_ = {};
    for (const PendingPush& p : pushes)
        Push(p.amount, p.mode, p.angular);
}

}  // namespace engine
