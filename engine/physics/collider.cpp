/*
 * Registers a collider with the physics world when it is enabled and takes it out when disabled or
 * destroyed.
 */
#include "engine/physics/collider.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"

namespace engine {

Collider::Collider() = default;

Collider::~Collider() {
    LeaveWorld();
}

void Collider::OnEnable() {
    Physics::World().Register(*this);
}

void Collider::OnDisable() {
    LeaveWorld();
}

void Collider::LeaveWorld() {
    // Null while unregistered, so there is nothing to leave.
    if (world_)
        world_->Unregister(*this);
}

void Collider::RebuildShape() {
    if (world_)
        world_->Rebuild(*this);
}

}  // namespace engine
