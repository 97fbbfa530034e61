/*
 * Forwards the free functions to the current runtime's physics world, which World makes on the
 * first call, even if that call only reads gravity.
 */
#include "engine/physics/physics.h"

#include <memory>

#include "engine/physics/physics_world.h"

namespace engine::Physics {

PhysicsWorld& World() {
    Runtime& runtime = Runtime::Current();
    // With no stepper set, the cast of null yields null and a world is made below.
    if (auto* world = dynamic_cast<PhysicsWorld*>(runtime.physicsStepper()))
        return *world;
    auto world = std::make_unique<PhysicsWorld>();
    // Taken before the move, which empties the pointer but leaves the world at the same address.
    PhysicsWorld& made = *world;
    runtime.AdoptPhysicsStepper(std::move(world));
    return made;
}

Vector3 gravity() {
    return World().gravity();
}

void SetGravity(const Vector3& gravity) {
    World().SetGravity(gravity);
}

void IgnoreLayerCollision(int a, int b, bool ignore) {
    World().IgnoreLayerCollision(a, b, ignore);
}

bool GetIgnoreLayerCollision(int a, int b) {
    return World().GetIgnoreLayerCollision(a, b);
}

bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
             RaycastHit& hit, QueryTriggerInteraction triggers) {
    return World().Raycast(origin, direction, maxDistance, layerMask, hit, triggers);
}

bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask) {
    // Callers of this form want only yes or no, so the hit is dropped; triggers are ignored by
    // default.
    RaycastHit hit;
    return Raycast(origin, direction, maxDistance, layerMask, hit);
}

void SyncTransforms() {
    World().SyncTransforms();
}

}  // namespace engine::Physics
