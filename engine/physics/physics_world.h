#pragma once
// The rigid-body world of one runtime, on Bullet. Colliders, bodies and joints register when
// enabled and leave when disabled or destroyed; their Bullet objects are made lazily (before the
// next step or ray cast) so that fields set just after AddComponent are honoured.
//
// Each fixed step: make what was registered, remake what changed, move static and kinematic
// objects to their transforms, step Bullet once with exactly the fixed dt, write dynamic poses
// back, break overloaded joints, report triggers and contacts. Once warm a step allocates nothing.
#include <btBulletDynamicsCommon.h>

#include <vector>

#include "engine/core/runtime.h"
#include "engine/physics/contact_events.h"
#include "engine/physics/pair_filter.h"
#include "engine/physics/physics.h"

namespace engine {

class Collider;
class HingeJoint;
class Rigidbody;

class PhysicsWorld final : public PhysicsStepper {
  public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void Step(float dt) override;

    Vector3 gravity() const { return gravity_; }
    void SetGravity(const Vector3& gravity);
    void IgnoreLayerCollision(int a, int b, bool ignore);
    bool GetIgnoreLayerCollision(int a, int b) const { return layers_.Ignored(a, b); }

    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                 RaycastHit& hit, QueryTriggerInteraction triggers);

    // Makes what is pending, then moves static and kinematic objects to their transforms.
    void SyncTransforms();

    // Used by the components.
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);
    void Register(HingeJoint& joint);
    void Unregister(HingeJoint& joint);
    // Large shape data changed: the collider's shape is made again now.
    void Rebuild(Collider& collider);
    // Mass, kinematic state, centre of mass or parts changed: the body is made again now.
    void Rebuild(Rigidbody& body);

  private:
    // Makes the Bullet objects of whatever registered or changed since the last call.
    void Refresh();
    void BuildPendingJoints();
    void Build(Collider& collider);
    void Unbuild(Collider& collider);
    void AddStandalone(Collider& collider);
    void Build(Rigidbody& body);
    bool TryBuild(HingeJoint& joint);
    void Unbuild(HingeJoint& joint);
    // The enabled body a collider moves with: the nearest on its object or above.
    Rigidbody* FindBodyFor(const Collider& collider) const;
    void UnbuildJointsOf(const Rigidbody& body);
    void SyncColliders();
    void SyncBodies();
    void SyncJoints();
    void WriteBackBodies();
    void BreakJoints();
    void RefreshAllProxies();

    static btDefaultCollisionConstructionInfo PoolSizes();

    btDefaultCollisionConfiguration configuration_{PoolSizes()};
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
    LayerMatrix layers_;
    PairFilter filter_{layers_};
    ContactEvents contacts_;
    Vector3 gravity_{0, -9.81f, 0};

    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    std::vector<HingeJoint*> joints_;
    std::vector<Collider*> pending_colliders_;
    std::vector<Rigidbody*> pending_bodies_;
    std::vector<HingeJoint*> pending_joints_;
    std::vector<HingeJoint*> broken_;
};

}  // namespace engine
