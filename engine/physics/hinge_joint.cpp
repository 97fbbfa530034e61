/*
 * Keeps a hinge's registration with the physics world and its entry in the connected body's list
 * in step with the component's life.
 */
#include "engine/physics/hinge_joint.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

HingeJoint::HingeJoint() = default;

HingeJoint::~HingeJoint() {
    if (world_)
        world_->Unregister(*this);
    SetConnectedBody(nullptr);
}

// Leaving the old list first keeps a single entry, even when the same body is set again.
void HingeJoint::SetConnectedBody(Rigidbody* body) {
    if (connected_)
        std::erase(connected_->connected_joints_, this);
    connected_ = body;
    if (body)
        body->connected_joints_.push_back(this);
}

void HingeJoint::OnEnable() {
    if (!broken_)
        Physics::World().Register(*this);
}

void HingeJoint::OnDisable() {
    if (world_)
        world_->Unregister(*this);
}

}  // namespace engine
