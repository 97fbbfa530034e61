#pragma once
// A rigid body made of the colliders on its object and below (down to the next body).
// Dynamic: moved by the world, its pose written back to the transform after every step (setting
// the transform teleports it). Kinematic: moved from its transform before every step, pushing
// dynamic bodies out of its way; its velocity is measured from that motion. isKinematic may be
// switched at any time.
//
// The body meets other bodies and triggers on its own object's layer; the layers of its colliders
// count for ray casts.
//
// Units: kg, m/s, radians per second (angular velocity and torques about world axes). Drag is an
// exponential decay rate: with drag d and no other force the speed falls by e^(-d t).
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

class btCompoundShape;
class btRigidBody;

namespace engine {

class Collider;
class HingeJoint;
class PhysicsWorld;

enum class ForceMode {
    Force,           // N, spread over the next step
    Acceleration,    // m/s^2, whatever the mass
    Impulse,         // N s, at once
    VelocityChange,  // m/s, at once, whatever the mass
};

// Bit flags for Rigidbody::SetConstraints (world axes).
enum RigidbodyConstraints : int {
    kFreezeNone = 0,
    kFreezePositionX = 1 << 1,
    kFreezePositionY = 1 << 2,
    kFreezePositionZ = 1 << 3,
    kFreezeRotationX = 1 << 4,
    kFreezeRotationY = 1 << 5,
    kFreezeRotationZ = 1 << 6,
    kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
    kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
    kFreezeAll = kFreezePosition | kFreezeRotation,
};

class Rigidbody : public Component {
  public:
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void SetMass(float mass);
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angular_drag_; }
    void SetAngularDrag(float drag);
    bool useGravity() const { return use_gravity_; }
    void SetUseGravity(bool use);
    bool isKinematic() const { return kinematic_; }
    void SetIsKinematic(bool kinematic);
    int constraints() const { return constraints_; }
    void SetConstraints(int constraints);

    // On a kinematic body the measured velocity. A velocity set while kinematic is kept and
    // taken up when the body turns dynamic.
    Vector3 velocity() const;
    void SetVelocity(const Vector3& velocity);
    Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& velocity);

    // In the object's local frame. Until set, it is worked out from the colliders (their centres
    // weighted by volume), or the object's origin without any.
    Vector3 centerOfMass() const { return center_of_mass_; }
    void SetCenterOfMass(const Vector3& local);
    void ResetCenterOfMass();
    Vector3 worldCenterOfMass() const;

    // Ignored by kinematic bodies. Forces added before the body is first stepped still count.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);

    // A dynamic body at rest for a while sleeps until something touches or moves it.
    bool IsSleeping() const;
    void WakeUp();
    void Sleep();

    void OnEnable() final;
    void OnDisable() final;
    bool WantsFixedUpdate() const override { return false; }

  private:
    friend class PhysicsWorld;
    friend class ContactEvents;
    friend class HingeJoint;

    bool dynamicInWorld() const;
    void Rebuild();
    // Settings that need no rebuild, applied straight to the Bullet body.
    void ApplyDamping();
    void ApplyFactors();
    void ApplyGravity();
    void ApplySleepThresholds();
    void Push(const Vector3& amount, ForceMode mode, bool angular);
    // Velocity and forces kept while there was no dynamic Bullet body to take them.
    void ApplyPending();

    float mass_ = 1, drag_ = 0, angular_drag_ = 0.05f;
    bool use_gravity_ = true, kinematic_ = false;
    int constraints_ = kFreezeNone;
    Vector3 center_of_mass_;
    bool explicit_center_of_mass_ = false;

    struct PendingPush {
        Vector3 amount;
        ForceMode mode;
        bool angular;
    };
    struct Pending {
        bool has_velocity = false, has_angular_velocity = false;
        Vector3 velocity, angular_velocity;
        std::vector<PendingPush> pushes;
    } pending_;

    PhysicsWorld* world_ = nullptr;  // set while registered
    std::unique_ptr<btCompoundShape> compound_;
    std::unique_ptr<btRigidBody> body_;          // null until built
    std::vector<Collider*> parts_;               // colliders moving with this body
    std::vector<HingeJoint*> connected_joints_;  // joints whose connected body this is
    Vector3 com_offset_;  // centre of mass minus object position, in the object's rotated frame
    Vector3 synced_position_;
    Quaternion synced_rotation_;
    Vector3 pre_step_velocity_;
    int built_layer_ = 0;
    bool dirty_ = false;  // parts changed: shape and mass to be made again
};

}  // namespace engine
