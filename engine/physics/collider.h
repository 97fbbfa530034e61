#pragma once
// Base of every collider. A collider takes its object's layer and world pose (with scale) and is
// part of the physics world while it is enabled on an active object.
//
// A collider below a Rigidbody (on its object or a child, up to the nearest body) moves with that
// body: convex colliders become part of the body's shape; triggers ride along as separate volumes.
// Any other collider is static geometry; static geometry moved by code follows its transform at
// the next step. Shape fields set just after AddComponent are picked up before the next step or
// ray cast, later changes at the next step. A child collider moved relative to its body keeps its
// old place in the body until it is re-enabled.
//
// Trigger volumes and contacts report to every component of both objects (OnTriggerEnter and
// OnTriggerExit, OnCollisionEnter), once per pair; a pair needs a body on at least one side. A
// collider disabled or destroyed while touching something leaves without an exit call.
#include <memory>

#include "engine/core/component.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

class btCollisionObject;
class btCollisionShape;

namespace engine {

class PhysicsWorld;
class Rigidbody;

class Collider : public Component {
  public:
    // Reports OnTriggerEnter / OnTriggerExit instead of taking part in collisions.
    bool isTrigger = false;

    Collider();
    ~Collider() override;

    // The body this collider moves with, or null for static geometry.
    Rigidbody* attachedRigidbody() const { return body_; }

    void OnEnable() final;
    void OnDisable() final;
    bool WantsFixedUpdate() const override { return false; }

  protected:
    // The collision shape for this world scale; its origin lies at ShapeOrigin().
    virtual std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) = 0;
    // Where the shape's origin lies in the object's local frame.
    virtual Vector3 ShapeOrigin() const = 0;
    // True when the public shape fields differ from those the current shape was made from.
    virtual bool ShapeSettingsChanged() const { return false; }
    // Convex primitives can be part of a moving body; meshes and terrain are static only.
    virtual bool CanMoveWithBody() const { return true; }
    // For setters of large shape data: makes the shape again now if the collider is in a world.
    void RebuildShape();
    // Leaves the world; derived colliders whose shape points into their own data call it first
    // thing in their destructor.
    void LeaveWorld();

  private:
    friend class PhysicsWorld;
    friend class ContactEvents;
    friend class RayFilter;

    PhysicsWorld* world_ = nullptr;  // set while registered
    Rigidbody* body_ = nullptr;
    std::unique_ptr<btCollisionShape> shape_;    // null until built
    std::unique_ptr<btCollisionObject> object_;  // own collision object, unless part of a body
    Vector3 built_scale_;
    bool built_trigger_ = false;
    int built_layer_ = 0;
    Vector3 synced_position_;
    Quaternion synced_rotation_;
};

}  // namespace engine
