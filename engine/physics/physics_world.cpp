#include "engine/physics/physics_world.h"

#include "engine/core/game_object.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigidbody.h"

namespace engine {

using bullet::ToBt;

namespace {

// Registered things seen at once in a busy scene; the lists grow beyond this once and stay.
constexpr size_t kReserved = 256;

// Contact manifolds and pair algorithms Bullet keeps ready in its pools (beyond them it takes
// them from the heap). A wrecked twenty-wagon convoy uses a handful; Bullet's own default of
// 4096 each held 4.4 MB that no scene of the game comes near.
constexpr int kContactPool = 512;

}  // namespace

btDefaultCollisionConstructionInfo PhysicsWorld::PoolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = kContactPool;
    info.m_defaultMaxCollisionAlgorithmPoolSize = kContactPool;
    return info;
}

PhysicsWorld::PhysicsWorld() {
    world_.setGravity(ToBt(gravity_));
    // Static geometry sleeps; its bounds are updated only when it is moved.
    world_.setForceUpdateAllAabbs(false);
    broadphase_.getOverlappingPairCache()->setOverlapFilterCallback(&filter_);
    for (auto* v : {&colliders_, &pending_colliders_})
        v->reserve(kReserved);
    for (auto* v : {&bodies_, &pending_bodies_})
        v->reserve(kReserved);
    for (auto* v : {&joints_, &pending_joints_, &broken_})
        v->reserve(kReserved);
}

PhysicsWorld::~PhysicsWorld() {
    // Normally empty: components leave when their runtime tears its scenes down.
    while (!joints_.empty())
        Unregister(*joints_.back());
    while (!colliders_.empty())
        Unregister(*colliders_.back());
    while (!bodies_.empty())
        Unregister(*bodies_.back());
}

void PhysicsWorld::SetGravity(const Vector3& gravity) {
    gravity_ = gravity;
    world_.setGravity(ToBt(gravity));
    // Bullet hands the new gravity to awake bodies only; sleeping ones need it for when they wake.
    for (Rigidbody* body : bodies_)
        if (body->body_)
            body->ApplyGravity();
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (layers_.Ignored(a, b) == ignore)
        return;
    layers_.SetIgnored(a, b, ignore);
    RefreshAllProxies();
}

// Bullet decides on pairs as bounds start to overlap; making every proxy again applies a new
// rule to pairs that already overlap.
void PhysicsWorld::RefreshAllProxies() {
    btCollisionObjectArray& objects = world_.getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i)
        world_.refreshBroadphaseProxy(objects[i]);
}

void PhysicsWorld::Register(Collider& collider) {
    collider.world_ = this;
    colliders_.push_back(&collider);
    pending_colliders_.push_back(&collider);
}

void PhysicsWorld::Unregister(Collider& collider) {
    contacts_.Forget(collider);
    std::erase(colliders_, &collider);
    std::erase(pending_colliders_, &collider);
    Unbuild(collider);
    collider.world_ = nullptr;
}

void PhysicsWorld::Register(Rigidbody& body) {
    body.world_ = this;
    bodies_.push_back(&body);
    pending_bodies_.push_back(&body);
}

void PhysicsWorld::Unregister(Rigidbody& body) {
    std::erase(bodies_, &body);
    std::erase(pending_bodies_, &body);
    UnbuildJointsOf(body);
    // Its colliders now move with a body further up, or become static geometry.
    while (!body.parts_.empty()) {
        Collider* part = body.parts_.back();
        Unbuild(*part);
        pending_colliders_.push_back(part);
    }
    if (body.body_ && body.body_->isInWorld())
        world_.removeRigidBody(body.body_.get());
    body.body_.reset();
    body.compound_.reset();
    body.dirty_ = false;
    body.world_ = nullptr;
}

void PhysicsWorld::Register(HingeJoint& joint) {
    joint.world_ = this;
    joints_.push_back(&joint);
    pending_joints_.push_back(&joint);
}

void PhysicsWorld::Unregister(HingeJoint& joint) {
    std::erase(joints_, &joint);
    std::erase(pending_joints_, &joint);
    std::erase(broken_, &joint);
    Unbuild(joint);
    joint.world_ = nullptr;
}

void PhysicsWorld::Rebuild(Collider& collider) {
    if (!collider.shape_)
        return;  // still pending: it is made with the new data anyway
    Unbuild(collider);
    Build(collider);
    Refresh();
}

void PhysicsWorld::Step(float dt) {
    SyncTransforms();
    world_.stepSimulation(dt, 0);  // no sub-steps: one step of exactly dt
    WriteBackBodies();
    BreakJoints();
    contacts_.Collect(dispatcher_);
    while (!broken_.empty()) {
        HingeJoint* joint = broken_.back();
        broken_.pop_back();
        GameObject& object = joint->gameObject();
        Destroy(joint);
        object.SendMessage("OnJointBreak");
    }
    contacts_.Deliver();
}

}  // namespace engine
